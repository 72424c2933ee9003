/*
 * Builds CSV rows in buffer_ and passes them to out_ in pieces of about 64 KiB. A row is a cached
 * head for the section, the fiber's own number, name, area and coordinates, then a cached tail and
 * the line. Finish has to be called after the last fiber, or the rows still held are never sent.
 */
#include "core/inspect_csv.h"

#include <charconv>

#include "core/fiber_csv.h"
#include "core/rebar_name.h"

namespace kestrova {

InspectCsvWriter::InspectCsvWriter(std::function<void(std::string_view)> out,
                                   const ReadSections& sections,
                                   std::function<bool(const ReadSection&)> wanted)
    : out_(std::move(out)), sections_(sections), wanted_(std::move(wanted)) {
  buffer_ = "part,element,number,name,area,coord1,coord2,material,file,line\n";
}

void InspectCsvWriter::OnReadFiber(const ReadFiber& fiber) {
  // The section of the fiber just read, so sections_ must have been given this fiber first.
  const std::size_t index = sections_.last();
  const ReadSection& section = sections_.sections()[index];
  if (wanted_) {
    // wanted_ is asked once per section, at its first fiber here, and the answer serves the later
    // ones.
    if (wanted_known_.size() <= index) wanted_known_.resize(index + 1, -1);
    if (wanted_known_[index] < 0) wanted_known_[index] = wanted_(section) ? 1 : 0;
    if (wanted_known_[index] == 0) return;
  }
  // A section's rows begin alike, and a run of fibers ends alike but for the
  // line: those fields are made once.
  if (index != head_section_ || head_.empty()) {
    head_section_ = index;
    head_.clear();
    if (section.in_part) AppendCsvField(head_, section.part);
    head_ += ',';
    AppendCsvField(head_, section.element);
    head_ += ',';
  }
  // The empty test makes the first tail even when material and file are empty texts, as the
  // members are at the start.
  if (fiber.material != material_ || fiber.file != file_ || tail_.empty()) {
    material_ = fiber.material;
    file_ = fiber.file;
    tail_ = ",";
    AppendCsvField(tail_, material_);
    tail_ += ',';
    AppendCsvField(tail_, file_);
    tail_ += ',';
  }
  buffer_ += head_;
  if (const std::optional<RebarNameNumber> split = SplitRebarName(fiber.name)) {
    buffer_ += split->digits;
  }
  buffer_ += ',';
  AppendCsvField(buffer_, fiber.name);
  buffer_ += ',';
  // Number texts the reader took hold no comma or quote.
  buffer_ += fiber.area_text;
  buffer_ += ',';
  buffer_ += fiber.coord1_text;
  buffer_ += ',';
  buffer_ += fiber.coord2_text;
  buffer_ += tail_;
  char digits[24];
  buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, fiber.line).ptr);
  buffer_ += '\n';
  // Tested after a whole row, so no piece ends inside one.
  if (buffer_.size() >= (1 << 16)) Finish();
}

void InspectCsvWriter::Finish() {
  if (!buffer_.empty()) out_(buffer_);
  buffer_.clear();
}

}  // namespace kestrova
