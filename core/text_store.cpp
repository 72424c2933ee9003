/*
 * Keeps text as one block of bytes with single "\n" breaks, beside a sorted table of line starts
 * that must stay in step with it. Append and Replace both send incoming text through ScanBreaks,
 * and each break it reports adds one byte and one start. Finding a line is then an index into the
 * table, and finding an offset's line a binary search. Views from Line and Bytes point into the
 * block, so an edit can leave them stale.
 */
#include "core/text_store.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

namespace kestrova {
namespace {

// 0xE2 only makes a byte a candidate: it leads U+2028 and U+2029 but many other characters too,
// which ScanBreaks tells apart.
bool MayBreak(char c) { return c == '\r' || c == '\n' || static_cast<unsigned char>(c) == 0xE2; }

// Splits `text` into runs of plain bytes (run(pointer, count)) and line
// breaks (brk()). `after_cr` says the previous piece ended in a CR, and
// receives whether this one does.
template <class Run, class Break>
void ScanBreaks(std::string_view text, bool& after_cr, Run run, Break brk) {
  const char* p = text.data();
  const char* const end = p + text.size();
  // This LF completes a CR whose break was already reported with the previous piece.
  if (after_cr && p != end && *p == '\n') ++p;
  after_cr = false;
  while (p != end) {
    const char* q = p;
    while (q != end && !MayBreak(*q)) ++q;
    if (q != p) run(p, static_cast<std::size_t>(q - p));
    if (q == end) break;
    if (*q == '\r') {
      brk();
      ++q;
      if (q == end) {
        after_cr = true;
      } else if (*q == '\n') {
        ++q;
      }
    } else if (*q == '\n') {
      brk();
      ++q;
    } else if (end - q >= 3 && static_cast<unsigned char>(q[1]) == 0x80 &&
               (static_cast<unsigned char>(q[2]) == 0xA8 ||
                static_cast<unsigned char>(q[2]) == 0xA9)) {
      brk();  // U+2028 LINE SEPARATOR, U+2029 PARAGRAPH SEPARATOR
      q += 3;
    } else {
      // Some other character led by 0xE2: its first byte goes out alone and the rest follows as
      // plain bytes.
      run(q, 1);
      ++q;
    }
    p = q;
  }
}

}  // namespace

void ByteBuffer::Clear() {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

void ByteBuffer::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Growing by at least half keeps many small appends from reallocating each time: 4097 bytes
  // wanted with 4096 held gives 6144.
  capacity = std::max(capacity, capacity_ + capacity_ / 2);
  capacity = std::max<std::size_t>(capacity, 4096);
  void* grown = std::realloc(data_, capacity);
  // A failed realloc leaves the old block allocated, and data_ still points to it, so the contents
  // survive the exception.
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}

void ByteBuffer::Append(const char* bytes, std::size_t count) {
  if (count == 0) return;
  Reserve(size_ + count);
  std::memcpy(data_ + size_, bytes, count);
  size_ += count;
}

void ByteBuffer::Splice(std::size_t from, std::size_t erase, std::string_view bytes) {
  assert(from + erase <= size_);
  const std::size_t tail = size_ - from - erase;
  const std::size_t new_size = size_ - erase + bytes.size();
  // This may move the block, so `bytes` must not point into it; Replace passes a string of its
  // own.
  Reserve(new_size);
  // The tail moves before the new bytes are written, which could otherwise overwrite it. Its old
  // and new places may overlap, hence memmove.
  if (tail != 0) std::memmove(data_ + from + bytes.size(), data_ + from + erase, tail);
  if (!bytes.empty()) std::memcpy(data_ + from, bytes.data(), bytes.size());
  size_ = new_size;
}

void TextStore::Clear() {
  bytes_.Clear();
  starts_.assign(1, 0);
  starts_.shrink_to_fit();
  ends_in_cr_ = false;
}

void TextStore::Append(std::string_view utf8) {
  ScanBreaks(
      utf8, ends_in_cr_, [this](const char* p, std::size_t n) { bytes_.Append(p, n); },
      [this] {
        bytes_.Append("\n", 1);
        // Taken after the "\n" is stored, so the start lies just past the break.
        starts_.push_back(bytes_.size());
      });
}

void TextStore::Replace(std::size_t from, std::size_t to, std::string_view utf8) {
  assert(from <= to && to <= size());
  std::string inserted;
  inserted.reserve(utf8.size());
  std::vector<std::size_t> new_starts;
  bool after_cr = false;
  ScanBreaks(
      utf8, after_cr, [&](const char* p, std::size_t n) { inserted.append(p, n); },
      [&] {
        inserted.push_back('\n');
        new_starts.push_back(from + inserted.size());
      });
  bytes_.Splice(from, to - from, inserted);

  // Starts inside (from, to] went with the erased breaks; later ones move.
  const auto lo = std::upper_bound(starts_.begin(), starts_.end(), from);
  const auto hi = std::upper_bound(lo, starts_.end(), to);
  const std::ptrdiff_t delta =
      static_cast<std::ptrdiff_t>(inserted.size()) - static_cast<std::ptrdiff_t>(to - from);
  // Runs before the erase, which invalidates hi. For "a\nb\nc" with starts 0, 2, 4, replacing [1,
  // 3) by nothing moves 4 to 2 and drops the old 2, leaving 0, 2.
  for (auto it = hi; it != starts_.end(); ++it) *it += delta;
  const auto at = starts_.erase(lo, hi);
  starts_.insert(at, new_starts.begin(), new_starts.end());
  ends_in_cr_ = false;
}

std::string_view TextStore::Line(std::size_t line) const {
  const std::size_t start = starts_[line];
  return std::string_view(bytes_.data() + start, LineEnd(line) - start);
}

std::size_t TextStore::LineEnd(std::size_t line) const {
  return line + 1 < starts_.size() ? starts_[line + 1] - 1 : bytes_.size();
}

std::size_t TextStore::LineOf(std::size_t offset) const {
  // Finds the first start beyond the offset; the line before it holds the offset. starts_[0] being
  // 0 guarantees that there is one.
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<std::size_t>(it - starts_.begin()) - 1;
}

std::string_view TextStore::Bytes(std::size_t from, std::size_t to) const {
  assert(from <= to && to <= size());
  return std::string_view(bytes_.data() + from, to - from);
}

std::string TextStore::CopyText(std::size_t from, std::size_t to) const {
  const std::string_view bytes = Bytes(from, to);
  // Each break grows by one byte, so the reserved size is exact.
  const std::size_t breaks = LineOf(to) - LineOf(from);
  std::string out;
  out.reserve(bytes.size() + breaks);
  std::size_t begin = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos;
       at = bytes.find('\n', begin)) {
    out.append(bytes.substr(begin, at - begin));
    out.append("\r\n");
    begin = at + 1;
  }
  out.append(bytes.substr(begin));
  return out;
}

}  // namespace kestrova
