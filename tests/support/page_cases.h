#pragma once
// Table rows for page Prints: the fields typed, how the Print ends, and spot
// checks of the lines and figure steps it leaves behind.
//
//   {.name = "Theta30", .fields = {{"theta", "30"}}, .line_count = 22,
//    .lines = {{3, "_PickedSet2,200,-77.942286,-45.000000"}},
//    .op_count = 37, .ops = {{2, "moveto 31 188"}}}
//
// Indexes below 0 count from the end: -1 is the last line or step. Steps are
// the --ops lines after the blank ("color 0000FF", "width 5", ...).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/print.h"
#include "tests/support/page_print.h"

namespace kestrova::testing {

struct At {
  int index;
  std::string text;
};

struct PageCase {
  std::string name;  // the test's name: letters and digits only
  std::map<std::string, std::string> fields = {};
  PrintEnd end = PrintEnd::kCompleted;
  std::string message = {};  // the box text, full stop included, or the input error text
  std::size_t line_count = 0;
  std::vector<At> lines = {};
  std::size_t op_count = 0;
  std::vector<At> ops = {};
  PrintOptions options = {};
};

inline PrintOptions WithFiberLimit(std::int64_t limit) {
  PrintOptions options;
  options.fiber_limit = limit;
  return options;
}

inline PrintOptions WithDecimalSeparator(std::string separator) {
  PrintOptions options;
  options.decimal_separator = std::move(separator);
  return options;
}

inline void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

struct PageCaseName {
  std::string operator()(const ::testing::TestParamInfo<PageCase>& info) const {
    return info.param.name;
  }
};

inline const std::string& ItemAt(const std::vector<std::string>& items, int index) {
  const std::size_t i =
      index < 0 ? items.size() - static_cast<std::size_t>(-index) : static_cast<std::size_t>(index);
  return items.at(i);
}

inline void ExpectPageCase(const std::string& page, const PageCase& c) {
  const PagePrint p = PrintPage(page, c.fields, c.options);
  EXPECT_EQ(p.result.end, c.end);
  EXPECT_EQ(p.result.message, c.message);
  ASSERT_EQ(p.lines.size(), c.line_count) << p.text;
  for (const At& at : c.lines) EXPECT_EQ(ItemAt(p.lines, at.index), at.text) << "line " << at.index;
  ASSERT_EQ(p.ops.size(), c.op_count);
  for (const At& at : c.ops) EXPECT_EQ(ItemAt(p.ops, at.index), at.text) << "step " << at.index;
}

// A file of tests/data, byte for byte (golden listings keep their CR LF).
inline std::string ReadTestData(const std::string& file_name) {
  std::ifstream in(std::string(KESTROVA_TEST_DATA_DIR) + "/" + file_name, std::ios::binary);
  EXPECT_TRUE(in.good()) << file_name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of figure steps recorded (the blank included) at each write to
// the listing: shows where the drawing falls between the lines.
inline std::vector<std::size_t> StepsAtEachWrite(const std::string& page_name,
                                                 const std::map<std::string, std::string>& fields) {
  class Recorder : public ListingSink {
   public:
    explicit Recorder(const CheckFigure& figure) : figure_(figure) {}
    void Clear() override {}
    void Write(std::string_view) override { counts.push_back(figure_.steps().size()); }
    std::vector<std::size_t> counts;

   private:
    const CheckFigure& figure_;
  };
  const PageSpec* page = FindPage(page_name);
  CheckFigure figure(page->figure_width, page->figure_height);
  Recorder recorder(figure);
  RunPrint(*page, NamedFieldTexts(fields), recorder, figure);
  recorder.counts.push_back(figure.steps().size());  // and at the end
  return recorder.counts;
}

}  // namespace kestrova::testing
