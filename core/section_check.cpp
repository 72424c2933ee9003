/*
 * Gathers the section check of a Print that has ended. The outcome, the fiber count and the fiber
 * warnings are filled in for every ending; the fiber properties, base point and exact shape only
 * after a completed one, when the fields are read again through a new PageInput.
 */
#include "core/section_check.h"

#include "core/print_error.h"

namespace kestrova {

const char* OutcomeName(PrintEnd end) {
  switch (end) {
    case PrintEnd::kCompleted:
      return "completed";
    case PrintEnd::kInputError:
      return "input error";
    case PrintEnd::kErrorBox:
      return "error box";
    case PrintEnd::kCancelled:
      return "cancelled";
  }
  return "completed";
}

SectionCheck CheckSection(const PageSpec& page, const FieldTexts& texts,
                          const std::string& decimal_separator, const PrintResult& result,
                          const FiberCheck& fibers) {
  SectionCheck check;
  check.end = result.end;
  check.fiber_count = fibers.fibers();
  if (result.end == PrintEnd::kCompleted) {
    check.fibers = fibers.Properties();
    const PageInput in(page, texts, decimal_separator);
    try {
      // Has is asked first because Real aborts on a field the page lacks.
      if (in.Has("c1") && in.Has("c2")) {
        check.base1 = in.Real("c1");
        check.base2 = in.Real("c2");
      }
    } catch (const PrintError&) {
    }
    if (page.shape_check != nullptr) {
      try {
        ShapeCheck shape = page.shape_check(in);
        check.exact = shape.exact;
        check.warnings = std::move(shape.warnings);
      } catch (const PrintError&) {
        // The fields read once already; a second reading cannot fail.
      } catch (const InputRejected&) {
      }
    }
  }
  // Must follow the shape check, whose assignment to check.warnings would discard anything
  // appended earlier.
  for (CheckWarning& warning : fibers.Warnings()) check.warnings.push_back(std::move(warning));
  return check;
}

}  // namespace kestrova
