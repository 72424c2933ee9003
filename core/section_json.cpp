#include "core/section_json.h"

#include <charconv>
#include <cmath>

#include "core/json_text.h"

namespace kestrova {
namespace {

void AppendProperties(std::string& out, const SectionProperties& p) {
  const std::pair<const char*, double> values[] = {{"A", p.A},     {"c1", p.c1},   {"c2", p.c2},
                                                   {"I11", p.I11}, {"I22", p.I22}, {"I12", p.I12},
                                                   {"Z1", p.Z1},   {"Z2", p.Z2}};
  out += '{';
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ", ";
    first = false;
    out += '"';
    out += key;
    out += "\": ";
    AppendJsonNumber(out, value);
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
  buffer_ += first_fiber_ ? "\n  {\"number\": " : ",\n  {\"number\": ";
  first_fiber_ = false;
  char digits[16];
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
    buffer_ += "{\"fibers\": ";
    AppendProperties(buffer_, *check.fibers);
    buffer_ += ",\n                \"exact\": ";
    if (check.exact) {
      AppendProperties(buffer_, *check.exact);
      buffer_ += ",\n                \"relative_error\": ";
      const SectionProperties& f = *check.fibers;
      const SectionProperties& e = *check.exact;
      AppendProperties(buffer_, {RelativeError(f.A, e.A), RelativeError(f.c1, e.c1),
                                 RelativeError(f.c2, e.c2), RelativeError(f.I11, e.I11),
                                 RelativeError(f.I22, e.I22), RelativeError(f.I12, e.I12),
                                 RelativeError(f.Z1, e.Z1), RelativeError(f.Z2, e.Z2)});
    } else {
      buffer_ += "null,\n                \"relative_error\": ";
      const double nan = std::nan("");
      AppendProperties(buffer_, {nan, nan, nan, nan, nan, nan, nan, nan});
    }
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
  out_(buffer_);
  buffer_.clear();
}

void AppendSectionPropertiesJson(std::string& out, const SectionProperties& properties) {
  AppendProperties(out, properties);
}

void SectionJsonWriter::FlushIfFull() {
  if (buffer_.size() >= (1 << 16)) {
    out_(buffer_);
    buffer_.clear();
  }
}

}  // namespace kestrova
