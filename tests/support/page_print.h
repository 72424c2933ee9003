#pragma once
// Runs one Print of a page with some fields overridden and keeps everything it
// produced, for tests:
//
//   PagePrint p = PrintPage("pipe", {{"n", "4"}});
//   p.result.end == PrintEnd::kCompleted; p.lines[2] == "*rebar,..."; p.steps
// CheckPage is the same Print checked as the window and the command line
// check it (RunCheckedPrint): p.check.fibers->I11, p.check.warnings.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/check_figure.h"
#include "core/checked_print.h"
#include "core/print.h"
#include "sections/page_table.h"

namespace kestrova::testing {

struct PagePrint {
  PrintResult result;
  std::string text;                // the whole listing, CR LF included
  std::vector<std::string> lines;  // the listing's lines without CR LF
  std::vector<FigureStep> steps;   // the figure's recorded steps, "blank" first
  // The figure steps after the blank, as --ops lines: "ellipse 10 25 210 225".
  std::vector<std::string> ops;
  SectionCheck check;  // CheckPage's only
};

inline PagePrint PrintOrCheckPage(bool checked, const std::string& page_name,
                                  const std::map<std::string, std::string>& fields,
                                  const PrintOptions& options) {
  const PageSpec* page = FindPage(page_name);
  PagePrint out;
  if (page == nullptr) {
    ADD_FAILURE() << "no page " << page_name;
    return out;
  }
  for (const auto& [name, text] : fields) {
    if (FindField(*page, name) == nullptr) ADD_FAILURE() << page_name << " has no field " << name;
  }
  StringListingSink sink;
  CheckFigure figure(page->figure_width, page->figure_height);
  if (checked) {
    CheckedPrint print = RunCheckedPrint(*page, NamedFieldTexts(fields), sink, figure, options);
    out.result = std::move(print.result);
    out.check = std::move(print.check);
  } else {
    out.result = RunPrint(*page, NamedFieldTexts(fields), sink, figure, options);
  }
  out.text = sink.text();
  std::size_t begin = 0;
  while (begin < out.text.size()) {
    const std::size_t end = out.text.find("\r\n", begin);
    if (end == std::string::npos) {
      ADD_FAILURE() << "listing line without CR LF";
      break;
    }
    out.lines.push_back(out.text.substr(begin, end - begin));
    begin = end + 2;
  }
  out.steps = figure.steps();
  for (std::size_t i = 1; i < out.steps.size(); ++i)
    out.ops.push_back(FigureStepText(out.steps[i]));
  return out;
}

inline PagePrint PrintPage(const std::string& page_name,
                           const std::map<std::string, std::string>& fields = {},
                           const PrintOptions& options = {}) {
  return PrintOrCheckPage(false, page_name, fields, options);
}

inline PagePrint CheckPage(const std::string& page_name,
                           const std::map<std::string, std::string>& fields = {},
                           const PrintOptions& options = {}) {
  return PrintOrCheckPage(true, page_name, fields, options);
}

}  // namespace kestrova::testing
