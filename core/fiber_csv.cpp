/*
 * Turns listed fibers into CSV rows, gathered in a buffer and handed on in large pieces. OnFiber
 * appends a row from the texts, reusing the quoted element and material until either changes. The
 * caller must call Finish() after the last fiber, since nothing else sends a remainder below the
 * threshold.
 */
#include "core/fiber_csv.h"

#include <array>

namespace kestrova {

namespace {

constexpr std::array<bool, 256> kQuoted = [] {
  std::array<bool, 256> quoted{};
  for (const unsigned char c : {',', '"', '\r', '\n'}) quoted[c] = true;
  return quoted;
}();

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  // One look a byte, without a branch: inspect --csv has each fiber's name.
  bool quoted = false;
  for (const char c : text) quoted |= kQuoted[static_cast<unsigned char>(c)];
  if (!quoted) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The header only waits in the buffer, so a listing without fibers still yields it at Finish().
FiberCsvWriter::FiberCsvWriter(std::function<void(std::string_view)> out) : out_(std::move(out)) {
  buffer_ = "number,name,area,coord1,coord2,element,material\n";
}

void FiberCsvWriter::OnFiber(const Fiber&, const FiberTexts& texts) {
  if (!names_known_ || texts.element != element_ || texts.material != material_) {
    element_ = texts.element;
    material_ = texts.material;
    element_field_.clear();
    material_field_.clear();
    AppendCsvField(element_field_, element_);
    AppendCsvField(material_field_, material_);
    names_known_ = true;
  }
  // Numbers, names, areas and coordinates never hold a comma or quote.
  buffer_ += texts.number;
  buffer_ += ',';
  buffer_ += texts.name;
  buffer_ += ',';
  buffer_ += texts.area;
  buffer_ += ',';
  buffer_ += texts.coordinate1;
  buffer_ += ',';
  buffer_ += texts.coordinate2;
  buffer_ += ',';
  buffer_ += element_field_;
  buffer_ += ',';
  buffer_ += material_field_;
  buffer_ += '\n';
  // Checked after a whole row, so a piece never ends inside one.
  if (buffer_.size() >= (1 << 16)) Finish();
}

void FiberCsvWriter::Finish() {
  // The view passed on is good only during the call: the buffer is cleared right after.
  if (!buffer_.empty()) out_(buffer_);
  buffer_.clear();
}

}  // namespace kestrova
