/*
 * Turns the sections and counts of a read input file into display text: one line for the whole
 * file, and a heading with a property table for a section. The section text first reshapes the
 * section into a SectionCheck, so that the section check's own report code can write the table.
 */
#include "core/inspect_report.h"

#include "core/check_report.h"
#include "core/message_token.h"

namespace kestrova {
namespace {

std::string Counted(std::int64_t count, const char* one, const char* many) {
  // Only a count of exactly 1 takes the singular, so 0 gives "0 fibers".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

SectionCheck CheckOfReadSection(const ReadSection& section) {
  // Fields not assigned below keep the values a new SectionCheck has.
  SectionCheck check;
  check.end = PrintEnd::kCompleted;
  check.fiber_count = section.check.fibers();
  check.fibers = section.check.Properties();
  check.warnings = section.check.Warnings();
  return check;
}

std::string InspectSummaryText(std::string_view file, const ReadInput& read,
                               const ReadSections& sections) {
  std::string text = MessagePath(file) + ": ";
  if (sections.sections().empty()) {
    text += "no *REBAR with ELEMENT=BEAM";
  } else {
    text += Counted(static_cast<std::int64_t>(sections.sections().size()), "section", "sections") +
            ", " + Counted(read.fibers, "fiber", "fibers");
  }
  // Each of these clauses brings its own "; " and appears only when it has something to tell.
  if (read.other_rebar > 0) {
    text += "; " + Counted(read.other_rebar, "*REBAR keyword", "*REBAR keywords") +
            " of other elements passed over";
  }
  if (read.error_count > 0) text += "; " + Counted(read.error_count, "line", "lines") + " refused";
  if (read.cancelled) text += "; reading cancelled";
  return text;
}

std::string SectionHeading(const ReadSection& section) {
  std::string text = "section " + MessageToken(section.Label()) + ": " +
                     Counted(section.check.fibers(), "fiber", "fibers") +
                     (section.materials.size() == 1 ? ", material " : ", materials ");
  for (std::size_t i = 0; i < section.materials.size(); ++i) {
    text += (i > 0 ? ", " : "") + MessageToken(section.materials[i]);
  }
  return text;
}

std::string InspectSectionText(const ReadSection& section) {
  return SectionHeading(section) + "\n" +
         CheckReportText(CheckOfReadSection(section), CheckColumns::kFibersOnly);
}

}  // namespace kestrova
