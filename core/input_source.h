#pragma once
// Where the input-file reader gets its bytes: the file it is given and each
// file an *INCLUDE names. Each front end opens files its own way (the command
// line by wide-character names on Windows, the window through Qt, tests from
// memory), so the reader opens through this seam and does no file access of
// its own.
//
//   MemoryInputOpener files({{"model.inp", "*INCLUDE, INPUT=sub/bars.inp\n"},
//                            {"sub/bars.inp", "..."}});
//   std::string why;
//   std::unique_ptr<InputFile> file = files.Open("model.inp", why);
//   file->Read(buffer, size) -> bytes read; 0 at the end; -1 when reading failed (why in error())
//   files.Open("none.inp", why) -> nullptr, why "No such file or directory"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kestrova {

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Up to `size` bytes into `buffer`: the count read, 0 at the end, or -1
  // when reading failed.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
  // Why the last Read returned -1: "Input/output error".
  virtual std::string error() const = 0;
};

class InputOpener {
 public:
  virtual ~InputOpener() = default;
  // The file at `path` (UTF-8, as the reader built it), or nullptr with the
  // reason in `why`. An opener refuses what would never end or is no file:
  // a directory ("Is a directory"), a device such as /dev/zero ("not a
  // regular file").
  virtual std::unique_ptr<InputFile> Open(const std::string& path, std::string& why) = 0;
};

// Files held in memory, by path: for tests and the fuzzer.
class MemoryInputOpener : public InputOpener {
 public:
  MemoryInputOpener() = default;
  explicit MemoryInputOpener(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  void Add(std::string path, std::string text) { files_[std::move(path)] = std::move(text); }
  std::unique_ptr<InputFile> Open(const std::string& path, std::string& why) override;
  // How many files were opened: a test of a cycle sees it stop.
  int opened() const { return opened_; }

 private:
  std::map<std::string, std::string> files_;
  int opened_ = 0;
};

// The path an *INCLUDE's INPUT= names, from the including file: a relative
// name is taken from that file's folder; an absolute one ("/data/a.inp", and
// on Windows "C:\data\a.inp", "\\server\a.inp") as it is.
//   IncludedPath("models/beam.inp", "bars.inp")     -> "models/bars.inp"
//   IncludedPath("beam.inp", "sub/bars.inp")        -> "sub/bars.inp"
//   IncludedPath("models/beam.inp", "/data/a.inp")  -> "/data/a.inp"
//   IncludedPath("models/beam.inp", "../a.inp")     -> "models/../a.inp"
std::string IncludedPath(std::string_view including, std::string_view name);

// A path with "." and "name/.." taken out and repeated separators made one,
// by its text alone: how the reader tells that an *INCLUDE comes back to a
// file it is in.
//   NormalPath("models/../a.inp") -> "a.inp";  NormalPath("./a//b.inp") -> "a/b.inp"
//   NormalPath("../a.inp") -> "../a.inp";      NormalPath("/x/../a.inp") -> "/a.inp"
std::string NormalPath(std::string_view path);

}  // namespace kestrova
