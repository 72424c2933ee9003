/*
 * Reads lines from a stack of open files, the innermost last in files_. Next takes lines from the
 * top file through NextInFile, which asks Refill for another block when the buffer runs dry, and
 * goes back to the including file once the top one ends. Include pushes a file on the stack, so
 * its lines come next while the rest of the including file waits in its own buffer.
 */
#include "core/input_lines.h"

#include <cstring>

#include "core/message_token.h"

namespace kestrova {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ChainText(const std::vector<std::string>& chain, const std::string& last) {
  std::string text;
  for (const std::string& path : chain) text += MessagePath(path) + " -> ";
  return text + MessagePath(last);
}

}  // namespace

std::string InputError::Text() const {
  return MessagePath(file) + ":" + std::to_string(line) + ": " + message;
}

bool InputLines::Open(const std::string& path, std::string& why) {
  std::unique_ptr<InputFile> input = opener_.Open(path, why);
  if (!input) return false;
  File file;
  file.input = std::move(input);
  file.path = path;
  file.normal = NormalPath(path);
  files_.push_back(std::move(file));
  return true;
}

std::vector<std::string> InputLines::Chain() const {
  std::vector<std::string> chain;
  for (const File& file : files_) chain.push_back(file.path);
  return chain;
}

std::string InputLines::Include(std::string_view name) {
  const std::string path = IncludedPath(file(), name);
  const std::string normal = NormalPath(path);
  // Normal forms are compared, so "a.inp" and "sub/../a.inp" count as one file. Only open files
  // matter: one that has ended may be included again.
  for (const File& open : files_) {
    if (open.normal == normal) return "*INCLUDE cycle: " + ChainText(Chain(), path);
  }
  // files_ also holds the file first opened, so 17 open files mean 16 levels below it, and the
  // next is refused.
  if (files_.size() > kMaxIncludeDepth) {
    return "*INCLUDE nested more than " + std::to_string(kMaxIncludeDepth) +
           " levels: " + ChainText(Chain(), path);
  }
  std::string why;
  if (!Open(path, why)) return "cannot read '" + MessagePath(path) + "': " + why;
  return {};
}

bool InputLines::Refill(File& file) {
  if (file.buffer.empty()) file.buffer.resize(kBlockBytes);
  const std::ptrdiff_t got = file.input->Read(file.buffer.data(), file.buffer.size());
  if (got <= 0) {
    // A problem not yet taken is kept, so the first failure is the one reported.
    if (got < 0 && read_problem_.message.empty()) {
      read_problem_ = {file.path, file.line_number, "read failed: " + file.input->error()};
    }
    file.ended = true;
    return false;
  }
  file.begin = 0;
  file.end = static_cast<std::size_t>(got);
  if (!file.started && file.end > 0) {
    // The mark may come in a block of its own only if the file is that short.
    if (std::string_view(file.buffer.data(), file.end).starts_with(kByteOrderMark)) {
      file.begin = kByteOrderMark.size();
    }
    file.started = true;
  }
  return true;
}

// Adds to long_line_ up to the limit, so room cannot wrap below zero: with 65000 bytes held, 536
// more fit and the rest is dropped.
void InputLines::Keep(std::string_view bytes) {
  const std::size_t room = kMaxInputLineBytes - long_line_.size();
  if (bytes.size() > room) {
    too_long_ = true;
    bytes = bytes.substr(0, room);
  }
  long_line_.append(bytes);
}

bool InputLines::NextInFile(File& file, std::string_view& line) {
  long_line_.clear();
  too_long_ = false;
  bool partial = false;  // part of the line came in an earlier block
  for (;;) {
    if (file.begin < file.end) {
      const char* start = file.buffer.data() + file.begin;
      const std::size_t size = file.end - file.begin;
      const void* found = std::memchr(start, '\n', size);
      if (found != nullptr) {
        const std::size_t length =
            static_cast<std::size_t>(static_cast<const char*>(found) - start);
        file.begin += length + 1;
        ++file.line_number;
        if (partial) {
          Keep({start, length});
          line = long_line_;
        } else {
          line = {start, length};
          if (line.size() > kMaxInputLineBytes) {
            Keep(line);
            line = long_line_;
          }
        }
        // Taken off only after the pieces are joined, so a CR that ends one block and the LF that
        // starts the next still make one line end.
        if (line.ends_with('\r')) line.remove_suffix(1);
        return true;
      }
      // Copied out because Refill overwrites the buffer this piece lies in.
      Keep({start, size});
      partial = true;
      file.begin = file.end;
    }
    if (file.ended || !Refill(file)) {
      // A last line without LF is still given; false means nothing was left.
      if (!partial) return false;
      ++file.line_number;
      line = long_line_;
      if (line.ends_with('\r')) line.remove_suffix(1);
      return true;
    }
  }
}

bool InputLines::Next(std::string_view& line) {
  while (!files_.empty()) {
    if (NextInFile(files_.back(), line)) return true;
    ended_file_ = files_.back().path;
    ended_line_ = files_.back().line_number;
    files_.pop_back();
  }
  return false;
}

}  // namespace kestrova
