/*
 * Sets the totals of the fibers a Print wrote beside the exact shape worked out from the page's
 * fields. CheckSectionWithoutRerun fills the result from what is at hand; CheckSection calls it
 * and, when both sets of properties exist, lets AddPlasticWarnings add to it. Each step appends to
 * the same warnings, so the order of the steps is the order the user reads.
 */
#include "core/section_check.h"

#include <cmath>

#include "core/plastic_check.h"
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
  // Reached only by a value outside the enumeration.
  return "completed";
}

SectionCheck CheckSectionWithoutRerun(const PageSpec& page, const FieldTexts& texts,
                                      const std::string& decimal_separator,
                                      const PrintResult& result, const FiberCheck& fibers) {
  SectionCheck check;
  check.end = result.end;
  check.fiber_count = fibers.fibers();
  if (result.end == PrintEnd::kCompleted) {
    check.fibers = fibers.Properties();
    const PageInput in(page, texts, decimal_separator);
    try {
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
        check.axis_named[0] = shape.axis_named[0];
        check.axis_named[1] = shape.axis_named[1];
        if (check.exact) {
          check.shape = std::move(shape.pieces);
          // NaN says the page has no closed form for this modulus. The pieces must already be in
          // check.shape, because the line of equal areas is solved on them.
          if (std::isnan(check.exact->Z1)) check.exact->Z1 = EqualAreaLineOf(check.shape, 1).Z;
          if (std::isnan(check.exact->Z2)) check.exact->Z2 = EqualAreaLineOf(check.shape, 2).Z;
        }
      } catch (const PrintError&) {
        // The fields read once already; a second reading cannot fail.
      } catch (const InputRejected&) {
      }
    }
  }
  // Outside the branch for a completed Print, so the warnings about fibers written before a
  // failure are kept.
  for (CheckWarning& warning : fibers.Warnings()) check.warnings.push_back(std::move(warning));
  return check;
}

SectionCheck CheckSection(const PageSpec& page, const FieldTexts& texts,
                          const std::string& decimal_separator, const PrintResult& result,
                          const FiberCheck& fibers) {
  SectionCheck check = CheckSectionWithoutRerun(page, texts, decimal_separator, result, fibers);
  if (check.fibers && check.exact) {
    AddPlasticWarnings(check, PageCountsRaised(page, texts, decimal_separator));
  }
  return check;
}

}  // namespace kestrova
