/*
 * Writes a section check as JSON into a buffer that goes out through a callback in pieces. The
 * calls must come as Begin, OnFiber for each fiber, then End, because each continues the text the
 * last one left open. first_fiber_ tells them whether a comma is due and how the array closes.
 */
#include "core/section_json.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/check_rows.h"
#include "core/json_text.h"

namespace kestrova {
namespace {

// The rows in the order the JSON has always had, the principal values after.
constexpr int kJsonOrder[kCheckRowCount] = {0, 1, 2, 3, 4, 5, 9, 10, 6, 7, 8};

// The rows with errors of one kind, or every row.
void AppendRows(std::string& out, const std::vector<CheckRow>& rows, double CheckRow::*column,
                std::optional<CheckError> only = std::nullopt) {
  // column chooses the member of CheckRow to print, so one loop serves the fibers, the exact
  // values and the errors.
  out += '{';
  bool first = true;
  for (int i = 0; i < kCheckRowCount; ++i) {
    // kJsonOrder puts rows 9 and 10 at places 6 and 7, ahead of rows 6, 7 and 8.
    const CheckRow& row = rows[kJsonOrder[i]];
    // Skipped before the comma is written, so a row left out leaves no stray comma.
    if (only && row.name.error != *only) continue;
    if (!first) out += ", ";
    first = false;
    out += '"';
    out += row.name.name;
    out += "\": ";
    AppendJsonNumber(out, row.*column);
  }
  out += '}';
}

}  // namespace

void SectionJsonWriter::Begin(const PageSpec& page, const FieldTexts& texts) {
  buffer_ += "{\"format\": \"kestrova-section\", \"version\": 1,\n \"page\": ";
  AppendJsonString(buffer_, page.cli_name);
  buffer_ += ",\n \"fields\": {";
  bool first = true;
  for (const FieldSpec& field : page.fields) {
    if (!first) buffer_ += ", ";
    first = false;
    AppendJsonString(buffer_, field.name);
    buffer_ += ": ";
    AppendJsonString(buffer_, texts.Text(field));
  }
  buffer_ += "},\n \"fibers\": [";
  first_fiber_ = true;
}

void SectionJsonWriter::OnFiber(const Fiber& fiber, const FiberTexts& texts) {
  // The separator goes before a fiber and not after it, since nobody knows yet which fiber is the
  // last.
  buffer_ += first_fiber_ ? "\n  {\"number\": " : ",\n  {\"number\": ";
  first_fiber_ = false;
  char digits[16];
  // to_chars writes no closing zero; the ptr it returns marks the end of the digits.
  buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, fiber.number).ptr);
  // Names, areas and coordinates are plain ASCII the listing made: no escapes.
  buffer_ += ", \"name\": \"";
  buffer_ += texts.name;
  buffer_ += "\", \"area\": \"";
  buffer_ += texts.area;
  buffer_ += "\", \"coord1\": \"";
  buffer_ += texts.coordinate1;
  buffer_ += "\", \"coord2\": \"";
  buffer_ += texts.coordinate2;
  buffer_ += "\"}";
  FlushIfFull();
}

void SectionJsonWriter::End(const PrintResult& result, const SectionCheck& check) {
  buffer_ += first_fiber_ ? "],\n \"outcome\": " : "\n ],\n \"outcome\": ";
  AppendJsonString(buffer_, OutcomeName(result.end));
  buffer_ += ",\n \"message\": ";
  if (result.message.empty()) {
    buffer_ += "null";
  } else {
    AppendJsonString(buffer_, result.message);
  }
  buffer_ += ",\n \"properties\": ";
  if (!check.fibers) {
    buffer_ += "null";
  } else {
    const std::vector<CheckRow> rows = CheckRows(check);
    buffer_ += "{\"fibers\": ";
    AppendRows(buffer_, rows, &CheckRow::fibers);
    buffer_ += ",\n                \"exact\": ";
    if (check.exact) {
      AppendRows(buffer_, rows, &CheckRow::exact);
    } else {
      buffer_ += "null";
    }
    buffer_ += ",\n                \"relative_error\": ";
    // The error column is printed twice, each time with the rows of one kind only, so ratios and
    // degrees never share an object.
    AppendRows(buffer_, rows, &CheckRow::error, CheckError::kRelative);
    buffer_ += ",\n                \"difference_degrees\": ";
    AppendRows(buffer_, rows, &CheckRow::error, CheckError::kDegrees);
    buffer_ += '}';
  }
  buffer_ += ",\n \"warnings\": [";
  bool first = true;
  for (const CheckWarning& warning : check.warnings) {
    buffer_ += first ? "\n  {\"code\": " : ",\n  {\"code\": ";
    first = false;
    AppendJsonString(buffer_, warning.code);
    buffer_ += ", \"message\": ";
    AppendJsonString(buffer_, warning.message);
    buffer_ += '}';
  }
  buffer_ += first ? "]}\n" : "\n ]}\n";
  // Sent whatever its size, as OnFiber flushes only a full buffer.
  out_(buffer_);
  buffer_.clear();
}

// Borrows an otherwise empty check so that CheckRows makes the same rows; only the fibers column
// is printed.
void AppendSectionPropertiesJson(std::string& out, const SectionProperties& properties) {
  SectionCheck check;
  check.fibers = properties;
  AppendRows(out, CheckRows(check), &CheckRow::fibers);
}

void SectionJsonWriter::FlushIfFull() {
  // Asked after a whole fiber is appended, so a piece may run a little over 65536 bytes but does
  // not split a fiber.
  if (buffer_.size() >= (1 << 16)) {
    out_(buffer_);
    buffer_.clear();
  }
}

}  // namespace kestrova
