/*
 * Checks the row page, which places n bars at spacing d on a straight line turned by theta about a
 * base point. One test compares the default output with a golden file, one pins the order of
 * writes and drawing steps, and a table covers turned, shifted, reversed, single-bar and empty
 * rows as well as bad input. Expected lines and expected dots have to be worked out separately,
 * because the coordinates follow d, c1 and c2 while the figure does not. The overflow cases
 * separate a failure ahead of all output from one midway, after which earlier bars stay written
 * and drawn.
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

// Pen colour and width, then one dot per bar.
std::size_t Steps(std::size_t dots) { return 2 + dots; }

TEST(ReinforceRow, DefaultListingMatchesGoldenFile) {
  const auto p = PrintPage("row");
  // The text is worth comparing only after a completed Print, so any other end stops the test at
  // this line.
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.text, ReadTestData("row_default.txt"));
}

TEST(ReinforceRow, PenIsSetBeforeTheHeaderAndEachDotFollowsItsLines) {
  // The header is written at 3 steps: the blank, then the colour and the width. Setting the pen
  // after the header would make this first entry 1.
  std::vector<std::size_t> expected = {1 + Steps(0)};
  // Each bar's pair of lines is one write, made before that bar's dot is drawn. Bar 0 is therefore
  // written at 3 steps, the same as the header, bar 1 at 4 and bar 9 at 12. The limit of 10 is the
  // page's default bar count, so a new default needs a new limit here and in the closing entry.
  for (std::size_t i = 0; i < 10; ++i) expected.push_back(1 + Steps(i));
  // The closing entry includes the last bar's dot: 1 + 2 + 10 = 13.
  expected.push_back(1 + Steps(10));
  EXPECT_EQ(StepsAtEachWrite("row", {}), expected);
}

// Bar i lies at (i - (n - 1)/2)·d along the row, so the row is centred on (c1, c2). With n = 10
// and d = 20 its length is 180, bar 0 is at -90 and bar 1 at -70; an even count leaves no bar on
// the base point unless d is 0. Turning by 30 degrees puts bar 0 at -90·cos 30° = -77.942286 and
// -90·sin 30° = -45. A negative d swaps the ends, and a zero d stacks the bars on the base point,
// still with two lines each.
class ReinforceRowCases : public ::testing::TestWithParam<PageCase> {};

// With two or more bars the figure spans 200 units centred on (110, 125), whatever d is, so at
// theta 0 bar i sits 200·i/(n - 1) from the left end. For ten bars, bar 1 is at 10 + 22.2, rounded
// to 32, giving x from 30 to 34. Theta turns the figure too: at 30 degrees bar 0 lands at (110 -
// 86.6, 125 + 50), hence the box 21 173 25 177. That division has no value for n = 1, so a single
// bar needs its own cases.
TEST_P(ReinforceRowCases, LeavesTheseLinesAndSteps) { ExpectPageCase("row", GetParam()); }

// Line 3 + 2·i is the data line of bar i; step 2 + i is its dot.
const PageCase kRowCases[] = {
    {.name = "Defaults",
     .line_count = 22,
     .lines = {{0, "*Transverse Shear"},
               {1, "1e+10,1e+10"},
               {2, "*rebar,element=beam,material=iSteel01,name=rebar-001"},
               {3, "_PickedSet2,314.2,-90.000000,0.000000"},
               {5, "_PickedSet2,314.2,-70.000000,0.000000"},
               {11, "_PickedSet2,314.2,-10.000000,0.000000"},
               {13, "_PickedSet2,314.2,10.000000,0.000000"},
               {-2, "*rebar,element=beam,material=iSteel01,name=rebar-010"},
               {-1, "_PickedSet2,314.2,90.000000,0.000000"}},
     .op_count = Steps(10),
     .ops = {{0, "color 0000FF"},
             {1, "width 5"},
             {2, "ellipse 8 123 12 127"},
             {3, "ellipse 30 123 34 127"},
             {4, "ellipse 52 123 56 127"},
             {5, "ellipse 75 123 79 127"},
             {11, "ellipse 208 123 212 127"}}},
    {.name = "Theta30",
     .fields = {{"theta", "30"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,-77.942286,-45.000000"},
               {5, "_PickedSet2,314.2,-60.621778,-35.000000"},
               {-1, "_PickedSet2,314.2,77.942286,45.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "ellipse 21 173 25 177"}, {11, "ellipse 195 73 199 77"}}},
    // cos θr is a few 1e-17, so bars 0 to 4 get a tiny negative coordinate 1:
    // it must still be written without a minus sign.
    {.name = "Theta90",
     .fields = {{"theta", "90"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,0.000000,-90.000000"},
               {5, "_PickedSet2,314.2,0.000000,-70.000000"},
               {7, "_PickedSet2,314.2,0.000000,-50.000000"},
               {9, "_PickedSet2,314.2,0.000000,-30.000000"},
               {11, "_PickedSet2,314.2,0.000000,-10.000000"},
               {13, "_PickedSet2,314.2,0.000000,10.000000"},
               {-1, "_PickedSet2,314.2,0.000000,90.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "ellipse 108 223 112 227"}, {11, "ellipse 108 23 112 27"}}},
    {.name = "ThetaMinus30TurnsClockwise",
     .fields = {{"theta", "-30"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,-77.942286,45.000000"},
               {-1, "_PickedSet2,314.2,77.942286,-45.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "ellipse 21 73 25 77"}, {11, "ellipse 195 173 199 177"}}},
    {.name = "TwoBars",
     .fields = {{"n", "2"}},
     .line_count = 6,
     .lines = {{3, "_PickedSet2,314.2,-10.000000,0.000000"},
               {5, "_PickedSet2,314.2,10.000000,0.000000"}},
     .op_count = Steps(2),
     .ops = {{2, "ellipse 8 123 12 127"}, {3, "ellipse 208 123 212 127"}}},
    {.name = "TwoBarsTheta30",
     .fields = {{"n", "2"}, {"theta", "30"}},
     .line_count = 6,
     .lines = {{3, "_PickedSet2,314.2,-8.660254,-5.000000"},
               {5, "_PickedSet2,314.2,8.660254,5.000000"}},
     .op_count = Steps(2),
     .ops = {{2, "ellipse 21 173 25 177"}, {3, "ellipse 195 73 199 77"}}},
    // One bar: the row has no length, the bar sits at the base point and its
    // dot at the figure's centre; the Print ends normally.
    {.name = "OneBarDrawsItsDotAtTheCentre",
     .fields = {{"n", "1"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-001"},
               {3, "_PickedSet2,314.2,0.000000,0.000000"}},
     .op_count = Steps(1),
     .ops = {{2, "ellipse 108 123 112 127"}}},
    {.name = "OneBarTurnedAndShifted",
     .fields = {{"n", "1"}, {"theta", "30"}, {"c1", "1000"}, {"c2", "-50"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,314.2,1000.000000,-50.000000"}},
     .op_count = Steps(1),
     .ops = {{2, "ellipse 108 123 112 127"}}},
    {.name = "CountZeroWritesHeaderOnly",
     .fields = {{"n", "0"}},
     .line_count = 2,
     .lines = {{0, "*Transverse Shear"}, {1, "1e+10,1e+10"}},
     .op_count = Steps(0)},
    {.name = "NegativeCountWritesHeaderOnly",
     .fields = {{"n", "-3"}},
     .line_count = 2,
     .op_count = Steps(0)},
    {.name = "ZeroSpacingPutsEveryBarAtTheBase",
     .fields = {{"d", "0"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,0.000000,0.000000"},
               {-1, "_PickedSet2,314.2,0.000000,0.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "ellipse 8 123 12 127"}, {11, "ellipse 208 123 212 127"}}},
    {.name = "NegativeSpacingReversesTheBars",
     .fields = {{"d", "-20"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,90.000000,0.000000"},
               {-1, "_PickedSet2,314.2,-90.000000,0.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "ellipse 8 123 12 127"}, {11, "ellipse 208 123 212 127"}}},
    {.name = "ZeroArea",
     .fields = {{"A", "0"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,0,0.000000,0.000000"}},
     .op_count = Steps(1)},
    {.name = "NegativeArea",
     .fields = {{"A", "-314.2"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,-314.2,0.000000,0.000000"}},
     .op_count = Steps(1)},
    {.name = "ShiftedBaseMovesBarsNotFigure",
     .fields = {{"c1", "1000"}, {"c2", "-50"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,910.000000,-50.000000"},
               {-1, "_PickedSet2,314.2,1090.000000,-50.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "ellipse 8 123 12 127"}, {11, "ellipse 208 123 212 127"}}},
    {.name = "StartNumberWrapsAt32Bits",
     .fields = {{"start", "2147483647"}, {"n", "2"}},
     .line_count = 6,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-2147483647"},
               {4, "*rebar,element=beam,material=iSteel01,name=rebar--2147483648"}},
     .op_count = Steps(2)},
    {.name = "CommaSeparatorStillWritesPoints",
     .fields = {{"d", "20,0"}, {"A", "314,2"}, {"theta", "30,0"}, {"c1", "0,5"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,314.2,-77.442286,-45.000000"}},
     .op_count = Steps(10),
     .options = WithDecimalSeparator(",")},
    // Conversion errors: nothing written or drawn, later fields not read.
    {.name = "BadSpacing",
     .fields = {{"d", "x"}, {"n", "y"}},
     .end = PrintEnd::kErrorBox,
     .message = "'x' is not a valid floating point value."},
    {.name = "EmptyArea",
     .fields = {{"A", ""}},
     .end = PrintEnd::kErrorBox,
     .message = "'' is not a valid floating point value."},
    {.name = "RealCount",
     .fields = {{"n", "2e1"}},
     .end = PrintEnd::kErrorBox,
     .message = "'2e1' is not a valid integer value."},
    {.name = "BadCoordinate1",
     .fields = {{"c1", "1 000"}},
     .end = PrintEnd::kErrorBox,
     .message = "'1 000' is not a valid floating point value."},
    {.name = "BadCoordinate2",
     .fields = {{"c2", "1.2.3"}},
     .end = PrintEnd::kErrorBox,
     .message = "'1.2.3' is not a valid floating point value."},
    {.name = "BadRotation",
     .fields = {{"theta", "30deg"}, {"start", "q"}},
     .end = PrintEnd::kErrorBox,
     .message = "'30deg' is not a valid floating point value."},
    {.name = "BadStartNumber",
     .fields = {{"start", "2147483648"}},
     .end = PrintEnd::kErrorBox,
     .message = "'2147483648' is not a valid integer value."},
    // L = 2e308 does not fit a double: the Print stops before any output.
    {.name = "RowLengthOverflowsBeforeOutput",
     .fields = {{"d", "1e308"}, {"n", "3"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow."},
    // Bar 1's coordinate 1 is 2.2e308: bar 0 and its dot stay.
    {.name = "CoordinateOverflowLeavesEarlierBars",
     .fields = {{"d", "1e308"}, {"n", "2"}, {"c1", "1.7e308"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow.",
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-001"}},
     .op_count = Steps(1),
     .ops = {{2, "ellipse 8 123 12 127"}}},
    {.name = "FiberLimitStopsBeforeDrawing",
     .end = PrintEnd::kErrorBox,
     .message = "Too many fibers: at most 9 per Print.",
     .options = WithFiberLimit(9)},
    {.name = "FiberLimitAllowsExactCount",
     .line_count = 22,
     .op_count = Steps(10),
     .options = WithFiberLimit(10)},
};

// The two overflow cases differ in when they fail. Three bars at d = 1e308 overflow the row length
// itself, ahead of the header. Two bars have a length of 1e308, which fits, so bar 0 is written at
// 1.7e308 - 0.5e308 = 1.2e308 and the Print fails at bar 1. A start of 2147483648 is rejected as
// input, yet counting on from 2147483647 wraps to -2147483648. The paired bad fields show that d
// is converted before n, and theta before start.
INSTANTIATE_TEST_SUITE_P(ReinforceRow, ReinforceRowCases, ::testing::ValuesIn(kRowCases),
                         PageCaseName());

}  // namespace
}  // namespace kestrova
