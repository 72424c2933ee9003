#include "cli/file_open.h"

#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace kestrova {
namespace {

#ifdef _WIN32
// The UTF-16 form of a UTF-8 name; false (errno EINVAL) when it is not UTF-8.
bool WideName(const std::string& path, std::wstring& wide) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, nullptr, 0);
  if (size <= 0) {
    errno = EINVAL;
    return false;
  }
  wide.assign(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, wide.data(), size);
  return true;
}
#endif

std::FILE* Open(const std::string& path, bool for_reading) {
#ifdef _WIN32
  std::wstring wide;
  if (!WideName(path, wide)) return nullptr;
  if (for_reading) {
    // Windows refuses a directory with "Permission denied"; Linux says what it is.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      errno = EISDIR;
      return nullptr;
    }
  }
  return _wfopen(wide.c_str(), for_reading ? L"rb" : L"wb");
#else
  std::FILE* file = std::fopen(path.c_str(), for_reading ? "rb" : "wb");
  if (file == nullptr || !for_reading) return file;
  // fopen opens a directory for reading; only the first read fails.
  struct stat status {};
  if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(file);
    errno = EISDIR;
    return nullptr;
  }
  return file;
#endif
}

}  // namespace

std::FILE* OpenForWriting(const std::string& path) { return Open(path, false); }

std::FILE* OpenForReading(const std::string& path) { return Open(path, true); }

FileKind KindOfFile(const std::string& path) {
#ifdef _WIN32
  // A device (NUL, or a Unix device under wine) has no attributes to tell it
  // by; its handle's type does.
  std::wstring wide;
  if (!WideName(path, wide)) return FileKind::kMissing;
  const HANDLE handle =
      CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::kMissing
                                                                          : FileKind::kOther;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  const bool regular = GetFileType(handle) == FILE_TYPE_DISK &&
                       GetFileInformationByHandle(handle, &information) &&
                       (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  CloseHandle(handle);
  return regular ? FileKind::kRegular : FileKind::kOther;
#else
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileKind::kMissing : FileKind::kOther;
  }
  return S_ISREG(status.st_mode) ? FileKind::kRegular : FileKind::kOther;
#endif
}

bool ReadWholeFile(std::FILE* file, std::string& text) {
  char block[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  const bool failed = std::ferror(file) != 0;
  const int read_errno = errno;
  std::fclose(file);
  errno = read_errno;
  return !failed;
}

}  // namespace kestrova
