/*
 * Checks the listing, the figure and the failure messages of the pipe page through PrintPage. The
 * listing is two header lines, then a keyword line and a data line per fiber; the figure is two
 * rings of fixed size, then a colour, a width and one radial mark per fiber. Fiber coordinates
 * follow D, t, n and the base point, while the marks depend on n alone. DataLines picks out the
 * data lines, so the coordinate tables can leave the keyword lines aside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/page_print.h"

namespace kestrova {
namespace {

using testing::PagePrint;
using testing::PrintPage;

// Binary mode keeps the CR LF line ends of the golden file on platforms that would translate them,
// since the listing is compared byte for byte. A file that cannot be opened yields an empty
// string, which then fails the comparison.
std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(KESTROVA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> DataLines(const PagePrint& p) {
  std::vector<std::string> data;
  for (std::size_t i = 3; i < p.lines.size(); i += 2) data.push_back(p.lines[i]);
  return data;
}

TEST(PipeSection, DefaultListingMatchesGoldenFile) {
  const PagePrint p = PrintPage("pipe");
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.text, ReadData("pipe_default.txt"));
  // 2 header lines + 2 * 20 fiber lines; asserted because lines[40] is read below.
  ASSERT_EQ(p.lines.size(), 42u);
  EXPECT_EQ(p.lines[0], "*Transverse Shear");
  EXPECT_EQ(p.lines[1], "1e+10,1e+10");
  EXPECT_EQ(p.lines[2], "*rebar,element=beam,material=iSteel01,name=rebar-001");
  EXPECT_EQ(p.lines[40], "*rebar,element=beam,material=iSteel01,name=rebar-020");
}

// Fiber i sits in the middle of its sector at (i + 0.5) * 18 degrees, on the radius (D - t) / 2 =
// 95 halfway through the wall: 95 * cos 9° = 93.830392 for fiber 0. The area is the ring's divided
// by n, pi * 190 * 10 / 20 = 298.451302.
TEST(PipeSection, DefaultCoordinatesOfAllTwentyFibers) {
  const char* expected[] = {
      "93.830392,14.861274",   "84.645620,43.129097",   "67.175144,67.175144",
      "43.129097,84.645620",   "14.861274,93.830392",   "-14.861274,93.830392",
      "-43.129097,84.645620",  "-67.175144,67.175144",  "-84.645620,43.129097",
      "-93.830392,14.861274",  "-93.830392,-14.861274", "-84.645620,-43.129097",
      "-67.175144,-67.175144", "-43.129097,-84.645620", "-14.861274,-93.830392",
      "14.861274,-93.830392",  "43.129097,-84.645620",  "67.175144,-67.175144",
      "84.645620,-43.129097",  "93.830392,-14.861274"};
  const auto data = DataLines(PrintPage("pipe"));
  ASSERT_EQ(data.size(), 20u);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(data[i], std::string("_PickedSet2,298.451302,") + expected[i]) << "fiber " << i;
  }
}

TEST(PipeSection, DefaultFigure) {
  const PagePrint p = PrintPage("pipe");
  // A row is outer x, outer y, inner x, inner y. Mark i lies at i * 18 degrees, the edge of a
  // sector and not its middle, and runs from radius 100 to radius 90 about (110, 125): row 1
  // starts at 110 + 100 * cos 18° = 205.1 and 125 + 100 * sin 18° = 155.9.
  const int marks[20][4] = {
      {210, 125, 200, 125}, {205, 156, 196, 153}, {191, 184, 183, 178}, {169, 206, 163, 198},
      {141, 220, 138, 211}, {110, 225, 110, 215}, {79, 220, 82, 211},   {51, 206, 57, 198},
      {29, 184, 37, 178},   {15, 156, 24, 153},   {10, 125, 20, 125},   {15, 94, 24, 97},
      {29, 66, 37, 72},     {51, 44, 57, 52},     {79, 30, 82, 39},     {110, 25, 110, 35},
      {141, 30, 138, 39},   {169, 44, 163, 52},   {191, 66, 183, 72},   {205, 94, 196, 97}};
  std::vector<std::string> expected = {"color 0000FF", "width 5", "ellipse 10 25 210 225",
                                       "ellipse 20 35 200 215"};
  for (const auto& m : marks) {
    expected.insert(
        expected.end(),
        {"color 0000FF", "width 2", "moveto " + std::to_string(m[0]) + " " + std::to_string(m[1]),
         "lineto " + std::to_string(m[2]) + " " + std::to_string(m[3])});
  }
  EXPECT_EQ(p.ops, expected);
}

struct PipeCase {
  const char* why;
  std::map<std::string, std::string> fields;
  std::vector<std::string> data;   // every data line
  std::vector<std::string> marks;  // "moveto X Y lineto X Y" per fiber
};

TEST(PipeSection, Variations) {
  const PipeCase cases[] = {
      {"n = 4",
       {{"n", "4"}},
       {"_PickedSet2,1492.25651,67.175144,67.175144", "_PickedSet2,1492.25651,-67.175144,67.175144",
        "_PickedSet2,1492.25651,-67.175144,-67.175144",
        "_PickedSet2,1492.25651,67.175144,-67.175144"},
       {"210 125 200 125", "110 225 110 215", "10 125 20 125", "110 25 110 35"}},
      {"n = 3",
       {{"n", "3"}},
       {"_PickedSet2,1989.675347,47.500000,82.272413",
        "_PickedSet2,1989.675347,-95.000000,0.000000",
        "_PickedSet2,1989.675347,47.500000,-82.272413"},
       {"210 125 200 125", "60 212 65 203", "60 38 65 47"}},
      {"n = 1: sine of the double nearest pi is far below the sixth decimal",
       {{"n", "1"}},
       {"_PickedSet2,5969.026042,-95.000000,0.000000"},
       {"210 125 200 125"}},
      {"t = D: zero radius and area",
       {{"t", "200"}, {"n", "2"}},
       {"_PickedSet2,0,0.000000,0.000000", "_PickedSet2,0,0.000000,0.000000"},
       {"210 125 200 125", "10 125 20 125"}},
      {"t = 0: fibers on the outer circle",
       {{"t", "0"}, {"n", "4"}},
       {"_PickedSet2,0,70.710678,70.710678", "_PickedSet2,0,-70.710678,70.710678",
        "_PickedSet2,0,-70.710678,-70.710678", "_PickedSet2,0,70.710678,-70.710678"},
       {"210 125 200 125", "110 225 110 215", "10 125 20 125", "110 25 110 35"}},
      {"base point moves the fibers, not the figure",
       {{"c1", "1000"}, {"c2", "-50"}, {"n", "4"}},
       {"_PickedSet2,1492.25651,1067.175144,17.175144",
        "_PickedSet2,1492.25651,932.824856,17.175144",
        "_PickedSet2,1492.25651,932.824856,-117.175144",
        "_PickedSet2,1492.25651,1067.175144,-117.175144"},
       {"210 125 200 125", "110 225 110 215", "10 125 20 125", "110 25 110 35"}},
  };
  for (const auto& c : cases) {
    const PagePrint p = PrintPage("pipe", c.fields);
    ASSERT_EQ(p.result.end, PrintEnd::kCompleted) << c.why << ": " << p.result.message;
    EXPECT_EQ(DataLines(p), c.data) << c.why;
    std::vector<std::string> marks;
    // Written as i + 1 < size so that ops[i + 1] exists and an empty list does not wrap the
    // unsigned size. "moveto " and "lineto " both have 7 characters, so substr(7) leaves the
    // coordinates; the pairing relies on a lineto directly after its moveto.
    for (std::size_t i = 0; i + 1 < p.ops.size(); ++i) {
      if (p.ops[i].starts_with("moveto"))
        marks.push_back(p.ops[i].substr(7) + " " + p.ops[i + 1].substr(7));
    }
    EXPECT_EQ(marks, c.marks) << c.why;
  }
}

// The dimension check rejects only t > D. At t = 150 the inner diameter D - 2t is -100, yet the
// formulas still give a radius of 25 and an area of pi * 50 * 150 / 20 = 1178.097245.
TEST(PipeSection, WallThickerThanRadiusStillPasses) {
  const PagePrint p = PrintPage("pipe", {{"t", "150"}});
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.lines[3], "_PickedSet2,1178.097245,24.692209,3.910862");
}

TEST(PipeSection, NumbersRunOnPastThreeDigitsAndWrapAt32Bits) {
  const PagePrint p = PrintPage("pipe", {{"start", "998"}, {"n", "3"}});
  EXPECT_EQ(p.lines[2], "*rebar,element=beam,material=iSteel01,name=rebar-998");
  EXPECT_EQ(p.lines[4], "*rebar,element=beam,material=iSteel01,name=rebar-999");
  EXPECT_EQ(p.lines[6], "*rebar,element=beam,material=iSteel01,name=rebar-1000");
  const PagePrint w = PrintPage("pipe", {{"start", "2147483647"}, {"n", "2"}});
  // The first hyphen belongs to the name, the second is the sign: fiber 1 gets 2147483647 + 1,
  // wrapped to the lowest 32-bit value.
  EXPECT_EQ(w.lines[4], "*rebar,element=beam,material=iSteel01,name=rebar--2147483648");
}

TEST(PipeSection, NegativeCountWritesHeaderAndRingsOnly) {
  const PagePrint p = PrintPage("pipe", {{"n", "-3"}});
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(p.text, "*Transverse Shear\r\n1e+10,1e+10\r\n");
  EXPECT_EQ(p.ops, (std::vector<std::string>{"color 0000FF", "width 5", "ellipse 10 25 210 225",
                                             "ellipse 20 35 200 215"}));
}

struct FailureCase {
  const char* why;
  std::map<std::string, std::string> fields;
  PrintEnd end;
  const char* message;
};

// Every failure of the pipe page comes before the first line and the first step.
TEST(PipeSection, FailuresLeaveNothingWrittenOrDrawn) {
  // D and t are read and checked before n, so t = 201 shows the dialog although n and start would
  // not convert either. With n = 0 the sector angle is divided first and reports a division by
  // zero; with D = t = 0 the area would be 0 / 0 and give the invalid-operation message instead.
  const FailureCase cases[] = {
      {"D does not convert",
       {{"D", "2OO"}},
       PrintEnd::kErrorBox,
       "'2OO' is not a valid floating point value."},
      {"t does not convert",
       {{"t", ""}},
       PrintEnd::kErrorBox,
       "'' is not a valid floating point value."},
      {"t > D: dialog, later fields not read",
       {{"t", "201"}, {"n", ""}, {"start", "x"}},
       PrintEnd::kInputError,
       "请输入正确数据 Please input the right data"},
      {"n does not convert",
       {{"n", "20 "}},
       PrintEnd::kErrorBox,
       "'20 ' is not a valid integer value."},
      {"n = 0", {{"n", "0"}}, PrintEnd::kErrorBox, "Floating point division by zero."},
      {"n = 0 with D = t = 0: still the sector angle first",
       {{"n", "0"}, {"D", "0"}, {"t", "0"}},
       PrintEnd::kErrorBox,
       "Floating point division by zero."},
      {"area beyond the double range",
       {{"D", "1e200"}, {"t", "1e199"}},
       PrintEnd::kErrorBox,
       "Floating point overflow."},
      {"c2 does not convert",
       {{"c2", "1,5"}},
       PrintEnd::kErrorBox,
       "'1,5' is not a valid floating point value."},
      {"start does not convert",
       {{"start", "1.0"}},
       PrintEnd::kErrorBox,
       "'1.0' is not a valid integer value."},
      {"element with a line break",
       {{"element", "A\r\n*Step"}},
       PrintEnd::kErrorBox,
       "The element name must not contain a line break."},
  };
  for (const auto& c : cases) {
    const PagePrint p = PrintPage("pipe", c.fields);
    EXPECT_EQ(p.result.end, c.end) << c.why;
    EXPECT_EQ(p.result.message, c.message) << c.why;
    EXPECT_EQ(p.text, "") << c.why;
    EXPECT_TRUE(p.ops.empty()) << c.why;
  }
}

// The separator option applies to reading only: a decimal comma in the output would collide with
// the commas between the columns. Coordinate 1 is 93.830392 + 0.5 = 94.330392.
TEST(PipeSection, CommaLocaleReadsCommaAndWritesPoint) {
  PrintOptions options;
  options.decimal_separator = ",";
  const PagePrint p = PrintPage("pipe", {{"D", "200,0"}, {"t", "10"}, {"c1", "0,5"}}, options);
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted) << p.result.message;
  EXPECT_EQ(p.lines[3], "_PickedSet2,298.451302,94.330392,14.861274");
}

TEST(PipeSection, FiberLimitStopsBeforeAnyOutput) {
  PrintOptions options;
  options.fiber_limit = 1000000;
  const PagePrint p = PrintPage("pipe", {{"n", "1000001"}}, options);
  EXPECT_EQ(p.result.message, "Too many fibers: at most 1000000 per Print.");
  EXPECT_EQ(p.text, "");
  EXPECT_TRUE(p.ops.empty());
}

}  // namespace
}  // namespace kestrova
