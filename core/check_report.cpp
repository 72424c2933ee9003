#include "core/check_report.h"

#include <charconv>
#include <cmath>

namespace kestrova {
namespace {

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string ReportValue(double value) {
  if (std::isnan(value)) return "-";
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10).ptr;
  return std::string(buffer, end);
}

std::string ReportPercent(double ratio) {
  if (std::isnan(ratio)) return "-";
  char buffer[64];
  char* p = buffer;
  const double percent = ratio * 100;
  if (!std::signbit(percent)) *p++ = '+';
  p = std::to_chars(p, buffer + sizeof buffer, percent, std::chars_format::fixed, 3).ptr;
  return std::string(buffer, p) + " %";
}

std::string CheckReportText(const SectionCheck& check, CheckColumns columns) {
  const bool exact_shown = columns == CheckColumns::kFibersAndExact;
  std::string text = "section check: " + std::to_string(check.fiber_count) +
                     (check.fiber_count == 1 ? " fiber\n" : " fibers\n");
  if (!check.fibers) {
    text += std::string("no properties: the Print ended in ") + OutcomeName(check.end) + "\n";
  } else {
    const SectionProperties& f = *check.fibers;
    const double nan = std::nan("");
    const SectionProperties e =
        check.exact ? *check.exact : SectionProperties{nan, nan, nan, nan, nan, nan, nan, nan};
    const PrincipalMoments pf = PrincipalOf(f);
    const PrincipalMoments pe = check.exact ? PrincipalOf(e) : PrincipalMoments{nan, nan, nan};
    struct Row {
      const char* name;
      double fibers, exact;
    };
    const Row rows[] = {
        {"A", f.A, e.A},       {"c1", f.c1, e.c1},    {"c2", f.c2, e.c2},
        {"I11", f.I11, e.I11}, {"I22", f.I22, e.I22}, {"I12", f.I12, e.I12},
        {"I1", pf.I1, pe.I1},  {"I2", pf.I2, pe.I2},  {"alpha", pf.alpha_degrees, pe.alpha_degrees},
        {"Z1", f.Z1, e.Z1},    {"Z2", f.Z2, e.Z2}};
    text += exact_shown ? "property         fibers            exact        error\n"
                        : "property         fibers\n";
    for (const Row& row : rows) {
      std::string line = row.name;
      line.resize(8, ' ');
      line += PadLeft(ReportValue(row.fibers), 15);
      if (exact_shown) {
        line += "  " + PadLeft(ReportValue(row.exact), 15) + "  ";
        line += PadLeft(ReportPercent(RelativeError(row.fibers, row.exact)), 11);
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
