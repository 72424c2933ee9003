#pragma once
// The section check of one Print: the fibers as written against the exact
// continuous shape the page's fields describe, with the warnings of both.
//
//   FiberCheck fibers;  options.observer = &fibers;
//   PrintResult result = RunPrint(page, texts, sink, figure, options);
//   SectionCheck check = CheckSection(page, texts, separator, result, fibers);
//   check.fibers->I11, check.exact->I11, RelativeError(...)
// which RunCheckedPrint (core/checked_print.h) does for every front end.
//
// The page's knowledge (its exact shape and its own warnings) is the page's
// shape_check; the fields are read again only after a completed Print, when
// every one of them is known to read. Where the plastic moduli call for it,
// the check prints the page again through an observer (core/plastic_check.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/check_warning.h"
#include "core/fiber_check.h"
#include "core/page_input.h"
#include "core/page_spec.h"
#include "core/print.h"
#include "core/section_properties.h"
#include "core/shape_pieces.h"

namespace kestrova {

// What a page says about its fields' shape. exact is empty where the fields
// describe no real shape (a negative wall, overlapping walls); a warning then
// says why. Its Z1 and Z2 are the page's closed forms, or NaN: the check
// then solves them on the pieces, which are the same shape.
struct ShapeCheck {
  std::optional<SectionProperties> exact;
  std::vector<ShapePiece> pieces;
  std::vector<CheckWarning> warnings;
  // The axes (1, 2) on which a warning above already explains what the
  // fibers miss (no-fibers, too-few-fibers, thick-wall,
  // no-thickness-stiffness): no plastic-coarse there.
  bool axis_named[2] = {false, false};
};

// "completed", "input error", "error box" or "cancelled".
const char* OutcomeName(PrintEnd end);

struct SectionCheck {
  PrintEnd end = PrintEnd::kCompleted;
  std::int64_t fiber_count = 0;
  // Both empty unless the Print completed; exact also where the page has no
  // shape check or the shape is not real.
  std::optional<SectionProperties> fibers;
  std::optional<SectionProperties> exact;
  // The base point (fields c1, c2) after a completed Print; else 0, 0.
  double base1 = 0, base2 = 0;
  // The page's warnings first, then those of the fibers as written, then
  // plastic-coarse.
  std::vector<CheckWarning> warnings;
  // The exact shape as pieces (empty where exact is), and the page's named
  // axes (see ShapeCheck).
  std::vector<ShapePiece> shape;
  bool axis_named[2] = {false, false};
};

SectionCheck CheckSection(const PageSpec& page, const FieldTexts& texts,
                          const std::string& decimal_separator, const PrintResult& result,
                          const FiberCheck& fibers);

// The same without plastic-coarse and without printing again: a composite's
// parts, whose plastic moduli only the whole has.
SectionCheck CheckSectionWithoutRerun(const PageSpec& page, const FieldTexts& texts,
                                      const std::string& decimal_separator,
                                      const PrintResult& result, const FiberCheck& fibers);

}  // namespace kestrova
