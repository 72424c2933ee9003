#include "core/inspect_json.h"

#include <charconv>

#include "core/json_text.h"
#include "core/rebar_name.h"
#include "core/section_json.h"

namespace kestrova {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

void AppendInteger(std::string& out, std::int64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

InspectJsonWriter::InspectJsonWriter(std::function<void(std::string_view)> out,
                                     std::string_view file, const ReadSections& sections,
                                     std::vector<std::size_t> wanted)
    : out_(std::move(out)), sections_(sections), position_(sections.sections().size(), kNone) {
  for (const std::size_t section : wanted) {
    if (section >= position_.size() || position_[section] != kNone) continue;
    position_[section] = wanted_.size();
    wanted_.push_back({section, {}, 0, false});
  }
  buffer_ += "{\"format\": \"kestrova-inspect\", \"version\": 1,\n \"file\": ";
  AppendJsonString(buffer_, file);
  buffer_ += ",\n \"sections\": [";
  if (!wanted_.empty()) Open(wanted_.front());
}

void InspectJsonWriter::Open(const Wanted& wanted) {
  const ReadSection& section = sections_.sections()[wanted.section];
  buffer_ += sections_open_ ? ",\n  {\"element\": " : "\n  {\"element\": ";
  sections_open_ = true;
  AppendJsonString(buffer_, section.element);
  buffer_ += ", \"part\": ";
  if (section.in_part) {
    AppendJsonString(buffer_, section.part);
  } else {
    buffer_ += "null";
  }
  buffer_ += ",\n   \"fibers\": [";
}

void InspectJsonWriter::Close(const Wanted& wanted) {
  const ReadSection& section = sections_.sections()[wanted.section];
  buffer_ += wanted.written == 0 ? "],\n   \"properties\": {\"fibers\": "
                                 : "\n   ],\n   \"properties\": {\"fibers\": ";
  AppendSectionPropertiesJson(buffer_, section.check.Properties());
  buffer_ += "},\n   \"warnings\": [";
  bool first = true;
  for (const CheckWarning& warning : section.check.Warnings()) {
    buffer_ += first ? "\n    {\"code\": " : ",\n    {\"code\": ";
    first = false;
    AppendJsonString(buffer_, warning.code);
    buffer_ += ", \"message\": ";
    AppendJsonString(buffer_, warning.message);
    buffer_ += '}';
  }
  buffer_ += first ? "]}" : "\n   ]}";
}

void InspectJsonWriter::Advance() {
  Close(wanted_[current_]);
  while (++current_ < wanted_.size()) {
    Wanted& next = wanted_[current_];
    Open(next);
    buffer_ += next.held;
    std::string().swap(next.held);
    FlushIfFull();
    if (!next.complete) break;
    Close(next);
  }
}

void InspectJsonWriter::OnReadFiber(const ReadFiber& fiber) {
  bool added = false;
  const std::size_t section = index_.Of(fiber, added);
  const std::int64_t ordinal = fibers_++;
  if (section >= position_.size() || position_[section] == kNone) return;
  const std::size_t place = position_[section];
  Wanted& wanted = wanted_[place];
  if (place < current_ || wanted.complete) return;  // the file changed since the first reading

  std::string& out = place == current_ ? buffer_ : wanted.held;
  out += wanted.written++ == 0 ? "\n    {\"number\": " : ",\n    {\"number\": ";
  if (const std::optional<RebarNameNumber> split = SplitRebarName(fiber.name)) {
    AppendInteger(out, split->number);
  } else {
    out += "null";
  }
  out += ", \"name\": ";
  AppendJsonString(out, fiber.name);
  // Number texts the reader took are plain ASCII: no escapes.
  out += ", \"area\": \"";
  out += fiber.area_text;
  out += "\", \"coord1\": \"";
  out += fiber.coord1_text;
  out += "\", \"coord2\": \"";
  out += fiber.coord2_text;
  out += "\", \"material\": ";
  AppendJsonString(out, fiber.material);
  out += ", \"file\": ";
  AppendJsonString(out, fiber.file);
  out += ", \"line\": ";
  AppendInteger(out, fiber.line);
  out += '}';

  if (ordinal == sections_.sections()[section].last_fiber) wanted.complete = true;
  if (place == current_) {
    if (wanted.complete) Advance();
    FlushIfFull();
  }
}

void InspectJsonWriter::End(const ReadInput& read) {
  while (current_ < wanted_.size()) Advance();
  buffer_ += sections_open_ ? "\n ],\n \"errors\": [" : "],\n \"errors\": [";
  bool first = true;
  for (const InputError& error : read.errors) {
    buffer_ += first ? "\n  {\"file\": " : ",\n  {\"file\": ";
    first = false;
    AppendJsonString(buffer_, error.file);
    buffer_ += ", \"line\": ";
    AppendInteger(buffer_, error.line);
    buffer_ += ", \"message\": ";
    AppendJsonString(buffer_, error.message);
    buffer_ += '}';
    FlushIfFull();
  }
  const std::int64_t more = read.error_count - static_cast<std::int64_t>(read.errors.size());
  if (more > 0) {
    buffer_ += ",\n  {\"file\": ";
    AppendJsonString(buffer_, read.errors.back().file);
    buffer_ += ", \"line\": null, \"message\": \"";
    AppendInteger(buffer_, more);
    buffer_ +=
        more == 1 ? " more refused line is not listed\"}" : " more refused lines are not listed\"}";
  }
  buffer_ += first ? "]}\n" : "\n ]}\n";
  out_(buffer_);
  buffer_.clear();
}

void InspectJsonWriter::FlushIfFull() {
  if (buffer_.size() >= (1 << 16)) {
    out_(buffer_);
    buffer_.clear();
  }
}

}  // namespace kestrova
