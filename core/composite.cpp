#include "core/composite.h"

#include <algorithm>

#include "core/check_picture.h"
#include "core/fiber_check.h"
#include "core/field_reading.h"
#include "core/plastic_check.h"
#include "core/print_error.h"
#include "core/shape_overlap.h"

namespace kestrova {
namespace {

// What RunPrint writes for one part goes on to the composite's sink, less the
// header lines when an earlier part wrote them. Clearing is the composite's
// business, done once before the first part.
class PartSink : public ListingSink {
 public:
  // The flag is a reference because each part gets a new PartSink, while the knowledge that the
  // header is out must last for the whole composite.
  PartSink(ListingSink& out, bool& header_written) : out_(out), header_written_(header_written) {}

  void Clear() override {}
  void Write(std::string_view lines) override {
    // The header is recognised by comparing the whole piece, so it has to arrive as a Write of its
    // own; joined to other lines it would pass through again for the second part.
    if (lines == kListingHeader) {
      if (header_written_) return;
      header_written_ = true;
    }
    out_.Write(lines);
  }

 private:
  ListingSink& out_;
  bool& header_written_;
};

// Told each fiber as the listing wrote it: the part's numbers come from what
// it wrote rather than from what it was meant to write.
class PartFibers : public FiberObserver {
 public:
  PartFibers(PrintedPart& part, bool keep) : part_(part), keep_(keep) {}
  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override {
    // The count is still zero at the part's first fiber, so it doubles as the "first" flag and
    // must be raised after this test.
    if (part_.fibers == 0) {
      part_.first = fiber.number;
      part_.material = std::string(texts.material);
    }
    part_.last = fiber.number;
    ++part_.fibers;
    if (keep_) {
      ListedFiber& kept = part_.listed.emplace_back();
      kept.number = fiber.number;
      kept.name = texts.name;
      kept.element = texts.element;
      kept.material = texts.material;
      kept.area_text = texts.area;
      kept.coord1_text = texts.coordinate1;
      kept.coord2_text = texts.coordinate2;
      // The values are read back from the written text, so they carry the listing's rounding and
      // agree with what a reader of the listing gets.
      kept.area = ListedValue(texts.area);
      kept.coord1 = ListedValue(texts.coordinate1);
      kept.coord2 = ListedValue(texts.coordinate2);
    }
  }

 private:
  PrintedPart& part_;
  bool keep_;
};

// Where a part's fibers lie, for the overlap warning.
struct Extent {
  double lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
  bool any = false;
};

class ExtentOf : public FiberObserver {
 public:
  void OnFiber(const Fiber&, const FiberTexts& texts) override {
    const double c1 = ListedValue(texts.coordinate1), c2 = ListedValue(texts.coordinate2);
    // The first fiber sets the box to a single point; without this the zeros of the default Extent
    // would draw the origin into it.
    if (!extent.any) extent = {c1, c1, c2, c2, true};
    extent.lo1 = std::min(extent.lo1, c1);
    extent.hi1 = std::max(extent.hi1, c1);
    extent.lo2 = std::min(extent.lo2, c2);
    extent.hi2 = std::max(extent.hi2, c2);
  }
  Extent extent;
};

// Compares bounding boxes of fiber centres, not shapes, so a circle in the hollow of a box counts
// as overlapping. Edges are inclusive: ranges 0 to 10 and 10 to 20 meet. A part without fibers
// overlaps nothing.
bool Overlap(const Extent& a, const Extent& b) {
  return a.any && b.any && a.lo1 <= b.hi1 && b.lo1 <= a.hi1 && a.lo2 <= b.hi2 && b.lo2 <= a.hi2;
}

const std::vector<ShapePiece> kNoShape;

std::string PageName(const CompositePart& part) { return std::string(part.page->cli_name); }

// Every part's counts that divide its shape (its page's integer fields but
// the start) times 4.
CountsRaised CompositeCountsRaised(const Composite& composite,
                                   const CompositePrintOptions& options) {
  CountsRaised raised;
  Composite more = composite;
  bool fits = true, any = false;
  for (CompositePart& part : more.parts) {
    const NamedFieldTexts texts(part.texts, DecimalSeparator{options.print.decimal_separator});
    for (const FieldSpec& field : part.page->fields) {
      if (field.kind != FieldKind::kInteger || field.name == "start") continue;
      any = true;
      try {
        const std::int64_t count = 4 * std::int64_t{ReadIntegerField(PartText(part, field.name))};
        if (count != static_cast<std::int32_t>(count)) {
          fits = false;
        } else if (CountDividesShape(*part.page, texts, options.print.decimal_separator,
                                     field.name)) {
          raised.what = "every count that divides a part 4 times";
          part.texts[std::string(field.name)] = std::to_string(count);
        }
      } catch (const PrintError&) {
        fits = false;
      }
    }
  }
  if (any && raised.what.empty()) {
    raised.none = "raising the parts' counts would change the section, not divide it finer";
  }
  if (!fits || raised.what.empty()) return raised;
  raised.run = [more = std::move(more),
                separator = options.print.decimal_separator]() -> std::optional<SectionProperties> {
    DiscardingListingSink sink;
    FiberCheck fibers;
    CompositePrintOptions again;
    again.print.decimal_separator = separator;
    again.observer = &fibers;
    if (RunCompositePrint(more, sink, again).result.end != PrintEnd::kCompleted) {
      return std::nullopt;
    }
    return fibers.Properties();
  };
  return raised;
}

}  // namespace

std::string PartLabel(const CompositePart& part, std::size_t index) {
  std::string label = "part " + std::to_string(index + 1) + " (" + PageName(part);
  if (part.line > 0) label += ", line " + std::to_string(part.line);
  return label + ")";
}

// A text given as empty is returned empty, not replaced by the initial one. A name the page does
// not have, and the part does not give, yields "".
std::string PartText(const CompositePart& part, std::string_view field) {
  const auto given = part.texts.find(std::string(field));
  if (given != part.texts.end()) return given->second;
  const FieldSpec* spec = FindField(*part.page, field);
  return spec != nullptr ? std::string(spec->initial) : std::string();
}

std::string PartSizes(const CompositePart& part) {
  std::string sizes;
  for (const FieldSpec& field : part.page->fields) {
    if (field.name == "c1") break;  // the common fields follow the page's own
    const auto given = part.texts.find(std::string(field.name));
    if (!sizes.empty()) sizes += ' ';
    sizes += std::string(field.name) + "=" +
             (given != part.texts.end() ? given->second : std::string(field.initial));
  }
  return sizes;
}

CompositePrint RunCompositePrint(const Composite& composite, ListingSink& sink,
                                 const CompositePrintOptions& options) {
  CompositePrint out;
  out.failed_part = composite.parts.size();
  sink.Clear();
  std::int32_t start = 0;
  try {
    start = ReadIntegerField(composite.start);
  } catch (const PrintError& error) {
    out.result = {PrintEnd::kErrorBox, "start: " + error.DisplayText(), {}};
    out.failed_part = 0;
    if (options.check) out.check.emplace().end = PrintEnd::kErrorBox;
    return out;
  }

  bool header_written = false;
  std::int64_t written = 0;
  FiberCheck whole;  // the fibers of all parts as one listing
  std::optional<SectionProperties> exact = SectionProperties{};
  std::vector<ShapePiece> shape;  // every part's, its fibers named by the part
  bool shape_whole = true;        // every part gave its pieces
  bool axis_named[2] = {false, false};
  std::vector<CheckWarning> part_warnings;
  std::vector<Extent> extents;
  // Each part's exact shape, empty where it has none: overlap is judged on
  // the shapes, on the fibers' extents only where a part has no shape.
  std::vector<std::vector<ShapePiece>> part_shapes;
  for (std::size_t i = 0; i < composite.parts.size(); ++i) {
    const CompositePart& part = composite.parts[i];
    std::map<std::string, std::string> given = part.texts;
    if (const auto own = given.find("start"); own != given.end()) {
      out.warnings.push_back({"start-ignored", PartLabel(part, i) + ": its start '" + own->second +
                                                   "' is ignored; it starts at " +
                                                   std::to_string(start)});
    }
    given["start"] = std::to_string(start);
    // A field not given keeps its initial text, written with the separator
    // the part is read with.
    const NamedFieldTexts texts(std::move(given),
                                DecimalSeparator{options.print.decimal_separator});

    PrintedPart& printed = out.parts.emplace_back();
    printed.start = start;
    PartSink part_sink(sink, header_written);
    PartFibers part_fibers(printed, options.keep_fibers);
    FiberCheck part_check(/*plastic_moduli=*/false);
    ExtentOf extent;
    FiberObservers observers;
    observers.Add(part_fibers);
    if (options.check) {
      observers.Add(part_check);
      observers.Add(whole);
      observers.Add(extent);
    }
    if (options.observer != nullptr) observers.Add(*options.observer);

    // The composite draws its own figure from the fibers; the pages' pixel
    // figures are not kept.
    CheckFigure figure(part.page->figure_width, part.page->figure_height, false);
    PrintOptions print = options.print;
    print.observer = &observers;
    print.fibers_before = options.print.fibers_before + written;
    if (options.print.progress) {
      print.progress = [&options, written](std::int64_t n) { options.print.progress(written + n); };
    }
    const PrintResult result = RunPrint(*part.page, texts, part_sink, figure, print);
    written += printed.fibers;
    if (options.keep_fibers) {
      // The base point as the part reads it; a part that failed may not have one.
      try {
        printed.c1 = ReadRealField(texts.Text(*FindField(*part.page, "c1")),
                                   options.print.decimal_separator);
        printed.c2 = ReadRealField(texts.Text(*FindField(*part.page, "c2")),
                                   options.print.decimal_separator);
      } catch (const PrintError&) {
      }
    }
    if (options.check) {
      const SectionCheck check = CheckSectionWithoutRerun(
          *part.page, texts, options.print.decimal_separator, result, part_check);
      printed.shape = check.shape;
      printed.shape_not_drawn = ShapeNotDrawnText(check);
      if (exact && check.exact) {
        exact = Combined(*exact, *check.exact);
        shape_whole = shape_whole && !check.shape.empty();
        for (ShapePiece piece : check.shape) {
          if (!piece.fibers.empty()) piece.fibers = PartLabel(part, i) + ": " + piece.fibers;
          shape.push_back(std::move(piece));
        }
      } else {
        exact.reset();
      }
      axis_named[0] = axis_named[0] || check.axis_named[0];
      axis_named[1] = axis_named[1] || check.axis_named[1];
      for (const CheckWarning& warning : check.warnings) {
        part_warnings.push_back({warning.code, PartLabel(part, i) + ": " + warning.message});
      }
      const std::vector<ShapePiece>& own_shape = check.exact ? check.shape : kNoShape;
      for (std::size_t j = 0; j < extents.size(); ++j) {
        const bool shapes = !own_shape.empty() && !part_shapes[j].empty();
        // The message says what was judged: the shapes, or the fibers' extents
        // where a part has no shape.
        if (shapes && ShapesOverlap(part_shapes[j], own_shape)) {
          out.warnings.push_back({"parts-overlap", PartLabel(part, i) + " shares area with " +
                                                       PartLabel(composite.parts[j], j) +
                                                       ": that area is counted twice"});
        } else if (!shapes && Overlap(extents[j], extent.extent)) {
          out.warnings.push_back(
              {"parts-overlap", PartLabel(part, i) + " lies within the extent of " +
                                    PartLabel(composite.parts[j], j) +
                                    ": where they share area, it is counted twice"});
        }
      }
      extents.push_back(extent.extent);
      part_shapes.push_back(own_shape);
    }
    if (result.end != PrintEnd::kCompleted) {
      out.result = result;
      if (result.end != PrintEnd::kCancelled) {
        out.result.message = PartLabel(part, i) + ": " + result.message;
      }
      out.failed_part = i;
      break;
    }
    if (printed.fibers > 0) {
      start = static_cast<std::int32_t>(static_cast<std::uint32_t>(printed.last) + 1u);
    }
  }

  if (options.check) {
    SectionCheck& check = out.check.emplace();
    check.end = out.result.end;
    check.fiber_count = whole.fibers();
    if (out.result.end == PrintEnd::kCompleted) {
      check.fibers = whole.Properties();
      if (!composite.parts.empty()) check.exact = exact;
    }
    check.warnings = out.warnings;
    for (CheckWarning& warning : part_warnings) check.warnings.push_back(std::move(warning));
    for (CheckWarning& warning : whole.Warnings()) {
      // Within a part its own check has said it; across parts only this can.
      if (warning.code == "numbers-wrap") check.warnings.push_back(std::move(warning));
    }
    if (check.exact && shape_whole) {
      // The equal-area line is the whole's: solved on all parts' pieces.
      check.shape = std::move(shape);
      check.exact->Z1 = EqualAreaLineOf(check.shape, 1).Z;
      check.exact->Z2 = EqualAreaLineOf(check.shape, 2).Z;
      check.axis_named[0] = axis_named[0];
      check.axis_named[1] = axis_named[1];
      if (check.fibers) AddPlasticWarnings(check, CompositeCountsRaised(composite, options));
    }
  }
  return out;
}

}  // namespace kestrova
