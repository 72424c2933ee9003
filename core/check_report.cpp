/*
 * Lays a section check out as fixed-width text. The numbers come from CheckRows already freed of
 * noise; the cell functions here only format them, each turning NaN into "-". Warnings follow
 * whether or not there is a table, so a Print that did not complete still shows its own.
 */
#include "core/check_report.h"

#include <charconv>
#include <cmath>

namespace kestrova {
namespace {

// Text wider than the column is kept whole and pushes the rest of its line to the right; nothing
// is cut.
std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string ReportValue(double value) {
  if (std::isnan(value)) return "-";
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  // The general format drops trailing zeros and turns to an exponent for very large or small
  // values, so 0.5 stays "0.5".
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10).ptr;
  return std::string(buffer, end);
}

std::string ReportPercent(double ratio) {
  if (std::isnan(ratio)) return "-";
  char buffer[64];
  char* p = buffer;
  const double percent = ratio * 100;
  // to_chars writes a minus but no plus. Testing the sign bit rather than comparing with 0 keeps a
  // sign on results that round to zero: a ratio of -1e-9 gives "-0.000 %", 0 gives "+0.000 %".
  if (!std::signbit(percent)) *p++ = '+';
  p = std::to_chars(p, buffer + sizeof buffer, percent, std::chars_format::fixed, 3).ptr;
  return std::string(buffer, p) + " %";
}

std::string ReportDegrees(double difference) {
  if (std::isnan(difference)) return "-";
  char buffer[64];
  char* p = buffer;
  if (!std::signbit(difference)) *p++ = '+';
  p = std::to_chars(p, buffer + sizeof buffer, difference, std::chars_format::fixed, 3).ptr;
  return std::string(buffer, p) + " deg";
}

std::string ReportError(const CheckRow& row) {
  return row.name.error == CheckError::kDegrees ? ReportDegrees(row.error)
                                                : ReportPercent(row.error);
}

std::string CheckReportText(const SectionCheck& check, CheckColumns columns) {
  const bool exact_shown = columns == CheckColumns::kFibersAndExact;
  std::string text = "section check: " + std::to_string(check.fiber_count) +
                     (check.fiber_count == 1 ? " fiber\n" : " fibers\n");
  if (!check.fibers) {
    text += std::string("no properties: the Print ended in ") + OutcomeName(check.end) + "\n";
  } else {
    text += exact_shown ? "property         fibers            exact        error\n"
                        : "property         fibers\n";
    for (const CheckRow& row : CheckRows(check)) {
      std::string line = row.name.name;
      // Name 8 and value 15 end at column 23, where the heading's "fibers" ends; a change to one
      // needs the other.
      line.resize(8, ' ');
      line += PadLeft(ReportValue(row.fibers), 15);
      if (exact_shown) {
        line += "  " + PadLeft(ReportValue(row.exact), 15) + "  ";
        line += PadLeft(ReportError(row), 11);
      }
      text += line + "\n";
    }
    if (!check.exact && exact_shown) text += "exact: the fields describe no real shape\n";
  }
  for (const CheckWarning& warning : check.warnings) {
    text += "warning: " + warning.code + ": " + warning.message + "\n";
  }
  return text;
}

}  // namespace kestrova
