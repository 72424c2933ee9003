/*
 * Runs a page's Print once with the chosen writer listening, collecting the file's text through
 * `append` and the listing through the sink. The writer has to be registered before the run and
 * closed after it.
 */
#include "core/fiber_export.h"

#include <optional>

#include "core/fiber_check.h"
#include "core/fiber_csv.h"
#include "core/print.h"
#include "core/section_check.h"
#include "core/section_json.h"

namespace kestrova {

FiberExport ExportFibers(const PageSpec& page, const FieldTexts& texts,
                         const std::string& decimal_separator, FiberFormat format) {
  FiberExport out;
  const auto append = [&out](std::string_view piece) { out.text.append(piece); };
  FiberObservers observers;
  FiberCheck fibers;
  std::optional<SectionJsonWriter> json;
  std::optional<FiberCsvWriter> csv;
  if (format == FiberFormat::kJson) {
    // The check is added for JSON alone, since its findings are used just in the closing part of
    // that format.
    observers.Add(fibers);
    json.emplace(append);
    json->Begin(page, texts);
    observers.Add(*json);
  } else {
    csv.emplace(append);
    observers.Add(*csv);
  }
  StringListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height, false);
  PrintOptions options;
  options.decimal_separator = decimal_separator;
  options.observer = &observers;
  const PrintResult result = RunPrint(page, texts, sink, figure, options);
  // Needs the finished run: both the result and the fibers gathered by the check go into it.
  if (json) json->End(result, CheckSection(page, texts, decimal_separator, result, fibers));
  if (csv) csv->Finish();
  out.listing = sink.text();
  return out;
}

}  // namespace kestrova
