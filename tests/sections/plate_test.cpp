/*
 * Checks the listing, the figure and the failures of the plate page, whose fibers lie in a row
 * along the width a and turn with theta about the base point. Three tests spell out the default
 * case: its listing, its figure and the order of writes and steps. Other inputs are rows of one
 * table, which the parameterized test passes to ExpectPageCase. The outline has a fixed size in
 * pixels, so a, t, c1 and c2 alter the lines but not the figure, while theta and n alter both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/page_input.h"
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

// Outline: colour, width 5, moveto and four linetos; then 3 steps per mark.
constexpr std::size_t kOutlineSteps = 7;
// Steps(10) = 37 for the default count, the blank not included. Mark i has its width at 7 + 3i,
// its moveto at 8 + 3i and its lineto at 9 + 3i, which is where the step indices 8, 11, 14 and 17
// in the table come from.
std::size_t Steps(std::size_t marks) { return kOutlineSteps + 3 * marks; }

TEST(Plate, DefaultListingMatchesGoldenFile) {
  const auto p = PrintPage("plate");
  // A failed Print is reported here as such and not as a long difference against the golden text.
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.text, ReadTestData("plate_default.txt"));
}

TEST(Plate, DefaultFigureIsOutlineThenOneMarkPerStripStart) {
  // The outline is 200 by 30 pixels about (110, 125). It starts at a corner of the edge where
  // fiber 0's strip begins, and the fourth lineto returns to that corner to close it.
  std::vector<std::string> expected = {"color 0000FF",   "width 5",        "moveto 10 140",
                                       "lineto 210 140", "lineto 210 110", "lineto 10 110",
                                       "lineto 10 140"};
  // Mark i stands at 10 + 20·i; the far end edge has no mark of its own.
  for (int i = 0; i < 10; ++i) {
    const std::string x = std::to_string(10 + 20 * i);
    expected.push_back("width 2");
    // The mark crosses the full height of the outline, from y = 140 to y = 110, at the start of
    // the strip and not at the fiber in its middle.
    expected.push_back("moveto " + x + " 140");
    expected.push_back("lineto " + x + " 110");
  }
  EXPECT_EQ(PrintPage("plate").ops, expected);
}

TEST(Plate, OutlineComesBeforeTheHeaderAndEachMarkAfterItsLines) {
  // Writes: header, then 10 fibers; the counts include the blank.
  std::vector<std::size_t> expected = {1 + Steps(0)};
  // At fiber i's write there are i marks, so the counts run 8, 11, 14 and on to 35, after an 8 for
  // the header. A mark drawn before its fiber's lines would raise them by 3.
  for (std::size_t i = 0; i < 10; ++i) expected.push_back(1 + Steps(i));
  // The closing count after the last mark, 1 + 7 + 30 = 38, shows that the tenth fiber is marked
  // too.
  expected.push_back(1 + Steps(10));
  EXPECT_EQ(StepsAtEachWrite("plate", {}), expected);
}

// Holds no state; TEST_P needs a fixture type that binds the PageCase parameter. A row runs as a
// test of its own, so a failing row does not keep the others from being checked.
class PlateCases : public ::testing::TestWithParam<PageCase> {};

// The failure rows fix an order: fields are read up to the first bad one, then t is checked
// against a, then the area is divided by n, all before anything is drawn. So t = 300 with a bad
// start number shows the conversion message, not the input error. An error among the fibers comes
// after output has begun and leaves it in place.
TEST_P(PlateCases, LeavesTheseLinesAndSteps) { ExpectPageCase("plate", GetParam()); }

// Negative indices count from the end. n fibers give 2 + 2n lines, with fiber i's data at 3 + 2i.
// Fiber i lies at s = a * ((i + 0.5) / n - 0.5) along the width and is written as c1 + s * cos
// theta, c2 + s * sin theta: for theta = 30, s = -90 gives -77.942286 and -45. The area is a * t /
// n = 200 * 10 / 10 = 200. The dimension check rejects t > a on signed values, so t = a passes,
// and so does t = -20 with a = -10.
const PageCase kPlateCases[] = {
    {.name = "Defaults",
     .line_count = 22,
     .lines = {{0, "*Transverse Shear"},
               {1, "1e+10,1e+10"},
               {2, "*rebar,element=beam,material=iSteel01,name=rebar-001"},
               {3, "_PickedSet2,200,-90.000000,0.000000"},
               {5, "_PickedSet2,200,-70.000000,0.000000"},
               {11, "_PickedSet2,200,-10.000000,0.000000"},
               {13, "_PickedSet2,200,10.000000,0.000000"},
               {-2, "*rebar,element=beam,material=iSteel01,name=rebar-010"},
               {-1, "_PickedSet2,200,90.000000,0.000000"}},
     .op_count = Steps(10)},
    // A positive θ turns fibers and figure counter-clockwise alike.
    {.name = "Theta30",
     .fields = {{"theta", "30"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,200,-77.942286,-45.000000"},
               {5, "_PickedSet2,200,-60.621778,-35.000000"},
               {-1, "_PickedSet2,200,77.942286,45.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "moveto 31 188"},
             {3, "lineto 204 88"},
             {4, "lineto 189 62"},
             {5, "lineto 16 162"},
             {6, "lineto 31 188"},
             {8, "moveto 31 188"},
             {9, "lineto 16 162"},
             {-2, "moveto 187 98"},
             {-1, "lineto 172 72"}}},
    {.name = "Theta30FourFibersShiftedBase",
     .fields = {{"theta", "30"}, {"n", "4"}, {"c1", "50"}, {"c2", "-20"}},
     .line_count = 10,
     .lines = {{3, "_PickedSet2,500,-14.951905,-57.500000"},
               {5, "_PickedSet2,500,28.349365,-32.500000"},
               {7, "_PickedSet2,500,71.650635,-7.500000"},
               {9, "_PickedSet2,500,114.951905,17.500000"}},
     .op_count = Steps(4),
     .ops = {{2, "moveto 31 188"},
             {6, "lineto 31 188"},
             {8, "moveto 31 188"},
             {9, "lineto 16 162"},
             {11, "moveto 74 163"},
             {12, "lineto 59 137"},
             {14, "moveto 118 138"},
             {15, "lineto 102 112"},
             {17, "moveto 161 113"},
             {18, "lineto 146 87"}}},
    // cos θr is a few 1e-17, so fibers 0 to 4 get a tiny negative coordinate 1:
    // it must still be written without a minus sign.
    {.name = "Theta90",
     .fields = {{"theta", "90"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,200,0.000000,-90.000000"},
               {5, "_PickedSet2,200,0.000000,-70.000000"},
               {7, "_PickedSet2,200,0.000000,-50.000000"},
               {9, "_PickedSet2,200,0.000000,-30.000000"},
               {11, "_PickedSet2,200,0.000000,-10.000000"},
               {13, "_PickedSet2,200,0.000000,10.000000"},
               {-1, "_PickedSet2,200,0.000000,90.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "moveto 125 225"},
             {3, "lineto 125 25"},
             {4, "lineto 95 25"},
             {5, "lineto 95 225"},
             {6, "lineto 125 225"},
             {8, "moveto 125 225"},
             {9, "lineto 95 225"}}},
    // A negative θ turns clockwise: the θ = 30 figure mirrored about y = 125.
    {.name = "ThetaMinus30",
     .fields = {{"theta", "-30"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,200,-77.942286,45.000000"},
               {-1, "_PickedSet2,200,77.942286,-45.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "moveto 16 88"},
             {3, "lineto 189 188"},
             {4, "lineto 204 162"},
             {5, "lineto 31 62"},
             {6, "lineto 16 88"},
             {8, "moveto 16 88"},
             {9, "lineto 31 62"}}},
    // θ = 180 reverses the fibers along axis 1; sin θr leaves remainders of
    // about 1e-14 in coordinate 2, below the sixth decimal.
    {.name = "Theta180",
     .fields = {{"theta", "180"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,200,90.000000,0.000000"},
               {-1, "_PickedSet2,200,-90.000000,0.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "moveto 210 110"},
             {3, "lineto 10 110"},
             {4, "lineto 10 140"},
             {5, "lineto 210 140"},
             {8, "moveto 210 110"},
             {9, "lineto 210 140"}}},
    {.name = "OneFiberAtTheBasePoint",
     .fields = {{"n", "1"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-001"},
               {3, "_PickedSet2,2000,0.000000,0.000000"}},
     .op_count = Steps(1),
     .ops = {{7, "width 2"}, {8, "moveto 10 140"}, {9, "lineto 10 110"}}},
    {.name = "TwoFibers",
     .fields = {{"n", "2"}},
     .line_count = 6,
     .lines = {{3, "_PickedSet2,1000,-50.000000,0.000000"},
               {5, "_PickedSet2,1000,50.000000,0.000000"}},
     .op_count = Steps(2),
     .ops = {{8, "moveto 10 140"}, {11, "moveto 110 140"}, {12, "lineto 110 110"}}},
    {.name = "NegativeCountWritesHeaderAndOutlineOnly",
     .fields = {{"n", "-3"}},
     .line_count = 2,
     .lines = {{0, "*Transverse Shear"}, {1, "1e+10,1e+10"}},
     .op_count = Steps(0),
     .ops = {{-1, "lineto 10 140"}}},
    {.name = "CountZeroDividesByZero",
     .fields = {{"n", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point division by zero."},
    {.name = "CountZeroWithZeroAreaIsInvalid",
     .fields = {{"n", "0"}, {"t", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = "Invalid floating point operation."},
    {.name = "ThicknessEqualToWidthPasses",
     .fields = {{"t", "200"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,4000,-90.000000,0.000000"}},
     .op_count = Steps(10)},
    {.name = "ThicknessOverWidthShowsInputError",
     .fields = {{"t", "200.5"}},
     .end = PrintEnd::kInputError,
     .message = kInputErrorText},
    // Every field is read before the check, so a bad start number wins.
    {.name = "FieldsAreReadBeforeTheCheck",
     .fields = {{"t", "300"}, {"start", "x"}},
     .end = PrintEnd::kErrorBox,
     .message = "'x' is not a valid integer value."},
    {.name = "ZeroDimensions",
     .fields = {{"a", "0"}, {"t", "0"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,0,0.000000,0.000000"}, {-1, "_PickedSet2,0,0.000000,0.000000"}},
     .op_count = Steps(10)},
    // t = -20 is not greater than a = -10; the negative width runs the
    // fibers the other way.
    {.name = "NegativeDimensions",
     .fields = {{"a", "-10"}, {"t", "-20"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,20,4.500000,0.000000"}, {-1, "_PickedSet2,20,-4.500000,0.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "moveto 10 140"}}},
    {.name = "NegativeThicknessGivesNegativeArea",
     .fields = {{"a", "10"}, {"t", "-5"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,-5,-4.500000,0.000000"}},
     .op_count = Steps(10)},
    {.name = "ShiftedBaseMovesFibersNotFigure",
     .fields = {{"c1", "1000"}, {"c2", "-50"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,200,910.000000,-50.000000"},
               {-1, "_PickedSet2,200,1090.000000,-50.000000"}},
     .op_count = Steps(10),
     .ops = {{2, "moveto 10 140"}, {-1, "lineto 190 110"}}},
    {.name = "StartNumberRunsOn",
     .fields = {{"start", "998"}, {"n", "3"}},
     .line_count = 8,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-998"},
               {4, "*rebar,element=beam,material=iSteel01,name=rebar-999"},
               {6, "*rebar,element=beam,material=iSteel01,name=rebar-1000"}},
     .op_count = Steps(3)},
    {.name = "CommonFieldsReachTheLines",
     .fields = {{"element", "Plate-1"}, {"material", "S355, hot"}, {"n", "1"}},
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=S355, hot,name=rebar-001"},
               {3, "Plate-1,2000,0.000000,0.000000"}},
     .op_count = Steps(1)},
    {.name = "CommaSeparatorStillWritesPoints",
     .fields = {{"theta", "30,0"}, {"c1", "0,5"}},
     .line_count = 22,
     .lines = {{3, "_PickedSet2,200,-77.442286,-45.000000"}},
     .op_count = Steps(10),
     .options = WithDecimalSeparator(",")},
    // Conversion errors: nothing written or drawn, later fields not read.
    {.name = "BadWidth",
     .fields = {{"a", "x"}, {"n", "y"}},
     .end = PrintEnd::kErrorBox,
     .message = "'x' is not a valid floating point value."},
    {.name = "EmptyThickness",
     .fields = {{"t", ""}},
     .end = PrintEnd::kErrorBox,
     .message = "'' is not a valid floating point value."},
    {.name = "RealCount",
     .fields = {{"n", "2.5"}},
     .end = PrintEnd::kErrorBox,
     .message = "'2.5' is not a valid integer value."},
    {.name = "BadCoordinate1",
     .fields = {{"c1", "1,5"}, {"theta", "z"}},
     .end = PrintEnd::kErrorBox,
     .message = "'1,5' is not a valid floating point value."},
    {.name = "BadCoordinate2",
     .fields = {{"c2", "--3"}},
     .end = PrintEnd::kErrorBox,
     .message = "'--3' is not a valid floating point value."},
    {.name = "BadRotation",
     .fields = {{"theta", "30deg"}, {"start", "q"}},
     .end = PrintEnd::kErrorBox,
     .message = "'30deg' is not a valid floating point value."},
    {.name = "BadStartNumber",
     .fields = {{"start", "1 "}},
     .end = PrintEnd::kErrorBox,
     .message = "'1 ' is not a valid integer value."},
    {.name = "AreaOverflowsBeforeOutput",
     .fields = {{"a", "1e200"}, {"t", "1e200"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow."},
    // Fiber 1's coordinate 1 is 1.95e308: fiber 0 and its mark stay.
    {.name = "CoordinateOverflowLeavesEarlierFibers",
     .fields = {{"a", "1e308"}, {"t", "1"}, {"n", "2"}, {"c1", "1.7e308"}},
     .end = PrintEnd::kErrorBox,
     .message = "Floating point overflow.",
     .line_count = 4,
     .lines = {{2, "*rebar,element=beam,material=iSteel01,name=rebar-001"}},
     .op_count = Steps(1)},
    {.name = "FiberLimitStopsBeforeDrawing",
     .end = PrintEnd::kErrorBox,
     .message = "Too many fibers: at most 5 per Print.",
     .options = WithFiberLimit(5)},
    {.name = "FiberLimitAllowsExactCount",
     .line_count = 22,
     .op_count = Steps(10),
     .options = WithFiberLimit(10)},
};

// Two rows traced. In Theta30 the corner 100 left of and 15 below the centre lands at x = 110 -
// 86.6 + 7.5 = 30.9 and y = 125 + 50 + 13.0 = 188.0, hence moveto 31 188; y grows downward in the
// figure, so the sine terms there have the opposite sign to the fibers'. In
// CoordinateOverflowLeavesEarlierFibers, fiber 0 stands at 1.7e308 - 0.25e308 = 1.45e308 and is
// kept, while fiber 1 passes the largest double, about 1.8e308; 2 + 2 lines and 7 + 3 steps
// remain.
INSTANTIATE_TEST_SUITE_P(Plate, PlateCases, ::testing::ValuesIn(kPlateCases), PageCaseName());

}  // namespace
}  // namespace kestrova
