/*
 * Serves input files from memory and works out include paths by their text alone. IncludedPath
 * joins a name to the including file's folder, and NormalPath reduces a path so that different
 * spellings can be compared; neither looks at the disk, so links are not followed.
 */
#include "core/input_source.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kestrova {
namespace {

// Views the opener's text without copying it: the opener must outlive the file, and the entry must
// not be replaced while it is read.
class MemoryInputFile : public InputFile {
 public:
  explicit MemoryInputFile(std::string_view text) : text_(text) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, text_.size() - at_);
    std::memcpy(buffer, text_.data() + at_, count);
    at_ += count;
    return static_cast<std::ptrdiff_t>(count);
  }
  std::string error() const override { return {}; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

bool IsAbsolute(std::string_view name) {
  if (!name.empty() && IsSeparator(name[0])) return true;
#ifdef _WIN32
  const bool letter = name.size() >= 2 &&
                      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (letter && name[1] == ':') return true;
#endif
  return false;
}

}  // namespace

std::unique_ptr<InputFile> MemoryInputOpener::Open(const std::string& path, std::string& why) {
  // Looked up exactly as spelled: an entry "a.inp" is not found by "models/../a.inp".
  const auto found = files_.find(path);
  if (found == files_.end()) {
    why = "No such file or directory";
    return nullptr;
  }
  ++opened_;
  return std::make_unique<MemoryInputFile>(found->second);
}

std::string IncludedPath(std::string_view including, std::string_view name) {
  if (IsAbsolute(name)) return std::string(name);
  // Ends just after the last separator, or at 0 for a bare file name, so the join below adds no
  // separator.
  std::size_t folder_end = including.size();
  while (folder_end > 0 && !IsSeparator(including[folder_end - 1])) --folder_end;
  return std::string(including.substr(0, folder_end)) + std::string(name);
}

std::string NormalPath(std::string_view path) {
  const bool rooted = !path.empty() && IsSeparator(path[0]);
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (at <= path.size()) {
    std::size_t end = at;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view part = path.substr(at, end - at);
    if (part == "..") {
      // A ".." takes back the name before it. With none to take back, it is kept in a relative
      // path and dropped at the root: "a/../../b" gives "../b", "/../b" gives "/b".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string out = rooted ? std::string(1, path[0]) : std::string();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '/';
    out += parts[i];
  }
  return out;
}

}  // namespace kestrova
