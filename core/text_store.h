#pragma once
// The text of a page's text box, held compactly: UTF-8 bytes with one "\n"
// between lines (a listing of a million fibers is about 100 MB, not the 200 MB
// of UTF-16 and the per-line overhead of a rich text document), and the
// offset at which each line starts, so that the box reaches any line at once.
//
//   TextStore text;
//   text.Append("*Transverse Shear\r\n1e+10,1e+10\r\n");
//   text.line_count()   -> 3   ("*Transverse Shear", "1e+10,1e+10", "")
//   text.Line(1)        -> "1e+10,1e+10"
//   text.LineStart(1)   -> 18
//   text.LineOf(20)     -> 1
//   text.size()         -> 31  (each break counts one byte)
//   text.CopyText()     -> "*Transverse Shear\r\n1e+10,1e+10\r\n"
//
// Line breaks: CR LF, a lone CR, a lone LF, U+2028 and U+2029 each become one
// break; Copy writes every break as CR LF. All other bytes are kept as they
// are ("x\u00A0y" stays "x\u00A0y"). Offsets are byte offsets; the front end
// keeps them on character boundaries.

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// A byte array that grows with realloc: a large one is moved by remapping
// its pages, so growing never holds the old and the new copy at once.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  ~ByteBuffer() { std::free(data_); }
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  const char* data() const { return data_; }
  std::size_t size() const { return size_; }
  void Clear();
  void Append(const char* bytes, std::size_t count);
  // Replaces the bytes [from, from + erase) by `bytes`.
  void Splice(std::size_t from, std::size_t erase, std::string_view bytes);

 private:
  void Reserve(std::size_t capacity);
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class TextStore {
 public:
  TextStore() { Clear(); }

  // Empty: one empty line.
  void Clear();
  // Adds at the end. A CR at the end of one piece and an LF at the start of
  // the next make one break, as the listing may arrive in pieces.
  void Append(std::string_view utf8);
  // Replaces the bytes [from, to) by `utf8` (typing, deleting, pasting).
  void Replace(std::size_t from, std::size_t to, std::string_view utf8);

  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.size() == 0; }
  std::size_t line_count() const { return starts_.size(); }
  // The line's bytes, without its break.
  std::string_view Line(std::size_t line) const;
  std::size_t LineStart(std::size_t line) const { return starts_[line]; }
  // Offset just past the line's last byte (where its break stands).
  std::size_t LineEnd(std::size_t line) const;
  // The line that holds `offset` (an offset at a break belongs to the line
  // the break ends).
  std::size_t LineOf(std::size_t offset) const;
  // The bytes [from, to) with "\n" breaks.
  std::string_view Bytes(std::size_t from, std::size_t to) const;
  // The bytes [from, to) with every break written as CR LF: what Copy puts
  // on the clipboard.
  std::string CopyText(std::size_t from, std::size_t to) const;
  std::string CopyText() const { return CopyText(0, size()); }

 private:
  ByteBuffer bytes_;
  std::vector<std::size_t> starts_;  // starts_[0] == 0
  bool ends_in_cr_ = false;
};

}  // namespace kestrova
