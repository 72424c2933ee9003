/*
 * Builds the head of a composite's JSON by appending to one string, part by part, and stops with
 * the "fibers" array still open, so the result is not valid JSON until a writer continues it.
 */
#include "core/composite_json.h"

#include "core/json_text.h"

namespace kestrova {

std::string CompositeJsonOpening(const Composite& composite) {
  std::string out =
      "{\"format\": \"kestrova-section\", \"version\": 1,\n \"page\": \"composite\", ";
  out += "\"start\": ";
  AppendJsonString(out, composite.start);
  out += ",\n \"parts\": [";
  for (std::size_t i = 0; i < composite.parts.size(); ++i) {
    const CompositePart& part = composite.parts[i];
    out += i == 0 ? "\n  {\"page\": " : ",\n  {\"page\": ";
    AppendJsonString(out, part.page->cli_name);
    out += ", \"line\": ";
    out += part.line > 0 ? std::to_string(part.line) : "null";
    out += ", \"fields\": {";
    // A flag, not the index, decides on the comma, because the skipped start field may come first
    // in the page.
    bool first = true;
    for (const FieldSpec& field : part.page->fields) {
      if (field.name == "start") continue;
      if (!first) out += ", ";
      first = false;
      AppendJsonString(out, field.name);
      out += ": ";
      AppendJsonString(out, PartText(part, field.name));
    }
    out += "}}";
  }
  out += composite.parts.empty() ? "],\n \"fibers\": [" : "\n ],\n \"fibers\": [";
  return out;
}

}  // namespace kestrova
