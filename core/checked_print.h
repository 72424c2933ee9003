#pragma once
// One Print with its section check, the same for the window, the command
// line, Export Fibers and the tests: RunPrint told each fiber by the check
// (and by the picture's recorder, and by the caller's own observer), then
// CheckSection on what it wrote.
//
//   CheckedPrint p = RunCheckedPrint(*FindPage("pipe"), NamedFieldTexts(), sink, figure);
//   p.result.end == PrintEnd::kCompleted, p.check.fiber_count == 20,
//   p.check.fibers->I11 against p.check.exact->I11
//
// options.observer, when given, is told every fiber as well (a JSON or CSV
// writer); options.decimal_separator reads the fields for the check too.
// With CheckedPicture::kRecorded the fibers are kept for the section
// picture (core/section_picture.h), 32 bytes a fiber; else they stay empty.

#include <string>
#include <vector>

#include "core/print.h"
#include "core/section_check.h"
#include "core/section_picture.h"

namespace kestrova {

enum class CheckedPicture { kNotRecorded, kRecorded };

struct CheckedPrint {
  PrintResult result;
  SectionCheck check;
  // What DrawSectionPicture takes (kRecorded only): the fibers as the solver
  // reads them, and fiber 1's name.
  std::vector<FiberPoint> fibers;
  std::string first_name;
};

CheckedPrint RunCheckedPrint(const PageSpec& page, const FieldTexts& texts, ListingSink& sink,
                             CheckFigure& figure, const PrintOptions& options = {},
                             CheckedPicture picture = CheckedPicture::kNotRecorded);

}  // namespace kestrova
