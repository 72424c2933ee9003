#pragma once
// A composite section: an ordered list of parts, each one page with its field
// texts as typed, printed as one listing.
//
//   box  a=300 b=300 t=20
//   circle D=200 n=8 A=314
//   -> *Transverse Shear
//      1e+10,1e+10
//      the box's fibers, rebar-001 to rebar-080
//      the circle's fibers, rebar-081 to rebar-088
//
// The header lines are written once. Part 1 starts at the composite's start
// number; part k starts right after the last number part k-1 wrote, in the
// fiber numbers' 32-bit wrapping arithmetic (after 2147483647 comes
// -2147483648). A part's own start field is ignored, with a warning. Each part
// keeps its own element name and material; a field a part does not give
// keeps its initial text, written with the Print's decimal separator
// (circle's A: "314,2" when it is ","). The generators run unchanged, one
// RunPrint per part; a failure ends the whole Print as it ends one page, what
// was written before it kept, and its message names the part:
//   "part 2 (circle, line 3): '31,4' is not a valid floating point value."

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/listed_fiber.h"
#include "core/listing.h"
#include "core/page_spec.h"
#include "core/print.h"
#include "core/section_check.h"

namespace kestrova {

struct CompositePart {
  const PageSpec* page = nullptr;
  // Field name -> text as typed; a field not given keeps its initial text.
  std::map<std::string, std::string> texts;
  int line = 0;  // its line in a composite file; 0 when it came from elsewhere
};

struct Composite {
  std::vector<CompositePart> parts;
  std::string start = "1";  // the start number's text, read as a start field is
};

// How a part is named in messages, counting from 1:
//   PartLabel(pipe part on line 3, 2) -> "part 2 (pipe, line 3)"
//   PartLabel(pipe part, line 0, 1)   -> "part 1 (pipe)"
std::string PartLabel(const CompositePart& part, std::size_t index);

// The main sizes of a part as its fields give them, for lists:
//   pipe with the initial texts -> "D=200 t=10 n=20"
std::string PartSizes(const CompositePart& part);

// A field's text in a part: as given, or the field's initial text.
//   PartText(pipe part with {"n": "4"}, "n") -> "4"; (..., "material") -> "iSteel01"
std::string PartText(const CompositePart& part, std::string_view field);

// What one part of a Print wrote.
struct PrintedPart {
  std::int32_t start = 0;   // the number it was given
  std::int64_t fibers = 0;  // fibers it wrote
  std::int32_t first = 0;   // its first and last numbers (meaningful when fibers > 0)
  std::int32_t last = 0;
  std::string material;             // as written in its first keyword line
  std::vector<ListedFiber> listed;  // its fibers read back (only when asked for)
  double c1 = 0, c2 = 0;            // its base point (only when asked for, and readable)
  // With the check: its exact shape (empty where it has none), and the line
  // saying why it is not drawn, as a page's (core/check_picture.h).
  std::vector<ShapePiece> shape;
  std::string shape_not_drawn;
};

using CompositeWarning = CheckWarning;

struct CompositePrint {
  PrintResult result;  // as one page's; the message names the part
  // Index of the part that ended the Print early; parts.size() when none did.
  std::size_t failed_part = 0;
  std::vector<PrintedPart> parts;  // the parts that ran, the failed one included
  // start-ignored, then (with the check) parts-overlap: two parts' exact
  // shapes share area (core/shape_overlap.h), or, where a part has no exact
  // shape, their fibers' extents meet.
  std::vector<CompositeWarning> warnings;
  // The section check of all parts together (when asked for): the fibers as
  // written, the exact shapes summed with parallel-axis terms (none when a
  // part has none) and Z1, Z2 about the whole's equal-area lines, each
  // part's warnings named by the part, then those of the fibers as one
  // listing (numbers-wrap across parts), then the whole's plastic-coarse
  // (core/plastic_check.h: every part's counts raised together).
  std::optional<SectionCheck> check;
};

struct CompositePrintOptions {
  PrintOptions print;  // decimal separator, fiber limit (of the whole), progress
  // Keep every fiber read back and each part's base point: for the figure.
  // Costs a copy of every fiber's texts.
  bool keep_fibers = false;
  // Make CompositePrint::check. O(1) per fiber.
  bool check = false;
  // Told about every fiber of every part (JSON and CSV writers); options.print's
  // own observer is not used.
  FiberObserver* observer = nullptr;
};

// The start number of a composite when no part says otherwise.
inline constexpr const char* kCompositeStartInitial = "1";

CompositePrint RunCompositePrint(const Composite& composite, ListingSink& sink,
                                 const CompositePrintOptions& options = {});

}  // namespace kestrova
