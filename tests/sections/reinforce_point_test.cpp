/*
 * Checks the Print of a single bar on the point page: the whole default output against a golden
 * file, the order of writing and drawing, and a table of input fields with the lines, steps or
 * error message each must produce. The cases set no bar count, so a completed Print leaves four
 * lines and three steps throughout, and the table concentrates on how numbers and names are read
 * and formatted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/page_cases.h"
#include "tests/support/page_print.h"

namespace kestrova {
namespace {

using testing::ExpectPageCase;
using testing::PageCase;
using testing::PageCaseName;
using testing::PrintPage;
using testing::ReadTestData;
using testing::StepsAtEachWrite;
using testing::WithDecimalSeparator;
using testing::WithFiberLimit;

TEST(ReinforcePoint, DefaultListingMatchesGoldenFile) {
  const auto p = PrintPage("point");
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.text, ReadTestData("point_default.txt"));
}

TEST(ReinforcePoint, DotIsDrawnAfterTheLines) {
  // Header and fiber written while only the blank is recorded; then the
  // colour, the width and the dot.
  EXPECT_EQ(StepsAtEachWrite("point", {}), (std::vector<std::size_t>{1, 1, 4}));
}

// Complete step list, with a box five units each way around (110, 125). Placed bars use the same
// list because the dot ignores c1 and c2. It has to stay above kPointCases, whose initialiser
// reads it, since objects in one file are initialised in order.
const std::vector<testing::At> kDot = {
    {0, "color 0000FF"}, {1, "width 10"}, {2, "ellipse 105 120 115 130"}};

class ReinforcePointCases : public ::testing::TestWithParam<PageCase> {};

// Fields that a table entry does not name keep the page's defaults, which is why the Defaults
// entry lists none.
TEST_P(ReinforcePointCases, LeavesTheseLinesAndSteps) { ExpectPageCase("point", GetParam()); }

// The start number is a signed 32-bit value printed with its sign and at least three digits: 7
// gives 007, -5 gives -005 after the name's own hyphen, and $FFFFFFFF reads as -1. Coordinates are
// rounded to six decimals, and one that rounds to zero loses its minus: -0.0000004 prints as
// 0.000000, while -0.0000006 prints as -0.000001. The area is written without trailing zeros, and
// a 300-character element name is cut to 255. Designated initialisers must follow the order in
// which PageCase declares its members.
const PageCase kPointCases[] = {
    {.name = "Defaults",
     .line_count = 4,
     .lines = {{0, "*Transverse Shear"},
               {1, "1e+10,1e+10"},
               {2, "*rebar,element=beam,material=iSteel01,name=rebar-001"},
               {3, "_PickedSet2,20,0.000000,0.000000"}},
     .op_count = 3,
     .ops = kDot},
    {.name = "PlacedBarKeepsTheFigure",
     .fields = {{"A", "12.5"}, {"c1", "30"}, {"c2", "-40"}, {"start", "7"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-007"},
               {3, "_PickedSet2,12.5,30.000000,-40.000000"}},
     .op_count = 3,
     .ops = kDot},
    {.name = "StartZero",
     .fields = {{"start", "0"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-000"}},
     .op_count = 3},
    {.name = "NegativeStart",
     .fields = {{"start", "-5"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar--005"}},
     .op_count = 3},
    {.name = "HexStart",
     .fields = {{"start", "$FFFFFFFF"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar--001"}},
     .op_count = 3},
    {.name = "ZeroArea",
     .fields = {{"A", "0"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,0,0.000000,0.000000"}},
     .op_count = 3},
    {.name = "NegativeArea",
     .fields = {{"A", "-20"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,-20,0.000000,0.000000"}},
     .op_count = 3},
    {.name = "AreaBelowSixthDecimalIsZero",
     .fields = {{"A", "0.0000004"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,0,0.000000,0.000000"}},
     .op_count = 3},
    {.name = "TinyNegativeCoordinateHasNoSign",
     .fields = {{"c1", "-0.0000004"}, {"c2", "-0.0000006"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,20,0.000000,-0.000001"}},
     .op_count = 3},
    {.name = "EmptyNames",
     .fields = {{"element", ""}, {"material", ""}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=,name=rebar-001"}, {3, ",20,0.000000,0.000000"}},
     .op_count = 3},
    {.name = "LongElementNameIsCut",
     .fields = {{"element", std::string(300, 'e')}},
     .line_count = 4,
     .lines = {{3, std::string(255, 'e') + ",20,0.000000,0.000000"}},
     .op_count = 3},
    {.name = "CommaSeparatorStillWritesPoints",
     .fields = {{"A", "12,5"}, {"c1", "0,25"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,12.5,0.250000,0.000000"}},
     .op_count = 3,
     .options = WithDecimalSeparator(",")},
    {.name = "FiberLimitOfOneAllowsTheBar",
     .line_count = 4,
     .op_count = 3,
     .options = WithFiberLimit(1)},
    // Conversion errors: nothing written or drawn, later fields not read.
    {.name = "BadArea",
     .fields = {{"A", "x"}, {"start", "y"}},
     .end = PrintEnd::kErrorBox,
     .message = "'x' is not a valid floating point value."},
    {.name = "BadCoordinate1",
     .fields = {{"c1", ""}},
     .end = PrintEnd::kErrorBox,
     .message = "'' is not a valid floating point value."},
    {.name = "BadCoordinate2",
     .fields = {{"c2", "--3"}},
     .end = PrintEnd::kErrorBox,
     .message = "'--3' is not a valid floating point value."},
    {.name = "BadStartNumber",
     .fields = {{"start", "1.0"}},
     .end = PrintEnd::kErrorBox,
     .message = "'1.0' is not a valid integer value."},
    {.name = "AreaBeyondDoubleRange",
     .fields = {{"A", "1e400"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow."},
};

// ValuesIn takes its length from the array, so a new entry runs without further registration.
// BadArea sets two bad fields to show that A is converted before start and that the first failure
// ends the Print.
INSTANTIATE_TEST_SUITE_P(ReinforcePoint, ReinforcePointCases, ::testing::ValuesIn(kPointCases),
                         PageCaseName());

}  // namespace
}  // namespace kestrova
