/*
 * Opens input files for the reader and wraps each in an object that closes it when destroyed. A
 * path that exists but is not a regular file is refused before opening, while a missing one passes
 * that test and gets its reason from the failed open.
 */
#include "cli/file_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/file_open.h"

namespace kestrova {
namespace {

class StdioInputFile : public InputFile {
 public:
  explicit StdioInputFile(std::FILE* file) : file_(file) {}
  ~StdioInputFile() override { std::fclose(file_); }
  StdioInputFile(const StdioInputFile&) = delete;
  StdioInputFile& operator=(const StdioInputFile&) = delete;

  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    const std::size_t got = std::fread(buffer, 1, size, file_);
    // No bytes means either the end or an error, and only ferror tells them apart. If some bytes
    // came before an error they are returned first.
    if (got == 0 && std::ferror(file_) != 0) {
      error_ = std::strerror(errno);
      return -1;
    }
    return static_cast<std::ptrdiff_t>(got);
  }
  std::string error() const override { return error_; }

 private:
  std::FILE* file_;
  std::string error_;
};

}  // namespace

std::unique_ptr<InputFile> FileInputOpener::Open(const std::string& path, std::string& why) {
  // Told apart before opening: opening a named pipe waits for a writer.
  if (KindOfFile(path) == FileKind::kOther) {
    std::error_code error;
    // The error-code overload does not throw; if it fails it gives false, and the path is reported
    // as not a regular file.
    const bool folder =
        std::filesystem::is_directory(std::u8string(path.begin(), path.end()), error);
    why = folder ? std::strerror(EISDIR) : "not a regular file";
    return nullptr;
  }
  std::FILE* file = OpenForReading(path);
  if (file == nullptr) {
    why = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<StdioInputFile>(file);
}

}  // namespace kestrova
