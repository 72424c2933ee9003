#pragma once
// The lines of an input file and of the files its *INCLUDEs name, in reading
// order: an included file's lines come where its *INCLUDE stands, then the
// including file goes on. Streamed in blocks, so a file of any size takes the
// same memory.
//
//   InputLines lines(opener);
//   lines.Open("model.inp", why)            -> false when the file cannot be opened
//   while (lines.Next(line)) ...             line without its end (LF or CR LF)
//   lines.file(), lines.line_number()        where `line` stands: "model.inp", 12
//   lines.Include("bars.inp")                -> "" (read next), or the problem:
//     "*INCLUDE cycle: model.inp -> bars.inp -> model.inp"
//     "*INCLUDE nested more than 16 levels: model.inp -> a.inp -> ... -> q.inp"
//     "cannot read 'bars.inp': No such file or directory"
//
// A UTF-8 byte-order mark at a file's start is skipped. A line is kept up to
// kMaxInputLineBytes; the rest of a longer one is read past, and
// line_too_long() says so. A read that fails ends that file, and
// TakeReadProblem() gives it once, at the last line read:
//   {"bars.inp", 120, "read failed: Input/output error"}

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/input_source.h"

namespace kestrova {

// A refused line, or a file that could not be read, where it stands:
//   {"model.inp", 1234, "*REBAR needs NAME="}.Text() -> "model.inp:1234: *REBAR needs NAME="
// The message shows what it quotes as MessageToken does; Text() shows the
// path as MessagePath does.
struct InputError {
  std::string file;
  std::int64_t line = 0;
  std::string message;

  std::string Text() const;
  friend bool operator==(const InputError&, const InputError&) = default;
};

inline constexpr std::size_t kMaxInputLineBytes = 1 << 16;
// An *INCLUDE may be followed this deep below the file first opened.
inline constexpr std::size_t kMaxIncludeDepth = 16;

class InputLines {
 public:
  explicit InputLines(InputOpener& opener) : opener_(opener) {}

  bool Open(const std::string& path, std::string& why);
  // The next line; false once the last file has ended. The view lasts until
  // the next call.
  bool Next(std::string_view& line);
  // Whether the line Next gave was cut at kMaxInputLineBytes.
  bool line_too_long() const { return too_long_; }

  // "" when `name`, taken from the current file's folder, is open and will
  // be read next; otherwise the problem.
  std::string Include(std::string_view name);

  // The file and line of the line Next gave: the path as given or as an
  // *INCLUDE built it.
  const std::string& file() const { return files_.empty() ? ended_file_ : files_.back().path; }
  std::int64_t line_number() const {
    return files_.empty() ? ended_line_ : files_.back().line_number;
  }
  // The files being read, outermost first, for messages.
  std::vector<std::string> Chain() const;

  // A failed read, once; then an empty message.
  bool has_read_problem() const { return !read_problem_.message.empty(); }
  InputError TakeReadProblem() { return std::exchange(read_problem_, {}); }

 private:
  struct File {
    std::unique_ptr<InputFile> input;
    std::string path, normal;
    std::int64_t line_number = 0;
    std::vector<char> buffer;
    std::size_t begin = 0, end = 0;
    bool ended = false;
    bool started = false;  // the byte-order mark has been looked for
  };

  bool NextInFile(File& file, std::string_view& line);
  bool Refill(File& file);
  void Keep(std::string_view bytes);

  InputOpener& opener_;
  std::vector<File> files_;
  std::string long_line_;
  bool too_long_ = false;
  InputError read_problem_;
  // Where the last line was, after its file ended.
  std::string ended_file_;
  std::int64_t ended_line_ = 0;
};

}  // namespace kestrova
