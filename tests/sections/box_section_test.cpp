/*
 * Runs the box page through a Print with selected fields replaced and compares what comes out: the
 * listing's lines, the drawing steps and the way the Print ended. Fields not named keep their
 * defaults, which act as a 200 x 200 box with wall 10, ten fibers on each wall and numbers from 1.
 * The tests rely on a fixed layout: two header lines and then two lines per fiber in the listing,
 * and eight frame steps and then four steps per fiber in the figure. Positions in both are
 * computed from a fiber's index, so a change to either layout moves the expectations in many
 * tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/page_print.h"

namespace kestrova {
namespace {

using testing::PagePrint;
using testing::PrintPage;
using Fields = std::map<std::string, std::string>;

std::string ReadData(const std::string& name) {
  // Binary mode keeps the line ends as they are in the file, so the comparison with the listing is
  // byte for byte. A file that cannot be opened records a failure and gives an empty string.
  std::ifstream in(std::string(KESTROVA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The eight steps that draw the empty box: pen colour and width, the outer rectangle, the inner
// one 15 pixels further in, then two lines along the inner edges of the bottom and top walls.
// These lines run the full width up to xr - 1, so the corners belong to the top and bottom walls.
// The 15 pixels are fixed and do not follow the wall thickness t.
std::vector<std::string> Frame(int xl, int yt, int xr, int yb) {
  auto text = [](const char* op, std::initializer_list<int> values) {
    std::string s = op;
    for (int v : values) s += " " + std::to_string(v);
    return s;
  };
  return {"color 0000FF",
          "width 5",
          text("rectangle", {xl, yt, xr, yb}),
          text("rectangle", {xl + 15, yt + 15, xr - 15, yb - 15}),
          text("moveto", {xl, yb - 15}),
          text("lineto", {xr - 1, yb - 15}),
          text("moveto", {xl, yt + 15}),
          text("lineto", {xr - 1, yt + 15})};
}

// The four steps of the mark drawn after fiber k (0-based over the whole
// Print), after the eight steps of the frame.
std::vector<std::string> MarkOf(const PagePrint& p, std::size_t k) {
  const std::size_t first = 8 + 4 * k;
  // Too few steps give an empty list, so the comparison fails with a readable message instead of
  // reading past the end.
  if (p.ops.size() < first + 4) return {};
  return {p.ops.begin() + static_cast<std::ptrdiff_t>(first),
          p.ops.begin() + static_cast<std::ptrdiff_t>(first + 4)};
}

// A mark sets colour and width again before its line: the pen is 2 wide here and 5 for the frame.
std::vector<std::string> Mark(int x1, int y1, int x2, int y2) {
  return {"color 0000FF", "width 2", "moveto " + std::to_string(x1) + " " + std::to_string(y1),
          "lineto " + std::to_string(x2) + " " + std::to_string(y2)};
}

TEST(BoxSection, DefaultListingMatchesGoldenFile) {
  const std::string golden = ReadData("box_default.txt");
  ASSERT_FALSE(golden.empty());
  // The listing's numbers use "." whatever separator the user types with.
  for (const char* separator : {".", ","}) {
    SCOPED_TRACE(separator);
    PrintOptions options;
    options.decimal_separator = separator;
    const PagePrint p = PrintPage("box", {}, options);
    ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
    EXPECT_EQ(p.text, golden);
  }
}

// The walls follow each other clockwise, and each one is listed in its direction of travel: the
// top from left to right, the right wall downwards, the bottom from right to left, the left wall
// upwards. Top and bottom take the full length a, so a fiber has area 200 * 10 / 10 = 200. The
// side walls fill the clear width b - 2t = 180 between them, which gives 180 * 10 / 10 = 180 and a
// first centre at 90 - 9 = 81.
TEST(BoxSection, DefaultWallsRunClockwiseFromTheTopLeft) {
  struct Wall {
    const char* name;
    int first_fiber;
    const char* first_keyword;
    const char* first_data;
    const char* last_keyword;
    const char* last_data;
  } const walls[] = {
      {"top", 0, "name=rebar-001", "_PickedSet2,200,-90.000000,95.000000", "name=rebar-010",
       "_PickedSet2,200,90.000000,95.000000"},
      {"right", 10, "name=rebar-011", "_PickedSet2,180,95.000000,81.000000", "name=rebar-020",
       "_PickedSet2,180,95.000000,-81.000000"},
      {"bottom", 20, "name=rebar-021", "_PickedSet2,200,90.000000,-95.000000", "name=rebar-030",
       "_PickedSet2,200,-90.000000,-95.000000"},
      {"left", 30, "name=rebar-031", "_PickedSet2,180,-95.000000,-81.000000", "name=rebar-040",
       "_PickedSet2,180,-95.000000,81.000000"},
  };
  const PagePrint p = PrintPage("box");
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  ASSERT_EQ(p.lines.size(), 82u);
  EXPECT_EQ(p.lines[0], "*Transverse Shear");
  EXPECT_EQ(p.lines[1], "1e+10,1e+10");
  const std::string keyword = "*rebar,element=beam,material=iSteel01,";
  for (const Wall& w : walls) {
    SCOPED_TRACE(w.name);
    // Fiber k has its keyword line at 2 + 2k and its data line right after it. The last of a
    // wall's ten fibers is nine fibers, so 18 lines, further on.
    const std::size_t first = 2 + 2 * static_cast<std::size_t>(w.first_fiber);
    const std::size_t last = first + 2 * 9;
    EXPECT_EQ(p.lines[first], keyword + w.first_keyword);
    EXPECT_EQ(p.lines[first + 1], w.first_data);
    EXPECT_EQ(p.lines[last], keyword + w.last_keyword);
    EXPECT_EQ(p.lines[last + 1], w.last_data);
  }
}

TEST(BoxSection, DefaultFigure) {
  const PagePrint p = PrintPage("box");
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  // One blank, eight frame steps and four steps for each of the 40 marks. The ops list leaves the
  // blank out, so its index 0 is the frame's first step.
  ASSERT_EQ(p.steps.size(), 1u + 8 + 40 * 4);
  EXPECT_EQ(p.steps[0].kind, FigureStepKind::kBlank);
  EXPECT_EQ(std::vector<std::string>(p.ops.begin(), p.ops.begin() + 8), Frame(10, 25, 210, 225));

  // Marks at the start of each segment in the listing's direction.
  const int top_x[] = {10, 30, 50, 70, 90, 110, 130, 150, 170, 190};
  // Side-wall marks divide the 170 pixels between the inner edges, 200 - 2 * 15, into ten steps of
  // 17, starting at 25 + 15 = 40. Top and bottom marks divide the full 200 into steps of 20.
  const int right_y[] = {40, 57, 74, 91, 108, 125, 142, 159, 176, 193};
  const int bottom_x[] = {210, 190, 170, 150, 130, 110, 90, 70, 50, 30};
  const int left_y[] = {210, 193, 176, 159, 142, 125, 108, 91, 74, 57};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // A mark crosses its wall from the outer edge to the inner one, so it is always 15 pixels
    // long: downwards at the top, leftwards on the right wall, upwards at the bottom, rightwards
    // on the left wall.
    EXPECT_EQ(MarkOf(p, i), Mark(top_x[i], 25, top_x[i], 40));
    EXPECT_EQ(MarkOf(p, 10 + i), Mark(210, right_y[i], 195, right_y[i]));
    EXPECT_EQ(MarkOf(p, 20 + i), Mark(bottom_x[i], 225, bottom_x[i], 210));
    EXPECT_EQ(MarkOf(p, 30 + i), Mark(10, left_y[i], 25, left_y[i]));
  }
}

// Listing and figure are filled in turn, so a Print that fails at some fiber leaves both ending at
// the same fiber. Comparing the finished outputs would not show this order.
TEST(BoxSection, EachMarkFollowsItsFibersLines) {
  // Record how many figure steps exist at every write to the listing.
  class Recorder : public ListingSink {
   public:
    explicit Recorder(const CheckFigure& figure) : figure_(figure) {}
    void Clear() override {}
    void Write(std::string_view) override { counts.push_back(figure_.steps().size()); }
    std::vector<std::size_t> counts;

   private:
    // Only a reference is held, so the figure has to be created before the recorder and outlive
    // it.
    const CheckFigure& figure_;
  };
  const PageSpec& page = *FindPage("box");
  CheckFigure figure(page.figure_width, page.figure_height);
  Recorder recorder(figure);
  // Two fibers on the top and bottom walls and three on each side wall make the 10 fibers counted
  // below.
  const NamedFieldTexts texts(Fields{{"n1", "2"}, {"n2", "3"}});
  ASSERT_EQ(RunPrint(page, texts, recorder, figure).end, PrintEnd::kCompleted);
  // Header after blank + frame (9 steps); each fiber's lines before its mark.
  std::vector<std::size_t> expected = {9};
  // Before fiber k is written there are k marks of four steps: 9, 13, 17 and so on up to 45. The
  // first 9 stands for the header, so the header and each fiber's pair of lines must arrive as one
  // Write each.
  for (std::size_t k = 0; k < 10; ++k) expected.push_back(9 + 4 * k);
  EXPECT_EQ(recorder.counts, expected);
  EXPECT_EQ(figure.steps().size(), 9u + 4 * 10);
}

struct ScaleCase {
  const char* what;
  Fields fields;
  std::vector<std::string> frame;
  int fiber;  // a fiber whose mark is checked
  std::vector<std::string> mark;
};

// The longer side always takes 200 pixels and the shorter one is scaled by the ratio of the sides,
// with the box centred on (110, 125). With a = 400 and b = 200 the height is 100 pixels, so the
// frame runs from 75 to 175. The inner edges stay 15 pixels in, which is why side-wall steps are
// computed from the scaled height minus 30.
TEST(BoxSection, FigureKeepsTheProportionOfTheBox) {
  const ScaleCase cases[] = {
      {"square: a/b = 1 is not above 1", {}, Frame(10, 25, 210, 225), 1, Mark(30, 25, 30, 40)},
      {"longer along axis 1: sy = b/a",
       {{"a", "400"}},
       Frame(10, 75, 210, 175),
       11,  // right wall, second mark: 90 + 1 * (100 - 30) / 10
       Mark(210, 97, 195, 97)},
      {"longer along axis 2: sx = a/b",
       {{"b", "400"}},
       Frame(60, 25, 160, 225),
       1,  // top wall, second mark: 60 + 1 * 0.5 * 200 / 10
       Mark(70, 25, 70, 40)},
      {"82.5 and 167.5 go to the even neighbours",
       {{"n2", "4"}},
       Frame(10, 25, 210, 225),
       11,
       Mark(210, 82, 195, 82)},
      {"167.5 goes to the even neighbour 168",
       {{"n2", "4"}},
       Frame(10, 25, 210, 225),
       13,
       Mark(210, 168, 195, 168)},
      {"a third of a pixel step",
       {{"a", "300"}, {"n1", "3"}},
       Frame(10, 58, 210, 192),
       1,
       Mark(77, 58, 77, 73)},  // 10 + 200 / 3 = 76.67; sy = 2/3, YT = Round(58.33)
      {"a very thin wall is still drawn 15 pixels thick",
       {{"t", "0.00000001"}},
       Frame(10, 25, 210, 225),
       0,
       Mark(10, 25, 10, 40)},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PagePrint p = PrintPage("box", c.fields);
    ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
    ASSERT_GE(p.ops.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(p.ops.begin(), p.ops.begin() + 8), c.frame);
    EXPECT_EQ(MarkOf(p, static_cast<std::size_t>(c.fiber)), c.mark);
  }
}

TEST(BoxSection, RightWallMarksWithFourFibers) {
  // n1 stays 10, so the right wall starts at fiber 10, the bottom wall at 14 and the left wall at
  // 24.
  const PagePrint p = PrintPage("box", {{"n2", "4"}});
  // The step is 170 / 4 = 42.5, so two marks fall on halves: 82.5 goes down to 82 and 167.5 up to
  // 168, both even.
  const int right_y[] = {40, 82, 125, 168};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(MarkOf(p, 10 + i), Mark(210, right_y[i], 195, right_y[i]));
  const int left_y[] = {210, 168, 125, 82};  // 167.5 and 82.5 again
  for (int i = 0; i < 4; ++i) EXPECT_EQ(MarkOf(p, 24 + i), Mark(10, left_y[i], 25, left_y[i]));
}

struct CheckCase {
  const char* what;
  Fields fields;
  PrintEnd end;
  std::string message;
};

// A Print first converts all the fields, then refuses a wall with t > a or t > b, and only then
// divides by the counts. Cases with two bad fields fix this order by showing which message wins.
// The comparison is strict and looks at a and b alone, so t = 150 passes although twice the wall
// exceeds the box.
TEST(BoxSection, DimensionCheckComesAfterEveryField) {
  const CheckCase cases[] = {
      {"wall thicker than the length", {{"a", "5"}}, PrintEnd::kInputError, kInputErrorText},
      {"wall thicker than the width", {{"b", "5"}}, PrintEnd::kInputError, kInputErrorText},
      {"strict: just above both sides",
       {{"t", "200.00000000001"}},
       PrintEnd::kInputError,
       kInputErrorText},
      {"strict: t equal to a passes", {{"a", "10"}}, PrintEnd::kCompleted, ""},
      {"strict: t equal to b passes", {{"b", "10"}}, PrintEnd::kCompleted, ""},
      {"t above b/2 but not above b passes", {{"t", "150"}}, PrintEnd::kCompleted, ""},
      {"negative thickness passes", {{"t", "-10"}}, PrintEnd::kCompleted, ""},
      // Every field is read before the check, so a bad text is reported first.
      {"bad count beats the check",
       {{"t", "500"}, {"n2", "x"}},
       PrintEnd::kErrorBox,
       "'x' is not a valid integer value."},
      {"bad start number beats the check",
       {{"t", "500"}, {"start", "1.0"}},
       PrintEnd::kErrorBox,
       "'1.0' is not a valid integer value."},
      {"bad coordinate beats the check",
       {{"t", "500"}, {"c2", "1,5"}},
       PrintEnd::kErrorBox,
       "'1,5' is not a valid floating point value."},
      {"the check comes before the zero count",
       {{"t", "500"}, {"n1", "0"}},
       PrintEnd::kInputError,
       kInputErrorText},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PagePrint p = PrintPage("box", c.fields);
    EXPECT_EQ(p.result.end, c.end);
    EXPECT_EQ(p.result.message, c.message);
    // A refused Print must leave neither a header nor a frame behind.
    if (c.end != PrintEnd::kCompleted) {
      EXPECT_TRUE(p.lines.empty());
      EXPECT_TRUE(p.ops.empty());
    }
  }
}

struct FailureCase {
  const char* what;
  Fields fields;
  std::string message;
  // With the step count below, this tells how far the Print came: 0 and 0 means that it stopped in
  // the conversions or the areas, 0 and 2 that the pen was set but the scale or a pixel failed, 2
  // and 8 that header and frame were finished. Each completed fiber then adds two lines and four
  // steps.
  std::size_t lines;  // left in the listing
  std::size_t ops;    // figure steps left after the blank
};

// The message depends on the numerator as well: a nonzero value over a zero count is a division by
// zero, while 0 / 0 is an invalid operation. With b = 20 and t = 10 the clear width is 0, which is
// how a zero n2 gives the second message. In the last case a / b is -1e30, and the scaled frame
// edges no longer fit a 64-bit pixel.
TEST(BoxSection, FailuresLeaveWhatCameBefore) {
  const FailureCase cases[] = {
      {"length does not convert",
       {{"a", "2OO"}},
       "'2OO' is not a valid floating point value.",
       0,
       0},
      {"zero count n1", {{"n1", "0"}}, "Floating point division by zero.", 0, 0},
      {"zero count n1 with a zero product a*t",
       {{"n1", "0"}, {"t", "0"}},
       "Invalid floating point operation.",
       0,
       0},
      {"zero count n2", {{"n2", "0"}}, "Floating point division by zero.", 0, 0},
      {"zero count n2 with a clear width of 0",
       {{"n2", "0"}, {"b", "20"}},
       "Invalid floating point operation.",
       0,
       0},
      // b = 0 passes the check only with t <= 0; the scale divides by it after
      // the pen is set and before anything is drawn or written.
      {"b = 0 in the scale", {{"b", "0"}, {"t", "0"}}, "Floating point division by zero.", 0, 2},
      {"a = b = 0 in the scale",
       {{"a", "0"}, {"b", "0"}, {"t", "-1"}},
       "Invalid floating point operation.",
       0,
       2},
      {"clear width beyond the double range",
       {{"b", "1e308"}, {"t", "-1e308"}},
       "Floating point overflow.",
       0,
       0},
      // c2 + (b - t)/2 overflows at the first fiber: header and frame stay.
      {"first fiber's coordinate overflows",
       {{"b", "1e308"}, {"c2", "1.797e308"}},
       "Floating point overflow.",
       2,
       8},
      // The right wall runs down from 4.5e307 + c2 by 1e307 a fiber: its sixth
      // fiber passes the double range, after 10 top and 5 right fibers.
      {"sixth right-wall fiber overflows",
       {{"b", "1e308"}, {"c2", "-1.797e308"}},
       "Floating point overflow.",
       2 + 2 * 15,
       8 + 4 * 15},
      {"pixel beyond the 64-bit range",
       {{"a", "-1e30"}, {"b", "1"}, {"t", "-1e30"}},
       "Invalid floating point operation.",
       0,
       2},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PagePrint p = PrintPage("box", c.fields);
    EXPECT_EQ(p.result.end, PrintEnd::kErrorBox);
    EXPECT_EQ(p.result.message, c.message);
    EXPECT_EQ(p.lines.size(), c.lines);
    EXPECT_EQ(p.ops.size(), c.ops);
    if (c.lines >= 2) {
      EXPECT_EQ(p.lines[1], "1e+10,1e+10");
    }
    // Two steps mean just the pen: colour and width come before the scale is computed.
    if (c.ops >= 2) {
      EXPECT_EQ(p.ops[0], "color 0000FF");
      EXPECT_EQ(p.ops[1], "width 5");
    }
  }
}

struct NumberAt {
  std::size_t fiber;  // 0-based over the Print
  const char* number;
};

struct NumberingCase {
  const char* what;
  Fields fields;
  std::size_t fibers;
  std::vector<NumberAt> numbers;
};

// Each wall numbers its fibers from an offset made of the counts before it, not from the fibers
// really produced. With n1 = -1 the top wall has no fibers, yet the right wall starts at 1 - 1 = 0
// and the left wall at 1 - 2 + 10 = 9, so the number 009 appears twice. Numbers are padded to
// three digits after any sign, longer ones are not cut, and the sum wraps at 32 bits.
TEST(BoxSection, NumbersRunOnAcrossWalls) {
  const NumberingCase cases[] = {
      {"defaults: each wall's first and last",
       {},
       40,
       {{0, "001"}, {9, "010"}, {10, "011"}, {19, "020"}, {20, "021"}, {30, "031"}, {39, "040"}}},
      // Right wall from start + n1, left wall from start + 2 n1 + n2.
      {"n1 = -1 still shifts the side walls",
       {{"n1", "-1"}},
       20,
       {{0, "000"}, {9, "009"}, {10, "009"}, {19, "018"}}},
      {"n2 = -3 still shifts the bottom wall",
       {{"n2", "-3"}},
       20,
       {{0, "001"}, {9, "010"}, {10, "008"}, {19, "017"}}},
      {"both negative: header and frame only", {{"n1", "-1"}, {"n2", "-2"}}, 0, {}},
      {"start 998 passes 999",
       {{"start", "998"}, {"n1", "1"}, {"n2", "1"}},
       4,
       {{0, "998"}, {1, "999"}, {2, "1000"}, {3, "1001"}}},
      {"32-bit wrap",
       {{"start", "2147483647"}, {"n1", "1"}, {"n2", "1"}},
       4,
       {{0, "2147483647"}, {1, "-2147483648"}, {2, "-2147483647"}, {3, "-2147483646"}}},
      {"negative start",
       {{"start", "-5"}, {"n1", "1"}, {"n2", "1"}},
       4,
       {{0, "-005"}, {1, "-004"}, {2, "-003"}, {3, "-002"}}},
  };
  for (const NumberingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PagePrint p = PrintPage("box", c.fields);
    ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
    ASSERT_EQ(p.lines.size(), 2 + 2 * c.fibers);
    EXPECT_EQ(p.ops.size(), 8 + 4 * c.fibers);  // one mark per fiber
    for (const NumberAt& at : c.numbers) {
      // Checked first because the index is used to read the lines straight after.
      ASSERT_LT(at.fiber, c.fibers);
      EXPECT_EQ(p.lines[2 + 2 * at.fiber],
                std::string("*rebar,element=beam,material=iSteel01,name=rebar-") + at.number)
          << "fiber " << at.fiber;
    }
  }
}

struct ListingCase {
  const char* what;
  Fields fields;
  std::size_t fiber;  // 0-based over the Print
  std::string data_line;
  // The default lets cases leave the separator out. It affects how fields are read; the listing
  // still uses "." in its numbers.
  const char* separator = ".";  // the user's decimal separator
};

// A top fiber i has area a * t / n1 and lies at c1 - a/2 + (i + 0.5) * a / n1 and c2 + (b - t) /
// 2. Side walls use the clear width b - 2t instead of a. With t = 150 it is -100, so the area
// becomes -100 * 150 / 10 = -1500 and the first centre -50 + 5 = -45, and the wall runs upwards.
// Areas are rounded to six decimals and lose trailing zeros, so 2e-7 prints as 0 but 2e-6 as 2E-6;
// coordinates keep all six.
TEST(BoxSection, FibersFollowTheFormulas) {
  const ListingCase cases[] = {
      {"base point moves the fibers",
       {{"c1", "1000"}, {"c2", "-50"}},
       0,
       "_PickedSet2,200,910.000000,45.000000"},
      {"base point, left wall's last fiber",
       {{"c1", "1000"}, {"c2", "-50"}},
       39,
       "_PickedSet2,180,905.000000,31.000000"},
      {"wall above b/2: negative clear width, right wall runs upwards",
       {{"t", "150"}},
       10,
       "_PickedSet2,-1500,25.000000,-45.000000"},
      {"wall above b/2: right wall's last fiber",
       {{"t", "150"}},
       19,
       "_PickedSet2,-1500,25.000000,45.000000"},
      {"t equal to b: clear width -t", {{"b", "10"}}, 10, "_PickedSet2,-10,95.000000,-4.500000"},
      {"area that rounds to zero prints as 0",
       {{"t", "0.00000001"}},
       0,
       "_PickedSet2,0,-90.000000,100.000000"},
      {"small area in scientific form",
       {{"t", "0.0000001"}},
       0,
       "_PickedSet2,2E-6,-90.000000,100.000000"},
      {"separator typed as the user's: 7,5",
       {{"t", "7,5"}},
       0,
       "_PickedSet2,150,-90.000000,96.250000",
       ","},
      {"three fibers: a / 3 is not exact",
       {{"n1", "3"}},
       1,
       "_PickedSet2,666.666667,0.000000,95.000000"},
      {"three fibers: last top fiber",
       {{"n1", "3"}},
       2,
       "_PickedSet2,666.666667,66.666667,95.000000"},
      {"unequal sides",
       {{"a", "300"}, {"b", "100"}, {"t", "5"}, {"n2", "3"}},
       12,
       "_PickedSet2,150,147.500000,-30.000000"},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.what);
    PrintOptions options;
    options.decimal_separator = c.separator;
    const PagePrint p = PrintPage("box", c.fields, options);
    ASSERT_EQ(p.result.end, PrintEnd::kCompleted) << p.result.message;
    // The data line sits one after the keyword line at 2 + 2 * fiber; the check keeps the index
    // below from running past the end when fibers are missing.
    ASSERT_GT(p.lines.size(), 3 + 2 * c.fiber);
    EXPECT_EQ(p.lines[3 + 2 * c.fiber], c.data_line);
  }
}

// Names are copied as typed, with no quoting: the comma in the material stays and an empty element
// leaves the data line starting with a comma. One fiber per wall carries the wall's whole area,
// 200 * 10 = 2000 and 180 * 10 = 1800.
TEST(BoxSection, NamesGoIntoEveryLine) {
  const PagePrint p =
      PrintPage("box", {{"element", ""}, {"material", "Q345, grade B"}, {"n1", "1"}, {"n2", "1"}});
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  ASSERT_EQ(p.lines.size(), 10u);
  EXPECT_EQ(p.lines[2], "*rebar,element=beam,material=Q345, grade B,name=rebar-001");
  EXPECT_EQ(p.lines[3], ",2000,0.000000,95.000000");
  EXPECT_EQ(p.lines[9], ",1800,-95.000000,0.000000");
}

// The limit applies to the total of 40 fibers over the four walls and is inclusive: 39 refuses the
// default box, 40 lets it through.
TEST(BoxSection, FiberLimitStopsBeforeAnyOutput) {
  PrintOptions options;
  options.fiber_limit = 39;
  const PagePrint p = PrintPage("box", {}, options);
  EXPECT_EQ(p.result.end, PrintEnd::kErrorBox);
  EXPECT_EQ(p.result.message, "Too many fibers: at most 39 per Print.");
  EXPECT_TRUE(p.lines.empty());
  EXPECT_TRUE(p.ops.empty());
  options.fiber_limit = 40;
  EXPECT_EQ(PrintPage("box", {}, options).result.end, PrintEnd::kCompleted);
}

// Both Prints share one sink and one figure. The second fails on its zero count before it writes
// anything, so the empty listing and the single blank step show that the old output is removed at
// the start of a Print, not when new output arrives. Otherwise the first Print's fibers would
// remain beside the error.
TEST(BoxSection, SecondPrintStartsAfresh) {
  const PageSpec& page = *FindPage("box");
  StringListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height);
  ASSERT_EQ(RunPrint(page, NamedFieldTexts(Fields{}), sink, figure).end, PrintEnd::kCompleted);
  const NamedFieldTexts zero_count(Fields{{"n1", "0"}});
  EXPECT_EQ(RunPrint(page, zero_count, sink, figure).end, PrintEnd::kErrorBox);
  EXPECT_TRUE(sink.text().empty());
  ASSERT_EQ(figure.steps().size(), 1u);
  EXPECT_EQ(figure.steps()[0].kind, FigureStepKind::kBlank);
}

}  // namespace
}  // namespace kestrova
