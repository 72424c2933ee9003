#pragma once
// What the command line and the window say of an input file read back: a
// line for the whole file, and for each section its heading and the section
// check's table with the fibers' column alone (core/check_report.h), then
// its warnings.
//
//   InspectSummaryText("model.inp", read, sections)
//     -> "model.inp: 2 sections, 28 fibers"
//        "model.inp: 1 section, 20 fibers; 1 *REBAR keyword of other elements passed over;
//         3 lines refused"                                   (one line)
//        "model.inp: no *REBAR with ELEMENT=BEAM"
//   SectionHeading(section)
//     -> "section _PickedSet2: 20 fibers, material iSteel01"
//        "section Beam.101: 2 fibers, materials iSteel01, iSteel02"
//   InspectSectionText(section)
//     -> "section _PickedSet2: 20 fibers, material iSteel01\n"
//        "section check: 20 fibers\n"
//        "property         fibers\n"
//        "A           5969.026042\n" ... "alpha                 -\n"
//        "warning: numbers-gap: ...\n"
// Names are shown as MessageToken shows them.

#include <string>
#include <string_view>

#include "core/read_sections.h"
#include "core/rebar_reader.h"
#include "core/section_check.h"

namespace kestrova {

// The section as the section check gives it: completed, the fibers'
// properties, no exact shape, base point 0, 0, its warnings.
SectionCheck CheckOfReadSection(const ReadSection& section);

std::string InspectSummaryText(std::string_view file, const ReadInput& read,
                               const ReadSections& sections);
std::string SectionHeading(const ReadSection& section);
std::string InspectSectionText(const ReadSection& section);

}  // namespace kestrova
