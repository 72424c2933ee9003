// Which field a failed Print takes the user to: the one whose text raised the
// error box, or the first field of the dimension check that failed.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/page_print.h"

namespace kestrova {
namespace {

// One row of the table below. `fields` overrides the page's defaults, and no row changes more than
// one field, so the field in the result can be traced to that change. `why` only labels a failure
// message.
struct FieldCase {
  const char* page;
  std::map<std::string, std::string> fields;
  PrintEnd end;
  // Empty when the result names no field. A count of "0" converts without trouble and fails later
  // in a division, so no field's text raised the box.
  const char* field;
  const char* why;
};

TEST(PrintResult, NamesTheFieldToGoTo) {
  // The field named need not be the one changed: the box with b = 5 fails on t > b, yet a is
  // expected, the first field of its check.
  const FieldCase cases[] = {
      {"pipe", {{"n", "x"}}, PrintEnd::kErrorBox, "n", "integer conversion"},
      {"pipe", {{"D", "1e400"}}, PrintEnd::kErrorBox, "D", "overflow on storing the text's value"},
      {"box", {{"c2", ""}}, PrintEnd::kErrorBox, "c2", "an empty coordinate"},
      {"i-section", {{"element", "a\nb"}}, PrintEnd::kErrorBox, "element", "a line break"},
      {"circle", {{"material", "m\r"}}, PrintEnd::kErrorBox, "material", "a line break"},
      {"row", {{"theta", "9,5"}}, PrintEnd::kErrorBox, "theta", "the rotation"},
      {"point", {{"start", "$"}}, PrintEnd::kErrorBox, "start", "the start number"},
      {"pipe", {{"t", "300"}}, PrintEnd::kInputError, "D", "t > D: the check's first field"},
      {"box", {{"t", "300"}}, PrintEnd::kInputError, "a", "t > a"},
      {"box", {{"b", "5"}}, PrintEnd::kInputError, "a", "t > b"},
      {"plate", {{"t", "300"}}, PrintEnd::kInputError, "a", "t > a"},
      {"pipe", {{"n", "0"}}, PrintEnd::kErrorBox, "", "a count of 0 met in a division"},
      {"pipe", {}, PrintEnd::kCompleted, "", "a completed Print"},
  };
  for (const FieldCase& c : cases) {
    const testing::PagePrint p = testing::PrintPage(c.page, c.fields);
    EXPECT_EQ(p.result.end, c.end) << c.page << ": " << c.why;
    EXPECT_EQ(p.result.field, c.field) << c.page << ": " << c.why;
  }
}

}  // namespace
}  // namespace kestrova
