#pragma once
// A page's fibers as a file, the same bytes kestrova-cli's --json or --csv
// writes for the same fields: the Print runs again with the writer told each
// fiber, and the listing it wrote comes back too, so that a front end can
// make sure it exports the listing it shows.
//
//   FiberExport e = ExportFibers(*FindPage("pipe"), NamedFieldTexts(), ".", FiberFormat::kCsv);
//   e.text -> "number,name,area,coord1,coord2,element,material\n001,rebar-001,..."

#include <string>

#include "core/page_input.h"
#include "core/page_spec.h"

namespace kestrova {

enum class FiberFormat { kJson, kCsv };

struct FiberExport {
  std::string text;     // the file's bytes
  std::string listing;  // the listing the Print wrote, CR LF ends
};

FiberExport ExportFibers(const PageSpec& page, const FieldTexts& texts,
                         const std::string& decimal_separator, FiberFormat format);

}  // namespace kestrova
