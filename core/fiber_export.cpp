/*
 * Runs a page's Print again with a JSON or CSV writer as its observer, collecting the writer's
 * pieces and the listing side by side. The JSON writer is begun before the run and ended with its
 * result and check.
 */
#include "core/fiber_export.h"

#include <optional>

#include "core/checked_print.h"
#include "core/fiber_csv.h"
#include "core/section_json.h"

namespace kestrova {

FiberExport ExportFibers(const PageSpec& page, const FieldTexts& texts,
                         const std::string& decimal_separator, FiberFormat format) {
  FiberExport out;
  const auto append = [&out](std::string_view piece) { out.text.append(piece); };
  std::optional<SectionJsonWriter> json;
  std::optional<FiberCsvWriter> csv;
  PrintOptions options;
  options.decimal_separator = decimal_separator;
  if (format == FiberFormat::kJson) {
    json.emplace(append);
    json->Begin(page, texts);
    // The options hold a bare pointer, so the writer must outlive the run; the optional declared
    // outside this branch sees to that.
    options.observer = &*json;
  } else {
    csv.emplace(append);
    options.observer = &*csv;
  }
  StringListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height, false);
  if (json) {
    const CheckedPrint checked = RunCheckedPrint(page, texts, sink, figure, options);
    json->End(checked.result, checked.check);
  } else {
    // The CSV has no check: a plain Print.
    RunPrint(page, texts, sink, figure, options);
    // Without this, a file under 64 KiB would come out empty.
    csv->Finish();
  }
  out.listing = sink.text();
  return out;
}

}  // namespace kestrova
