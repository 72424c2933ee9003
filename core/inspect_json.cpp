/*
 * Writes the inspection report as JSON in one of two ways. In a first reading, fibers go straight
 * out as long as each wanted section's fibers come together; a section that comes back after
 * another was begun spoils the output, and nothing more is sent. In a later reading the sections
 * are already known and are written in the order asked for: the current one goes to buffer_, the
 * others wait in their held text until Advance reaches them. End closes what is open, adds the
 * errors and sends the rest.
 */
#include "core/inspect_json.h"

#include <charconv>
#include <cstring>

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
                                     std::function<bool(const ReadSection&)> wanted)
    : out_(std::move(out)),
      sections_(sections),
      first_reading_(true),
      wanted_by_(std::move(wanted)) {
  Begin(file);
}

// sections must already hold the whole first reading, since position_ is sized from it here.
// position_ gives a section's place in the output: wanted {2, 0} puts section 2 at place 0 and
// section 0 at place 1.
InspectJsonWriter::InspectJsonWriter(std::function<void(std::string_view)> out,
                                     std::string_view file, const ReadSections& sections,
                                     std::vector<std::size_t> wanted)
    : out_(std::move(out)), sections_(sections), position_(sections.sections().size(), kNone) {
  for (const std::size_t section : wanted) {
    // Unknown sections and repeats are passed over: {1, 1, 9} with three sections leaves just
    // section 1.
    if (section >= position_.size() || position_[section] != kNone) continue;
    position_[section] = wanted_.size();
    wanted_.push_back({section, {}, 0, false});
  }
  Begin(file);
  if (!wanted_.empty()) Open(wanted_.front().section);
}

void InspectJsonWriter::Begin(std::string_view file) {
  buffer_ += "{\"format\": \"kestrova-inspect\", \"version\": 1,\n \"file\": ";
  AppendJsonString(buffer_, file);
  buffer_ += ",\n \"sections\": [";
}

void InspectJsonWriter::Open(std::size_t index) {
  const ReadSection& section = sections_.sections()[index];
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

// Ends the fiber list and adds the totals sections_ holds at this moment, so a fiber counted later
// would be missing from them. written only decides the layout: an empty list closes on the same
// line.
void InspectJsonWriter::Close(std::size_t index, std::int64_t written) {
  const ReadSection& section = sections_.sections()[index];
  buffer_ += written == 0 ? "],\n   \"properties\": {\"fibers\": "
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

// Closes the current section, then writes those after it as far as they are complete. The first
// incomplete one stays open as the new current section and takes its further fibers directly.
void InspectJsonWriter::Advance() {
  Close(wanted_[current_].section, wanted_[current_].written);
  while (++current_ < wanted_.size()) {
    Wanted& next = wanted_[current_];
    Open(next.section);
    buffer_ += next.held;
    // The swap lets go of the memory, which clear() would usually keep.
    std::string().swap(next.held);
    FlushIfFull();
    if (!next.complete) break;
    Close(next.section, next.written);
  }
}

void InspectJsonWriter::OnFirstReading(const ReadFiber& fiber) {
  if (spoiled_) return;
  const std::size_t section = sections_.last();
  if (written_.size() <= section) written_.resize(section + 1, -1);
  signed char& written = written_[section];
  if (written < 0) {
    written = !wanted_by_ || wanted_by_(sections_.sections()[section]) ? 1 : 0;
    if (written == 1) {
      // A new section: the one before has had all its fibers, unless they
      // come again.
      if (open_ != kNone) Close(open_, open_fibers_);
      open_ = section;
      open_fibers_ = 0;
      Open(section);
    }
  }
  // Fibers of unwanted sections leave before the check below, so they may come between those of
  // the open section without spoiling it.
  if (written == 0) return;
  // This section was closed earlier, with its totals already in the text, so a late fiber cannot
  // be added. Wanted sections read as A, B, A end here at the second A.
  if (section != open_) {
    spoiled_ = true;
    buffer_.clear();
    return;
  }
  AppendFiber(buffer_, fiber, open_fibers_++ == 0);
  FlushIfFull();
}

void InspectJsonWriter::AppendFiber(std::string& out, const ReadFiber& fiber, bool first) {
  // A section's fibers mostly share their material and file: the text from
  // the coordinates' end to the line number is made once for a run of them.
  if (fiber.material != material_ || fiber.file != file_ || tail_.empty()) {
    material_ = fiber.material;
    file_ = fiber.file;
    tail_ = "\", \"material\": ";
    AppendJsonString(tail_, material_);
    tail_ += ", \"file\": ";
    AppendJsonString(tail_, file_);
    tail_ += ", \"line\": ";
  }
  // Most names are plain printable ASCII, put in as they stand.
  const bool plain = IsPlainJsonText(fiber.name);
  std::string_view name = fiber.name;
  if (!plain) {
    name_json_.clear();
    AppendJsonString(name_json_, fiber.name);
    name = name_json_;
  }
  static constexpr std::string_view kFirst = "\n    {\"number\": ", kNext = ",\n    {\"number\": ",
                                    kName = ", \"name\": ", kArea = ", \"area\": \"",
                                    kCoord1 = "\", \"coord1\": \"", kCoord2 = "\", \"coord2\": \"";
  constexpr std::size_t kNumber = 20;  // an int64's digits and sign, or "null"
  // The size set below is an upper bound: kNext is one character longer than kFirst, and each
  // number gets 20 places. The pieces are then copied in without further growth, and the last
  // resize cuts off what was not used.
  const std::size_t start = out.size();
  // Number texts the reader took are plain ASCII: no escapes.
  out.resize(start + kNext.size() + kNumber + kName.size() + name.size() + 2 + kArea.size() +
             fiber.area_text.size() + kCoord1.size() + fiber.coord1_text.size() + kCoord2.size() +
             fiber.coord2_text.size() + tail_.size() + kNumber + 1);
  char* at = out.data() + start;
  const auto put = [&at](std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  };
  put(first ? kFirst : kNext);
  if (const std::optional<RebarNameNumber> split = SplitRebarName(fiber.name)) {
    at = std::to_chars(at, at + kNumber, split->number).ptr;
  } else {
    put("null");
  }
  put(kName);
  if (plain) *at++ = '"';
  put(name);
  if (plain) *at++ = '"';
  put(kArea);
  put(fiber.area_text);
  put(kCoord1);
  put(fiber.coord1_text);
  put(kCoord2);
  put(fiber.coord2_text);
  put(tail_);
  at = std::to_chars(at, at + kNumber, fiber.line).ptr;
  *at++ = '}';
  out.resize(static_cast<std::size_t>(at - out.data()));
}

void InspectJsonWriter::OnReadFiber(const ReadFiber& fiber) {
  if (first_reading_) return OnFirstReading(fiber);
  bool added = false;
  // index_ has to number the sections as the first reading did, since position_ goes by those
  // numbers.
  const std::size_t section = index_.Of(fiber, added);
  // Counted before unwanted fibers leave, since last_fiber is compared with a place among all
  // fibers read.
  const std::int64_t ordinal = fibers_++;
  if (section >= position_.size() || position_[section] == kNone) return;
  const std::size_t place = position_[section];
  Wanted& wanted = wanted_[place];
  if (place < current_ || wanted.complete) return;  // the file changed since the first reading

  AppendFiber(place == current_ ? buffer_ : wanted.held, fiber, wanted.written++ == 0);

  // The section's last fiber in the first reading: it can be closed without waiting for the end of
  // the input. One that completes before its turn stays held until Advance reaches it.
  if (ordinal == sections_.sections()[section].last_fiber) wanted.complete = true;
  if (place == current_) {
    if (wanted.complete) Advance();
    FlushIfFull();
  }
}

void InspectJsonWriter::End(const ReadInput& read) {
  if (spoiled_) return;
  // No later section came to close this one.
  if (first_reading_ && open_ != kNone) Close(open_, open_fibers_);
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
  // More errors may be counted than kept: 1003 counted and 1000 kept give one last entry for the
  // other 3. That entry takes its file from the last kept error, so there must be one.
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

// Bounds buffer_ only; text held for later sections can grow past this size.
void InspectJsonWriter::FlushIfFull() {
  if (buffer_.size() >= (1 << 16) && !spoiled_) {
    out_(buffer_);
    buffer_.clear();
  }
}

}  // namespace kestrova
