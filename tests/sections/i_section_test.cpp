/*
 * Checks the listing and the figure that the i-section page leaves for given field texts. Single
 * tests cover the golden listing, the default figure, the interleaving of writes with drawing, and
 * a second Print into the same sink and figure. The tables of PageCase rows share one
 * parameterized test that hands its row to ExpectPageCase. A completed Print is expected to draw
 * the three plates, write the header, then write each fiber's two lines and draw its mark, taking
 * the top flange, the bottom flange and the web in turn.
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

// Plates: colour, width 5, three rectangles, width 2; then 2 steps per mark.
constexpr std::size_t kPlateSteps = 6;
// Steps on the figure after `marks` complete marks, not counting the blank: 6 with the plates
// alone, 66 for the default 10 + 10 + 10 fibers. A change to the steps per mark has to be made
// here and in MarkStep together.
constexpr std::size_t Steps(std::size_t marks) { return kPlateSteps + 2 * marks; }
// Index of the first step of fiber k's mark among the --ops lines.
constexpr int MarkStep(int k) { return static_cast<int>(kPlateSteps) + 2 * k; }

TEST(ISection, DefaultListingMatchesGoldenFile) {
  const std::string golden = ReadTestData("i_section_default.txt");
  // Without this an empty golden text would equal an empty listing, and the test would pass with
  // nothing compared.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(PrintPage("i-section").text, golden);
  // The user's "," separator changes nothing in the listing.
  EXPECT_EQ(PrintPage("i-section", {}, WithDecimalSeparator(",")).text, golden);
}

// With lengths of 300 and thicknesses of 10 throughout, the plates are 200 pixels long and 15
// thick. The flanges span x = 10 to 210 about the middle 110, the web y = 33 to 233 about 133. The
// web's edges at 110 - 7.5 and 110 + 7.5 lie exactly halfway between pixels, so they also pin down
// the rounding.
TEST(ISection, DefaultFigureIsThreePlatesThenMarks) {
  std::vector<std::string> expected = {"color 0000FF", "width 5", "rectangle 10 18 210 33",
                                       "rectangle 10 233 210 248",
                                       // 102.5 and 117.5 go to the even neighbours.
                                       "rectangle 102 33 118 233", "width 2"};
  // A mark stands at the start of its strip, not at the fiber in the strip's middle: ten strips of
  // 20 pixels give x = 10, 30 and so on to 190, and the far edge at 210 gets none.
  for (int i = 0; i < 10; ++i) {  // top flange, from its left end
    expected.push_back("moveto " + std::to_string(10 + 20 * i) + " 18");
    expected.push_back("lineto " + std::to_string(10 + 20 * i) + " 33");
  }
  for (int i = 0; i < 10; ++i) {  // bottom flange, from its left end
    expected.push_back("moveto " + std::to_string(10 + 20 * i) + " 233");
    expected.push_back("lineto " + std::to_string(10 + 20 * i) + " 248");
  }
  // The web's strips run along y, so its marks are horizontal and end on the rounded edges 102 and
  // 118.
  for (int i = 0; i < 10; ++i) {  // web, from its top end down
    expected.push_back("moveto 102 " + std::to_string(33 + 20 * i));
    expected.push_back("lineto 118 " + std::to_string(33 + 20 * i));
  }
  EXPECT_EQ(PrintPage("i-section").ops, expected);
}

TEST(ISection, PlatesComeBeforeTheHeaderAndEachMarkAfterItsLines) {
  // Writes: the header, then 6 fibers; the counts include the blank.
  std::vector<std::size_t> expected = {1 + Steps(0)};
  // Fiber k's lines are written while only k marks stand, hence Steps(k). For 1 + 2 + 3 fibers the
  // counts are 7 for the header, then 7, 9, 11, 13, 15, 17; the header and fiber 0 share 7 because
  // nothing is drawn between them.
  for (std::size_t k = 0; k < 6; ++k) expected.push_back(1 + Steps(k));
  // The count after the final mark, 1 + 6 + 12 = 19; without it a missing mark for the last fiber
  // would go unnoticed.
  expected.push_back(1 + Steps(6));
  EXPECT_EQ(StepsAtEachWrite("i-section", {{"n1", "1"}, {"n2", "2"}, {"n3", "3"}}), expected);
}

// RunPrint is called directly because both Prints must share one sink and one figure. The first
// leaves 30 fibers and their marks behind; the second fails on n3 = 0 and must still have cleared
// them.
TEST(ISection, SecondPrintStartsAfresh) {
  const PageSpec& page = *FindPage("i-section");
  StringListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height);
  // The braces after the map type matter: with empty parentheses in their place this line would
  // declare a function instead of an object.
  const NamedFieldTexts defaults(std::map<std::string, std::string>{});
  ASSERT_EQ(RunPrint(page, defaults, sink, figure).end, PrintEnd::kCompleted);
  const NamedFieldTexts zero_count(std::map<std::string, std::string>{{"n3", "0"}});
  EXPECT_EQ(RunPrint(page, zero_count, sink, figure).end, PrintEnd::kErrorBox);
  EXPECT_TRUE(sink.text().empty());
  // Only the blank is left, since a zero count fails before the first plate is drawn. ASSERT stops
  // the test before steps()[0] could be read from an empty list.
  ASSERT_EQ(figure.steps().size(), 1u);
  EXPECT_EQ(figure.steps()[0].kind, FigureStepKind::kBlank);
}

// Carries no state; it lets the tables below share one test body. GoogleTest tells the
// instantiations apart by their prefix, so a new table needs a prefix not yet used with this
// suite.
class ISectionCases : public ::testing::TestWithParam<PageCase> {};

TEST_P(ISectionCases, LeavesTheseLinesAndSteps) { ExpectPageCase("i-section", GetParam()); }

// Everything in a keyword line before the fiber number, which the cases append. These strings must
// stay above the tables that use them: such objects in one source file are initialized in order of
// definition, and a table built first would read strings not yet constructed.
const std::string kKeyword = "*rebar,element=beam,material=iSteel01,name=rebar-";
const std::string kDivisionByZero = "Floating point division by zero.";
// The text for 0 / 0, where a nonzero value over 0 gives kDivisionByZero. The failure cases use
// this difference to show which division was reached first.
const std::string kInvalid = "Invalid floating point operation.";
const std::string kOverflow = "Floating point overflow.";

const PageCase kListingCases[] = {
    {.name = "DefaultsFirstAndLastOfEachPlate",
     .line_count = 62,
     .lines = {{0, "*Transverse Shear"},
               {1, "1e+10,1e+10"},
               {2, kKeyword + "001"},
               {3, "_PickedSet2,300,-135.000000,155.000000"},
               {20, kKeyword + "010"},
               {21, "_PickedSet2,300,135.000000,155.000000"},
               {22, kKeyword + "011"},
               {23, "_PickedSet2,300,-135.000000,-155.000000"},
               {40, kKeyword + "020"},
               {41, "_PickedSet2,300,135.000000,-155.000000"},
               {42, kKeyword + "021"},
               {43, "_PickedSet2,300,0.000000,-135.000000"},
               {-2, kKeyword + "030"},
               {-1, "_PickedSet2,300,0.000000,135.000000"}},
     .op_count = Steps(30)},
    // Lengths scale to b2 and h against h = 400; thicknesses against t2 = 20.
    {.name = "UnequalFlanges",
     .fields =
         {{"b1", "200"}, {"b2", "300"}, {"h", "400"}, {"t1", "10"}, {"t2", "20"}, {"t3", "8"}},
     .line_count = 62,
     .lines = {{3, "_PickedSet2,200,-90.000000,205.000000"},
               {21, "_PickedSet2,200,90.000000,205.000000"},
               {23, "_PickedSet2,600,-135.000000,-210.000000"},
               {43, "_PickedSet2,320,0.000000,-180.000000"},
               {-1, "_PickedSet2,320,0.000000,180.000000"}},
     .op_count = Steps(30),
     .ops = {{2, "rectangle 60 26 160 33"},  // 25.5 rounds to 26
             {3, "rectangle 35 233 185 248"},
             {4, "rectangle 107 33 113 233"},
             {5, "width 2"},
             {MarkStep(0), "moveto 60 26"},
             {MarkStep(0) + 1, "lineto 60 33"},
             {MarkStep(9), "moveto 150 26"},
             {MarkStep(10), "moveto 35 233"},  // inside the drawn bottom flange
             {MarkStep(11), "moveto 50 233"},
             {MarkStep(12), "moveto 65 233"},
             {MarkStep(19), "moveto 170 233"},
             {MarkStep(19) + 1, "lineto 170 248"},
             {MarkStep(20), "moveto 107 33"},
             {MarkStep(20) + 1, "lineto 113 33"},
             {-2, "moveto 107 213"},
             {-1, "lineto 113 213"}}},
    {.name = "BasePointMovesFibersNotFigure",
     .fields = {{"c1", "1000"}, {"c2", "-50"}},
     .line_count = 62,
     .lines = {{3, "_PickedSet2,300,865.000000,105.000000"},
               {23, "_PickedSet2,300,865.000000,-205.000000"},
               {-1, "_PickedSet2,300,1000.000000,85.000000"}},
     .op_count = Steps(30),
     .ops = {{2, "rectangle 10 18 210 33"}, {MarkStep(0), "moveto 10 18"}}},
    // i/n and 0.5/n are separate divisions; marks at thirds of 200 pixels.
    {.name = "ThreeFibersPerPlate",
     .fields = {{"n1", "3"}, {"n2", "3"}, {"n3", "3"}},
     .line_count = 20,
     .lines = {{3, "_PickedSet2,1000,-100.000000,155.000000"},
               {5, "_PickedSet2,1000,0.000000,155.000000"},
               {7, "_PickedSet2,1000,100.000000,155.000000"},
               {15, "_PickedSet2,1000,0.000000,-100.000000"},
               {-1, "_PickedSet2,1000,0.000000,100.000000"}},
     .op_count = Steps(9),
     .ops = {{MarkStep(1), "moveto 77 18"},      // 76.67
             {MarkStep(2), "moveto 143 18"},     // 143.33
             {MarkStep(7), "moveto 102 100"},    // 99.67
             {MarkStep(8), "moveto 102 166"}}},  // 166.33
    // No dimension check: a flange thicker than it is wide is drawn and listed.
    {.name = "NoDimensionCheck",
     .fields = {{"b1", "5"}, {"t1", "50"}},
     .line_count = 62,
     .lines = {{3, "_PickedSet2,25,-2.250000,175.000000"}},
     .op_count = Steps(30),
     .ops = {{2, "rectangle 108 18 112 33"},     // 108.33 and 111.67
             {4, "rectangle 108 33 112 233"}}},  // 108.5 and 111.5 to even
    // A negative web height turns the drawing and the web upside down.
    {.name = "NegativeWebHeight",
     .fields = {{"h", "-300"}},
     .line_count = 62,
     .lines = {{3, "_PickedSet2,300,-135.000000,-145.000000"},
               {23, "_PickedSet2,300,-135.000000,145.000000"},
               {43, "_PickedSet2,-300,0.000000,135.000000"}},
     .op_count = Steps(30),
     .ops = {{2, "rectangle 10 218 210 233"},
             {3, "rectangle 10 33 210 48"},
             {4, "rectangle 102 233 118 33"},
             {MarkStep(20), "moveto 102 233"},
             {MarkStep(21), "moveto 102 213"}}},
    {.name = "SeparatorOfTheUsersLocale",
     .fields = {{"t1", "7,5"}, {"c1", "-0,25"}},
     .line_count = 62,
     .lines = {{3, "_PickedSet2,225,-135.250000,153.750000"}},
     .op_count = Steps(30),
     .options = WithDecimalSeparator(",")},
    {.name = "TinyAreaPrintsAsZero",
     .fields = {{"t3", "0.00000001"}},
     .line_count = 62,
     .lines = {{43, "_PickedSet2,0,0.000000,-135.000000"}},
     .op_count = Steps(30),
     .ops = {{4, "rectangle 110 33 110 233"}}},
};
// UnequalFlanges traced: h = 400 is the longest and spans 200 pixels, so b1 = 200 draws 100 wide,
// from 60 to 160, and b2 = 300 draws 150 wide, from 35 to 185. t2 = 20 is the thickest at 15
// pixels, so t1 = 10 gives 7.5 and a top edge of 33 - 7.5 = 25.5. The bottom strips are 150 / 10 =
// 15 pixels, which puts marks at 35, 50 and 65.
INSTANTIATE_TEST_SUITE_P(Listings, ISectionCases, ::testing::ValuesIn(kListingCases),
                         PageCaseName());

// One scale for b1, b2, h and one for t1, t2, t3: the largest gets 1 and
// spans 200 (or 15) pixels; on a tie the earlier one counts as the largest.
const PageCase kScaleCases[] = {
    {.name = "LengthTieGoesToTheTopFlange",
     .fields = {{"h", "200"}},
     .line_count = 62,
     .op_count = Steps(30),
     .ops = {{2, "rectangle 10 51 210 66"},    // 66.33 - 15
             {3, "rectangle 10 200 210 215"},  // 199.67
             {4, "rectangle 102 66 118 200"},
             {MarkStep(21), "moveto 102 80"}}},  // 79.67
    {.name = "WebHeightLargest",
     .fields = {{"b1", "150"}, {"b2", "75"}, {"h", "600"}},
     .line_count = 62,
     .op_count = Steps(30),
     .ops = {{2, "rectangle 85 18 135 33"},    // 110 -+ 25
             {3, "rectangle 98 233 122 248"},  // 97.5 and 122.5 to even
             {MarkStep(1), "moveto 90 18"},
             {MarkStep(11), "moveto 100 233"}}},  // 97.5 + 2.5
    {.name = "BottomFlangeWidest",
     .fields = {{"b1", "100"}, {"b2", "400"}, {"h", "200"}},
     .line_count = 62,
     .op_count = Steps(30),
     .ops = {{2, "rectangle 85 68 135 83"},  // sH = 0.5: 83 - 15
             {3, "rectangle 10 183 210 198"},
             {4, "rectangle 102 83 118 183"}}},
    // sT2 = 0.5: 233 + 7.5 = 240.5 rounds to even 240; the web 106.25 / 113.75.
    {.name = "TopFlangeThickest",
     .fields = {{"t1", "20"}},
     .line_count = 62,
     .lines = {{3, "_PickedSet2,600,-135.000000,160.000000"}},
     .op_count = Steps(30),
     .ops = {{2, "rectangle 10 18 210 33"},
             {3, "rectangle 10 233 210 240"},
             {4, "rectangle 106 33 114 233"}}},
    {.name = "WebThickest",
     .fields = {{"t3", "30"}},
     .line_count = 62,
     .op_count = Steps(30),
     .ops = {{2, "rectangle 10 28 210 33"},
             {3, "rectangle 10 233 210 238"},
             {4, "rectangle 102 33 118 233"}}},
};
// The web stays centred on y = 133 whatever the scale. With h = 200 against 300 its half length is
// 66.67, giving ends at 66.33 and 199.67, and the flanges extend outward from there: 199.67 + 15 =
// 214.67 becomes 215.
INSTANTIATE_TEST_SUITE_P(Scales, ISectionCases, ::testing::ValuesIn(kScaleCases), PageCaseName());

// A negative count gives its plate no lines and no marks, yet still enters the running number.
// With start = 1 and n1 = -2 the bottom flange runs from -1 to 8 and the web from 9 to 18. The
// digits after the sign are padded to three, so -1 makes the name rebar--001. Past 2147483647 the
// number continues at -2147483648.
const PageCase kNumberingCases[] = {
    // The bottom flange starts at start + n1, the web at start + n1 + n2.
    {.name = "NegativeTopCountStillShiftsTheRest",
     .fields = {{"n1", "-2"}},
     .line_count = 42,
     .lines = {{2, kKeyword + "-001"},
               {3, "_PickedSet2,300,-135.000000,-155.000000"},
               {20, kKeyword + "008"},
               {22, kKeyword + "009"},
               {-2, kKeyword + "018"}},
     .op_count = Steps(20),
     .ops = {{MarkStep(0), "moveto 10 233"}, {MarkStep(10), "moveto 102 33"}}},
    {.name = "NegativeBottomCountShiftsTheWeb",
     .fields = {{"n2", "-3"}},
     .line_count = 42,
     .lines = {{20, kKeyword + "010"}, {22, kKeyword + "008"}, {-2, kKeyword + "017"}},
     .op_count = Steps(20)},
    {.name = "NegativeWebCount",
     .fields = {{"n3", "-1"}},
     .line_count = 42,
     .lines = {{-2, kKeyword + "020"}},
     .op_count = Steps(20)},
    {.name = "NoFibersAtAll",
     .fields = {{"n1", "-1"}, {"n2", "-1"}, {"n3", "-1"}},
     .line_count = 2,
     .op_count = Steps(0),
     .ops = {{-1, "width 2"}}},
    {.name = "NumbersWrapAt32Bits",
     .fields = {{"start", "2147483647"}, {"n1", "1"}, {"n2", "1"}, {"n3", "1"}},
     .line_count = 8,
     .lines = {{2, kKeyword + "2147483647"},
               {3, "_PickedSet2,3000,0.000000,155.000000"},
               {4, kKeyword + "-2147483648"},
               {6, kKeyword + "-2147483647"},
               {7, "_PickedSet2,3000,0.000000,0.000000"}},
     .op_count = Steps(3),
     .ops = {{MarkStep(0), "moveto 10 18"},
             {MarkStep(1), "moveto 10 233"},
             {MarkStep(2), "moveto 102 33"}}},
    {.name = "NumbersPass999",
     .fields = {{"start", "998"}, {"n1", "1"}, {"n2", "1"}, {"n3", "1"}},
     .line_count = 8,
     .lines = {{2, kKeyword + "998"}, {4, kKeyword + "999"}, {6, kKeyword + "1000"}},
     .op_count = Steps(3)},
};
INSTANTIATE_TEST_SUITE_P(Numbering, ISectionCases, ::testing::ValuesIn(kNumberingCases),
                         PageCaseName());

// Several rows hold inputs that would fail in two places and expect the message of the earlier
// one. That fixes the order: read all fields, length ratios, thickness ratios, areas, then plates,
// header and fibers. Moving one of these can change the message the user sees. Note that '3OO'
// holds two letters O, not zeros.
const PageCase kFailureCases[] = {
    {.name = "FieldDoesNotConvert",
     .fields = {{"h", "3OO"}},
     .end = PrintEnd::kErrorBox,
     .message = "'3OO' is not a valid floating point value."},
    // Every field is read before anything is computed.
    {.name = "BadStartNumberBeforeZeroCount",
     .fields = {{"n1", "0"}, {"start", "1 "}},
     .end = PrintEnd::kErrorBox,
     .message = "'1 ' is not a valid integer value."},
    {.name = "AllLengthsZero",
     .fields = {{"b1", "0"}, {"b2", "0"}, {"h", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid},
    // b1 ties with h as the largest and wins: b2 / b1 comes first.
    {.name = "LargestLengthZeroTieToTopFlange",
     .fields = {{"b1", "0"}, {"b2", "-5"}, {"h", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    // b2 / b1 = 0 / 0 comes before h / b1 = -5 / 0.
    {.name = "FirstRatioDecides",
     .fields = {{"b1", "0"}, {"b2", "0"}, {"h", "-5"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid},
    {.name = "LargestLengthZeroIsTheWeb",
     .fields = {{"b1", "-1"}, {"b2", "-2"}, {"h", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    {.name = "AllThicknessesZero",
     .fields = {{"t1", "0"}, {"t2", "0"}, {"t3", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid},
    {.name = "LargestThicknessZero",
     .fields = {{"t1", "0"}, {"t2", "-1"}, {"t3", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    // Lengths are scaled before thicknesses.
    {.name = "LengthScaleBeforeThicknessScale",
     .fields = {{"b1", "0"}, {"b2", "0"}, {"h", "0"}, {"t1", "0"}, {"t2", "-1"}, {"t3", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid},
    // The scales come before the areas: b1 * t1 / n1 would be 0 / 0.
    {.name = "ScalesBeforeAreas",
     .fields = {{"b1", "0"}, {"b2", "-5"}, {"h", "0"}, {"n1", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    {.name = "ZeroTopCount",
     .fields = {{"n1", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    // A1 fails before A2 would.
    {.name = "AreasInOrder",
     .fields = {{"n1", "0"}, {"n2", "0"}, {"t2", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    {.name = "ZeroBottomCountWithZeroProduct",
     .fields = {{"n2", "0"}, {"t2", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid},
    {.name = "ZeroWebCount",
     .fields = {{"n3", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kDivisionByZero},
    {.name = "ZeroWebCountWithZeroHeight",
     .fields = {{"n3", "0"}, {"h", "0"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid},
    // The top flange's upper edge lies beyond any pixel: the pen is set, nothing drawn.
    {.name = "PixelBeyondRange",
     .fields = {{"h", "-1e308"}},
     .end = PrintEnd::kErrorBox,
     .message = kInvalid,
     .op_count = 2,
     .ops = {{0, "color 0000FF"}, {1, "width 5"}}},
    // The first bottom-flange fiber's coordinate 2 passes the double range:
    // the top flange stays listed and marked.
    {.name = "OverflowInTheBottomFlange",
     .fields = {{"b2", "1"}, {"t2", "1e308"}, {"c2", "-1.75e308"}},
     .end = PrintEnd::kErrorBox,
     .message = kOverflow,
     .line_count = 22,
     .lines = {{-2, kKeyword + "010"}},
     .op_count = Steps(10)},
    {.name = "FiberLimitBeforeAnyOutput",
     .end = PrintEnd::kErrorBox,
     .message = "Too many fibers: at most 29 per Print.",
     .options = WithFiberLimit(29)},
};
// In OverflowInTheBottomFlange, coordinate 2 is about -1.75e308 - 0.5e308 = -2.25e308, past the
// double limit near 1.8e308, while the area 1 * 1e308 / 10 still fits. The top flange is complete
// by then, which leaves 2 + 20 lines and 6 + 20 steps: an error among the fibers does not undo
// earlier output.
INSTANTIATE_TEST_SUITE_P(Failures, ISectionCases, ::testing::ValuesIn(kFailureCases),
                         PageCaseName());

}  // namespace
}  // namespace kestrova
