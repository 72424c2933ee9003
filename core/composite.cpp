#include "core/composite.h"

#include "core/field_reading.h"
#include "core/print_error.h"

namespace kestrova {
namespace {

// What RunPrint writes for one part goes on to the composite's sink, less the
// header lines when an earlier part wrote them. Clearing is the composite's
// business, done once before the first part. Every other Write is one fiber's
// two lines (FiberListing writes nothing else), so the part's numbers are read
// from what it wrote rather than assumed.
class PartSink : public ListingSink {
 public:
  PartSink(ListingSink& out, bool& header_written, PrintedPart& part, bool keep)
      : out_(out), header_written_(header_written), part_(part), keep_(keep) {}

  void Clear() override {}
  void Write(std::string_view lines) override {
    if (lines == kListingHeader) {
      if (header_written_) return;
      header_written_ = true;
      out_.Write(lines);
      return;
    }
    out_.Write(lines);
    if (const std::optional<std::int32_t> number = ListedFiberNumber(lines)) {
      if (part_.fibers == 0) part_.first = *number;
      part_.last = *number;
    }
    if (part_.fibers == 0 || keep_) {
      if (std::optional<ListedFiber> fiber = ReadListedFiber(lines)) {
        if (part_.fibers == 0) part_.material = fiber->material;
        if (keep_) part_.listed.push_back(std::move(*fiber));
      }
    }
    ++part_.fibers;
  }

 private:
  ListingSink& out_;
  bool& header_written_;
  PrintedPart& part_;
  bool keep_;
};

std::string PageName(const CompositePart& part) { return std::string(part.page->cli_name); }

}  // namespace

std::string PartLabel(const CompositePart& part, std::size_t index) {
  std::string label = "part " + std::to_string(index + 1) + " (" + PageName(part);
  if (part.line > 0) label += ", line " + std::to_string(part.line);
  return label + ")";
}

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
    out.result = {PrintEnd::kErrorBox, "start: " + error.DisplayText()};
    out.failed_part = 0;
    return out;
  }

  bool header_written = false;
  std::int64_t written = 0;
  for (std::size_t i = 0; i < composite.parts.size(); ++i) {
    const CompositePart& part = composite.parts[i];
    std::map<std::string, std::string> texts = part.texts;
    if (const auto own = texts.find("start"); own != texts.end()) {
      out.warnings.push_back({"start-ignored", PartLabel(part, i) + ": its start '" + own->second +
                                                   "' is ignored; it starts at " +
                                                   std::to_string(start)});
    }
    texts["start"] = std::to_string(start);

    PrintedPart& printed = out.parts.emplace_back();
    printed.start = start;
    PartSink part_sink(sink, header_written, printed, options.keep_fibers);
    // The composite draws its own figure from the fibers; the pages' pixel
    // figures are not kept.
    CheckFigure figure(part.page->figure_width, part.page->figure_height, false);
    PrintOptions print = options.print;
    print.fibers_before = options.print.fibers_before + written;
    if (options.print.progress) {
      print.progress = [&options, written](std::int64_t n) { options.print.progress(written + n); };
    }
    const PrintResult result =
        RunPrint(*part.page, NamedFieldTexts(std::move(texts)), part_sink, figure, print);
    written += printed.fibers;
    if (options.keep_fibers) {
      // The base point as the part reads it; a part that failed may not have one.
      try {
        const NamedFieldTexts given(part.texts);
        printed.c1 = ReadRealField(given.Text(*FindField(*part.page, "c1")),
                                   options.print.decimal_separator);
        printed.c2 = ReadRealField(given.Text(*FindField(*part.page, "c2")),
                                   options.print.decimal_separator);
      } catch (const PrintError&) {
      }
    }
    if (result.end != PrintEnd::kCompleted) {
      out.result = result;
      if (result.end != PrintEnd::kCancelled) {
        out.result.message = PartLabel(part, i) + ": " + result.message;
      }
      out.failed_part = i;
      return out;
    }
    if (printed.fibers > 0)
      start = static_cast<std::int32_t>(static_cast<std::uint32_t>(printed.last) + 1u);
  }
  return out;
}

}  // namespace kestrova
