// too-few-fibers, plastic-coarse and "will more fibers help": each case of
// the sentence, the 2 % line, the axes a page's own warning names, one
// warning per fact, and no rerun above 10^5 fibers.

#include "core/plastic_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sections/page_table.h"
#include "tests/support/page_print.h"

namespace kestrova {
namespace {

struct PlasticCase {
  std::string name;
  std::string page;
  std::map<std::string, std::string> fields;
  // "code: message" of the plastic-coarse and too-few-fibers warnings, in order.
  std::vector<std::string> warnings;
};

void PrintTo(const PlasticCase& c, std::ostream* os) { *os << c.name; }

const PlasticCase kCases[] = {
    {"ShrinksWithTheCounts",
     "pipe",
     {{"n", "4"}},
     {"plastic-coarse: Z1 of the fibers is +10.97 % from the exact 361333.3; raising n to 16 "
      "gives +0.55 %",
      "plastic-coarse: Z2 of the fibers is +10.97 % from the exact 361333.3; raising n to 16 "
      "gives +0.55 %"}},
    // One fiber across the top and bottom walls: 4 give their Z2 exactly.
    {"AWallOfOneFiber",
     "box",
     {{"n1", "1"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -29.14 % from the exact "
      "4.585333e+07, Z2 -36.90 % from the exact 542000; raising n1 to 4 and n2 to 40 gives "
      "Z2 +0.00 %"}},
    {"TheWebsFibersLieOnOneLine",
     "i-section",
     {{"t3", "60"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -11.61 % from the exact 5.04e+07, "
      "Z2 -37.50 % from the exact 720000; this error does not shrink with the counts "
      "(raising n1 to 40, n2 to 40 and n3 to 40 gives Z2 -37.50 %): the web's fibers lie on "
      "one line"}},
    {"TheLineRunsInsideAFlangeOneFiberThick",
     "i-section",
     {{"b1", "100"}, {"b2", "300"}, {"t2", "30"}, {"h", "100"}},
     {"too-few-fibers: I11 (about axis 1) of the fibers is -4.06 % from the exact "
      "1.70303e+07, Z1 -25.75 % from the exact 249166.7; this error does not shrink with the "
      "counts (raising n1 to 40, n2 to 40 and n3 to 40 gives Z1 -25.75 %): the bottom "
      "flange's fibers lie on one line"}},
    // The web's share of Z2 is t3^2 / (6000 + t3^2): 1.98 % at 11, 2.01 % at 11.1.
    {"JustUnderTwoPercent", "i-section", {{"t3", "11"}}, {}},
    {"JustOverTwoPercent",
     "i-section",
     {{"t3", "11.1"}},
     {"plastic-coarse: Z2 of the fibers is -2.01 % from the exact 459240.8; this error does not "
      "shrink with the counts (raising n1 to 40, n2 to 40 and n3 to 40 gives -2.01 %): the web's "
      "fibers lie on one line"}},
    // 120000 fibers: no rerun; the shape still tells why.
    {"AboveTheRerunLimitTheShapeTellsWhy",
     "i-section",
     {{"t3", "60"}, {"n1", "40000"}, {"n2", "40000"}, {"n3", "40000"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -10.71 % from the exact 5.04e+07, "
      "Z2 -37.50 % from the exact 720000; this error does not shrink with the counts: the "
      "web's fibers lie on one line"}},
    {"AboveTheRerunLimitNothingMoreToSay",
     "box",
     {{"n1", "1"}, {"n2", "50000"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -29.14 % from the exact "
      "4.585333e+07, Z2 -36.90 % from the exact 542000"}},
    // The row's n counts its bars: 4 times more is another section.
    {"BarsAreNoDivisions",
     "row",
     {},
     {"too-few-fibers: I11 (about axis 1) of the fibers is -100.00 % from the exact "
      "78560.18, Z1 -100.00 % from the exact 13335.93; raising n would change the section, "
      "not divide it finer: the bars' fibers sit at their centres"}},
    {"NoCountToRaise",
     "point",
     {},
     {"too-few-fibers: I11 (about axis 1) of the fibers is -100.00 % from the exact "
      "31.83099, Z1 -100.00 % from the exact 21.41701, and I22 (about axis 2) is -100.00 % "
      "from the exact 31.83099, Z2 -100.00 % from the exact 21.41701; there is no count to "
      "raise: the bar's fiber sits at its centre"}},
    // too-few-fibers names axis 2; Z1 has its own warning.
    {"TooFewFibers",
     "pipe",
     {{"n", "2"}},
     {"too-few-fibers: n = 2: both fibers lie on axis 2, so I22 of the fibers is 0; raising n to "
      "8 gives I22 -0.28 %",
      "plastic-coarse: Z1 of the fibers is +56.93 % from the exact 361333.3; raising n to 8 gives "
      "+2.52 %"}},
    {"TooFewBars",
     "circle",
     {{"n", "2"}},
     {"too-few-fibers: n = 2: both bars lie on axis 1, so I11 has only the bars' own part; "
      "raising n would change the section, not divide it finer: the bars' fibers sit at their "
      "centres"}},
    // The plate's warning names the thickness's axis (I11 and Z1 -100 %); I22 and Z2 are
    // 11 % off at n = 3: one warning for both.
    {"APagesWarningNamesAnAxis",
     "plate",
     {{"n", "3"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -11.11 % from the exact 6666667, "
      "Z2 -11.11 % from the exact 100000; raising n to 12 gives Z2 +0.00 %"}},
    // A coarse division warns on every page, naming the axis, the error and the count.
    {"PlateOfOneStrip",
     "plate",
     {{"n", "1"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -100.00 % from the exact 6666667, "
      "Z2 -100.00 % from the exact 100000; raising n to 4 gives I22 -6.25 %"}},
    {"PlateOfTwoStrips",
     "plate",
     {{"n", "2"}},
     {"too-few-fibers: I22 (about axis 2) of the fibers is -25.00 % from the exact 6666667; "
      "raising n to 8 gives I22 -1.56 %"}},
    {"ISectionOfOneFiberEach",
     "i-section",
     {{"n1", "1"}, {"n2", "1"}, {"n3", "1"}},
     {"too-few-fibers: I11 (about axis 1) of the fibers is -13.53 % from the exact 1.667e+08, "
      "Z1 -19.48 % from the exact 1155000, and I22 (about axis 2) is -100.00 % from the exact "
      "4.5025e+07, Z2 -100.00 % from the exact 457500; raising n1 to 4, n2 to 4 and n3 to 4 "
      "gives I22 -6.30 %"}},
    {"PlateAlongAxis2", "plate", {{"theta", "90"}}, {}},
    {"AThickWallNamesBothAxes", "pipe", {{"t", "50"}}, {}},
    {"AreasWrittenTooShort",
     "plate",
     {{"a", "0.2"}, {"t", "0.0045"}, {"n", "200"}},
     {"plastic-coarse: Z2 of the fibers is +11.11 % from the exact 4.5e-05; this error does not "
      "shrink with the counts (raising n to 800 gives -11.11 %): the areas are written with too "
      "few decimals (area-precision)"}},
};

class PlasticCheck : public ::testing::TestWithParam<PlasticCase> {};

TEST_P(PlasticCheck, WarningsAndWhetherMoreFibersHelp) {
  const PlasticCase& c = GetParam();
  const testing::PagePrint p = testing::CheckPage(c.page, c.fields);
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted);
  const SectionCheck& check = p.check;
  std::vector<std::string> warnings;
  for (const CheckWarning& w : check.warnings) {
    if (w.code == "plastic-coarse" || w.code == "too-few-fibers") {
      warnings.push_back(w.code + ": " + w.message);
    }
  }
  EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlasticCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A circle's n counts bars, a pipe's divides the wall.
TEST(PlasticCheck, WhichCountsDivideTheShape) {
  struct Row {
    const char* page;
    const char* count;
    bool divides;
  };
  const Row rows[] = {{"pipe", "n", true},  {"box", "n2", true},    {"i-section", "n3", true},
                      {"plate", "n", true}, {"circle", "n", false}, {"row", "n", false}};
  for (const Row& row : rows) {
    EXPECT_EQ(CountDividesShape(*FindPage(row.page), NamedFieldTexts(), ".", row.count),
              row.divides)
        << row.page;
  }
}

}  // namespace
}  // namespace kestrova
