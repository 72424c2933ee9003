/*
 * Checks what a Print of the circle page writes and draws. The default output is compared whole
 * with a stored golden file, a second test pins how writes and drawing steps interleave, and a
 * table runs the page once per set of input fields, stating how the Print ends, how many lines and
 * steps it leaves and what chosen ones contain. The table's step counts go through Steps(), which
 * leaves out the blank that StepsAtEachWrite also counts. The unnamed namespace keeps Steps()
 * local, so another test file can define its own function of that name.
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

TEST(ReinforceCircle, DefaultListingMatchesGoldenFile) {
  const auto p = PrintPage("circle");
  // ASSERT stops the test here if the Print did not complete, so a failed run reports its end
  // state instead of a long text difference against the golden file.
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.text, ReadTestData("circle_default.txt"));
}

TEST(ReinforceCircle, PenIsSetBeforeTheHeaderAndEachDotFollowsItsLines) {
  // The extra 1 is the blank recorded before the pen steps, so the header is written at 1 + 2 = 3
  // steps, with colour and width already recorded.
  std::vector<std::size_t> expected = {1 + Steps(0)};
  // A bar's two lines go out in one write, which sees the dots of the earlier bars but not its
  // own: bar 0 at 3 steps, bar 1 at 4, bar 19 at 22. Drawing a dot ahead of its lines would raise
  // each of these by one. The 20 is the page's default bar count and has to change with it.
  for (std::size_t i = 0; i < 20; ++i) expected.push_back(1 + Steps(i));
  // The closing entry is taken with all 20 dots recorded, 1 + 2 + 20 = 23, which makes 22 entries
  // in all.
  expected.push_back(1 + Steps(20));
  EXPECT_EQ(StepsAtEachWrite("circle", {}), expected);
}

// Expected coordinates follow from bar i lying at angle 2πi/n on a circle of radius D/2 around
// (c1, c2). With D = 200 and n = 20, bar 1 is at 18 degrees: 100·cos 18° = 95.105652 and 100·sin
// 18° = 30.901699. Each bar adds two lines to the two header lines, so 20 bars give 42. Negative
// indexes count back from the end, -1 being the last line or step.
class ReinforceCircleCases : public ::testing::TestWithParam<PageCase> {};

// Dots lie on a fixed circle of radius 100 about (110, 125), whatever D, c1 and c2 are. Bar 1 of
// 20 falls at (205.1, 155.9), rounded to (205, 156), and two units each way give the box 207 158
// 203 154. Screen y grows downwards, hence the clockwise run.
TEST_P(ReinforceCircleCases, LeavesTheseLinesAndSteps) { ExpectPageCase("circle", GetParam()); }

// Line 3 + 2·i is the data line of bar i; step 2 + i is its dot.
const PageCase kCircleCases[] = {
    // Bar 0 sits on axis 1 itself: no half step as on the pipe page. The dots
    // run clockwise on the screen, each box lower right corner first.
    {.name = "Defaults",
     .line_count = 42,
     .lines = {{0, "*Transverse Shear"},
               {1, "1e+10,1e+10"},
               {2, "*rebar,element=beam,material=iSteel01,name=rebar-001"},
               {3, "_PickedSet2,314.2,100.000000,0.000000"},
               {5, "_PickedSet2,314.2,95.105652,30.901699"},
               {13, "_PickedSet2,314.2,0.000000,100.000000"},
               {23, "_PickedSet2,314.2,-100.000000,0.000000"},
               {-2, "*rebar,element=beam,material=iSteel01,name=rebar-020"},
               {-1, "_PickedSet2,314.2,95.105652,-30.901699"}},
     .op_count = Steps(20),
     .ops = {{0, "color 0000FF"},
             {1, "width 5"},
             {2, "ellipse 212 127 208 123"},
             {3, "ellipse 207 158 203 154"},
             {7, "ellipse 112 227 108 223"},
             {12, "ellipse 12 127 8 123"},
             {17, "ellipse 112 27 108 23"},
             {21, "ellipse 207 96 203 92"}}},
    {.name = "FourBarsShiftedBase",
     .fields = {{"n", "4"}, {"c1", "10"}, {"c2", "5"}},
     .line_count = 10,
     .lines = {{3, "_PickedSet2,314.2,110.000000,5.000000"},
               {5, "_PickedSet2,314.2,10.000000,105.000000"},
               {7, "_PickedSet2,314.2,-90.000000,5.000000"},
               {9, "_PickedSet2,314.2,10.000000,-95.000000"}},
     .op_count = Steps(4),
     .ops = {{2, "ellipse 212 127 208 123"},
             {3, "ellipse 112 227 108 223"},
             {4, "ellipse 12 127 8 123"},
             {5, "ellipse 112 27 108 23"}}},
    {.name = "OneBar",
     .fields = {{"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,314.2,100.000000,0.000000"}},
     .op_count = Steps(1),
     .ops = {{2, "ellipse 212 127 208 123"}}},
    // sin of the double nearest π leaves about 1e-14 in coordinate 2.
    {.name = "TwoBars",
     .fields = {{"n", "2"}},
     .line_count = 6,
     .lines = {{3, "_PickedSet2,314.2,100.000000,0.000000"},
               {5, "_PickedSet2,314.2,-100.000000,0.000000"}},
     .op_count = Steps(2),
     .ops = {{2, "ellipse 212 127 208 123"}, {3, "ellipse 12 127 8 123"}}},
    {.name = "CountZeroDividesByZero",
     .fields = {{"n", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point division by zero."},
    {.name = "NegativeCountWritesHeaderOnly",
     .fields = {{"n", "-3"}},
     .line_count = 2,
     .lines = {{0, "*Transverse Shear"}, {1, "1e+10,1e+10"}},
     .op_count = Steps(0)},
    {.name = "ZeroDiameterPutsEveryBarAtTheBase",
     .fields = {{"D", "0"}, {"n", "4"}},
     .line_count = 10,
     .lines = {{3, "_PickedSet2,314.2,0.000000,0.000000"},
               {5, "_PickedSet2,314.2,0.000000,0.000000"},
               {7, "_PickedSet2,314.2,0.000000,0.000000"},
               {9, "_PickedSet2,314.2,0.000000,0.000000"}},
     .op_count = Steps(4),
     .ops = {{2, "ellipse 212 127 208 123"}, {3, "ellipse 112 227 108 223"}}},
    {.name = "NegativeDiameterMirrorsThroughTheBase",
     .fields = {{"D", "-200"}, {"n", "4"}},
     .line_count = 10,
     .lines = {{3, "_PickedSet2,314.2,-100.000000,0.000000"},
               {5, "_PickedSet2,314.2,0.000000,-100.000000"},
               {7, "_PickedSet2,314.2,100.000000,0.000000"},
               {9, "_PickedSet2,314.2,0.000000,100.000000"}},
     .op_count = Steps(4),
     .ops = {{2, "ellipse 212 127 208 123"}, {3, "ellipse 112 227 108 223"}}},
    {.name = "ZeroArea",
     .fields = {{"A", "0"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,0,100.000000,0.000000"}},
     .op_count = Steps(1)},
    {.name = "NegativeArea",
     .fields = {{"A", "-12.5"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,-12.5,100.000000,0.000000"}},
     .op_count = Steps(1)},
    {.name = "TinyAreaInScientificForm",
     .fields = {{"A", "0.00005"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,5E-5,100.000000,0.000000"}},
     .op_count = Steps(1)},
    {.name = "ShiftedBaseMovesBarsNotFigure",
     .fields = {{"c1", "1000"}, {"c2", "-50"}},
     .line_count = 42,
     .lines = {{3, "_PickedSet2,314.2,1100.000000,-50.000000"},
               {13, "_PickedSet2,314.2,1000.000000,50.000000"},
               {23, "_PickedSet2,314.2,900.000000,-50.000000"}},
     .op_count = Steps(20),
     .ops = {{2, "ellipse 212 127 208 123"}, {7, "ellipse 112 227 108 223"}}},
    {.name = "StartNumberWrapsAt32Bits",
     .fields = {{"start", "2147483647"}, {"n", "2"}},
     .line_count = 6,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-2147483647"},
               {4, "*rebar,element=beam,material=iSteel01,name=rebar--2147483648"}},
     .op_count = Steps(2)},
    {.name = "CommaSeparatorStillWritesPoints",
     .fields = {{"A", "314,2"}, {"c1", "0,5"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{3, "_PickedSet2,314.2,100.500000,0.000000"}},
     .op_count = Steps(1),
     .options = WithDecimalSeparator(",")},
    // Conversion errors: nothing written or drawn, later fields not read.
    {.name = "BadDiameter",
     .fields = {{"D", "x"}, {"n", "y"}},
     .end = PrintEnd::kErrorBox,
     .message = "'x' is not a valid floating point value."},
    {.name = "EmptyArea",
     .fields = {{"A", ""}},
     .end = PrintEnd::kErrorBox,
     .message = "'' is not a valid floating point value."},
    {.name = "RealCount",
     .fields = {{"n", "20.0"}},
     .end = PrintEnd::kErrorBox,
     .message = "'20.0' is not a valid integer value."},
    {.name = "BadCoordinate1",
     .fields = {{"c1", "1e5000"}},
     .end = PrintEnd::kErrorBox,
     .message = "'1e5000' is not a valid floating point value."},
    {.name = "BadCoordinate2",
     .fields = {{"c2", "0x10"}, {"start", "z"}},
     .end = PrintEnd::kErrorBox,
     .message = "'0x10' is not a valid floating point value."},
    {.name = "BadStartNumber",
     .fields = {{"start", "$"}},
     .end = PrintEnd::kErrorBox,
     .message = "'$' is not a valid integer value."},
    {.name = "DiameterBeyondDoubleRange",
     .fields = {{"D", "1e400"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow."},
    // Bar 2's coordinate 1 is -2.55e308: bars 0 and 1 and their dots stay.
    {.name = "CoordinateOverflowLeavesEarlierBars",
     .fields = {{"D", "1.7e308"}, {"c1", "-1.7e308"}, {"n", "4"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow.",
     .line_count = 6,
     .lines = {{4, "*rebar,element=beam,material=iSteel01,name=rebar-002"}},
     .op_count = Steps(2),
     .ops = {{-1, "ellipse 112 227 108 223"}}},
    {.name = "FiberLimitStopsBeforeDrawing",
     .end = PrintEnd::kErrorBox,
     .message = "Too many fibers: at most 19 per Print.",
     .options = WithFiberLimit(19)},
    {.name = "FiberLimitAllowsExactCount",
     .line_count = 42,
     .op_count = Steps(20),
     .options = WithFiberLimit(20)},
};

// A count of 0 ends in the division error, while a negative count just writes the header, so the
// two need separate cases. The fiber limit is inclusive: 20 bars pass at 20 and fail at 19.
// PageCaseName() supplies the test suffixes, which gtest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ReinforceCircle, ReinforceCircleCases, ::testing::ValuesIn(kCircleCases),
                         PageCaseName());

}  // namespace
}  // namespace kestrova
