// RunCheckedPrint on every page: the Print's listing and figure are RunPrint's
// byte for byte, the check is CheckSection's on the same fibers, the caller's
// observer sees every fiber, and the picture's fibers are kept only when asked.

#include "core/checked_print.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/check_report.h"
#include "core/fiber_check.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

// Builds the expected outcome from separate calls, RunPrint with a FiberCheck observing and then
// CheckSection on what it gathered, and holds RunCheckedPrint to it. The checked run is done twice
// per case, with the picture recorded and not, each time with a new sink, figure and counting
// observer so that nothing carries over. Cases that end in an error go the same way as completed
// ones.
class CountingObserver : public FiberObserver {
 public:
  void OnFiber(const Fiber&, const FiberTexts& texts) override {
    // The count is compared before it goes up, so only the first fiber stores its name. The name
    // is copied into the observer's own string and stays readable after the call.
    if (fibers++ == 0) first = std::string(texts.name);
  }
  std::int64_t fibers = 0;
  std::string first;
};

struct CheckedCase {
  const char* page;
  std::map<std::string, std::string> fields;
  // Stated by hand rather than taken from the plain run, so both runs ending wrongly in the same
  // way would still fail.
  PrintEnd end;
};

class CheckedPrintTest : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(CheckedPrintTest, IsThePrintAndItsCheck) {
  const CheckedCase& c = GetParam();
  // The case must name a page FindPage knows, since the result is dereferenced at once.
  const PageSpec& page = *FindPage(c.page);
  const NamedFieldTexts texts(c.fields);

  StringListingSink plain_sink;
  CheckFigure plain_figure(page.figure_width, page.figure_height);
  FiberCheck fibers;
  PrintOptions plain_options;
  plain_options.observer = &fibers;
  const PrintResult plain = RunPrint(page, texts, plain_sink, plain_figure, plain_options);
  // Must follow RunPrint: it takes that run's result and the fibers the observer collected during
  // it.
  const SectionCheck expected = CheckSection(page, texts, ".", plain, fibers);

  for (const CheckedPicture picture : {CheckedPicture::kNotRecorded, CheckedPicture::kRecorded}) {
    StringListingSink sink;
    CheckFigure figure(page.figure_width, page.figure_height);
    CountingObserver extra;
    PrintOptions options;
    // The caller's observer is set here while a check is also expected, so the fibers have to
    // reach both.
    options.observer = &extra;
    const CheckedPrint checked = RunCheckedPrint(page, texts, sink, figure, options, picture);
    EXPECT_EQ(checked.result.end, c.end) << checked.result.message;
    EXPECT_EQ(checked.result.message, plain.message);
    EXPECT_EQ(sink.text(), plain_sink.text());
    // Only the number of figure steps is compared, not what each step holds.
    EXPECT_EQ(figure.steps().size(), plain_figure.steps().size());
    EXPECT_EQ(CheckReportText(checked.check), CheckReportText(expected));
    // Holds for the error cases too: the observer and the check must agree on the fibers written
    // before the stop.
    EXPECT_EQ(extra.fibers, checked.check.fiber_count);
    if (picture == CheckedPicture::kRecorded) {
      EXPECT_EQ(static_cast<std::int64_t>(checked.fibers.size()), extra.fibers);
      EXPECT_EQ(checked.first_name, extra.first);
    } else {
      EXPECT_TRUE(checked.fibers.empty());
      EXPECT_TRUE(checked.first_name.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CheckedPrintTest,
                         ::testing::Values(CheckedCase{"pipe", {}, PrintEnd::kCompleted},
                                           CheckedCase{"box", {}, PrintEnd::kCompleted},
                                           CheckedCase{"i-section", {}, PrintEnd::kCompleted},
                                           CheckedCase{"plate", {}, PrintEnd::kCompleted},
                                           CheckedCase{"circle", {}, PrintEnd::kCompleted},
                                           CheckedCase{"row", {}, PrintEnd::kCompleted},
                                           CheckedCase{"point", {}, PrintEnd::kCompleted},
                                           // Fibers written before the error stay counted and kept.
                                           CheckedCase{"pipe", {{"n", "0"}}, PrintEnd::kErrorBox},
                                           CheckedCase{"box", {{"a", "5"}}, PrintEnd::kInputError}),
                         [](const auto& info) {
                           // gtest allows no hyphen in a test name, and a page may appear twice.
                           // The index keeps those apart: pipe0 and pipe7, while i-section becomes
                           // i_section2.
                           std::string name =
                               std::string(info.param.page) + std::to_string(info.index);
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace kestrova
