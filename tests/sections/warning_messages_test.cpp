// Every warning of the section check, word for word: one row per message,
// the page's warnings first, then the fibers', then too-few-fibers and
// plastic-coarse.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/section_check.h"
#include "sections/page_table.h"
#include "tests/support/page_print.h"

namespace kestrova {
namespace {

// Runs a page with a few fields overridden and compares the warnings it yields with the texts
// stored in a table. A row flows from kCases through the suite instantiation into the test body,
// which hands its page and fields to CheckPage and joins each returned code and message into one
// string. The joined list must equal the row's list. Rows share no state: each run builds its own
// listing sink and figure, so they can run in any order or alone.
struct MessageCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters GoogleTest accepts there: letters, digits and underscores, no spaces or hyphens.
  std::string name;
  // Looked up with FindPage; a name that finds no page fails the test with "no page ...".
  std::string page;
  // Texts as typed, not numbers, so "-1", "0.00007853982" and the empty string reach the program
  // unchanged. A key that is no field of the page fails the test. Fields left out keep the page's
  // own values, so the expected numbers of a row depend on those too.
  std::map<std::string, std::string> fields;
  // Order and count both matter: an extra, missing or swapped warning fails the row. When one
  // input sets off several warnings, all of them must be listed, as for t = 100 on the pipe, which
  // gives no-bore and then thick-wall.
  std::vector<std::string> warnings;  // "code: message", in order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase. Without it a failing row would be shown as a dump of the object's bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

// Adjacent literals join with nothing between them, so the space at the end of a piece belongs to
// the message. The figures can be worked by hand. ThickWall: D = 200 and t = 50 put the fibers at
// radius 75, so I/A is 75^2/2 = 2812.5 against the exact (100^2 + 50^2)/4 = 3125, which is 10 %
// low. PlateOfTwoStrips: n strips miss 1/n^2 of I22, 25 % for 2 and 1.56 % for 8.
// NumbersPassTheTop: the eighth fiber from 2147483640 is 2147483647, and the next one wraps, its
// minus sign following the name's hyphen.
const MessageCase kCases[] = {
    {"AreaPrecision",
     "point",
     {{"A", "0.00007853982"}},
     {"area-precision: rebar-001: area 7.853982e-05 is written \"7.9E-5\" (+0.59 %); six "
      "decimals are too few in this length unit (1 fiber)",
      "too-few-fibers: I11 (about axis 1) of the fibers is -100.00 % from the exact "
      "4.908739e-10, Z1 -100.00 % from the exact 1.666667e-07, and I22 (about axis 2) "
      "is -100.00 % from the exact 4.908739e-10, Z2 -100.00 % from the exact "
      "1.666667e-07; there is no count to raise: the bar's fiber sits at its centre"}},
    {"AreaNotPositiveAndNoShape",
     "pipe",
     {{"t", "-10"}},
     {"no-shape: D = 200, t = -10: a pipe needs a positive diameter and wall",
      "area-not-positive: rebar-001 has area \"-329.867229\", zero or negative (20 "
      "fibers)"}},
    {"NumbersPassTheTop",
     "row",
     {{"start", "2147483640"}, {"theta", "30"}},
     {"numbers-wrap: fiber numbers pass 2147483647: rebar-2147483647 is followed by "
      "rebar--2147483648",
      "too-few-fibers: I11 (about axis 1) of the fibers is -2.94 % from the exact "
      "2670710; raising n would change the section, not divide it finer: the bars' "
      "fibers sit at their centres"}},
    {"NumbersStartAtZero",
     "pipe",
     {{"start", "0"}},
     {"numbers-wrap: fiber numbers start at 0 (0 or below)"}},
    {"NumbersGoBack",
     "box",
     {{"n2", "-1"}},
     {"no-fibers: n2 = -1 leaves the side walls without fibers",
      "numbers-wrap: fiber numbers go back from 10 to 10, so names may repeat"}},
    {"NameComma",
     "pipe",
     {{"element", "set,2"}},
     {"name-comma: the element name \"set,2\" holds \",\", which the solver reads as a "
      "field separator"}},
    {"NameEmpty", "pipe", {{"material", ""}}, {"name-comma: the material name is empty"}},
    {"NameNotAscii",
     "pipe",
     {{"material", "Stahl-\xC3\xBC"}},
     {"name-not-ascii: the material name holds byte 0xC3 at position 7, outside "
      "printable ASCII"}},
    {"ThickWall",
     "pipe",
     {{"t", "50"}},
     {"thick-wall: t/D = 0.25: fibers on the mid-wall circle understate I by 10.00 % "
      "whatever n is"}},
    {"NoBore",
     "pipe",
     {{"t", "100"}},
     {"no-bore: 2t = 200 >= D = 200: a solid bar, no bore",
      "thick-wall: t/D = 0.5: fibers on the mid-wall circle understate I by 50.00 % "
      "whatever n is"}},
    {"PipeOfOneFiber",
     "pipe",
     {{"n", "1"}},
     {"too-few-fibers: n = 1: the one fiber puts the centroid 95 off the base point; "
      "raising n to 4 gives I11 -0.28 %"}},
    {"PipeOfTwoFibers",
     "pipe",
     {{"n", "2"}},
     {"too-few-fibers: n = 2: both fibers lie on axis 2, so I22 of the fibers is 0; "
      "raising n to 8 gives I22 -0.28 %",
      "plastic-coarse: Z1 of the fibers is +56.93 % from the exact 361333.3; raising n "
      "to 8 gives +2.52 %"}},
    {"CircleOfOneBar",
     "circle",
     {{"n", "1"}},
     {"too-few-fibers: n = 1: one bar at (100, 0) is no circle, its centroid is off the "
      "base point; raising n would change the section, not divide it finer: the bars' "
      "fibers sit at their centres"}},
    {"CircleOfTwoBars",
     "circle",
     {{"n", "2"}},
     {"too-few-fibers: n = 2: both bars lie on axis 1, so I11 has only the bars' own "
      "part; raising n would change the section, not divide it finer: the bars' fibers "
      "sit at their centres"}},
    {"WallsMeet",
     "box",
     {{"t", "100"}},
     {"walls-overlap: 2t = 200 >= a = 200: the walls meet, no hollow",
      "area-not-positive: rebar-011 has area \"0\", zero or negative (20 fibers)",
      "too-few-fibers: I11 (about axis 1) of the fibers is -25.00 % from the exact "
      "1.333333e+08; this error does not shrink with the counts (raising n1 to 40 and "
      "n2 to 40 gives I11 -25.00 %): the top wall's fibers lie on one line and the "
      "bottom wall's fibers lie on one line"}},
    {"WallsOverlap",
     "box",
     {{"b", "150"}, {"t", "80"}},
     {"walls-overlap: 2t = 160 >= b = 150: the walls overlap",
      "area-not-positive: rebar-011 has area \"-80\", zero or negative (20 fibers)"}},
    {"FlangesCross",
     "i-section",
     {{"h", "-5"}},
     {"flanges-cross: h = -5: the flanges cross each other",
      "area-not-positive: rebar-021 has area \"-5\", zero or negative (10 fibers)"}},
    {"WebWider",
     "i-section",
     {{"t3", "301"}},
     {"web-wider: t3 = 301 is wider than b1 = 300: the web stands out past the flange",
      "too-few-fibers: I22 (about axis 2) of the fibers is -93.87 % from the exact "
      "7.267725e+08, Z2 -93.79 % from the exact 7245075; this error does not shrink "
      "with the counts (raising n1 to 40, n2 to 40 and n3 to 40 gives I22 -93.81 %): "
      "the web's fibers lie on one line"}},
    {"CentroidOffset",
     "i-section",
     {{"b1", "200"}, {"t2", "16"}},
     {"centroid-offset: unequal flanges put the centroid 45.7551 below the base point "
      "along axis 2 (c2 = -45.7551)"}},
    {"NoThicknessStiffness",
     "plate",
     {},
     {"no-thickness-stiffness: the fibers lie on the middle line: the plate's own a "
      "t^3/12 = 16666.67 across its thickness is missing whatever n is"}},
    {"PlateOfTwoStrips",
     "plate",
     {{"n", "2"}},
     {"no-thickness-stiffness: the fibers lie on the middle line: the plate's own a "
      "t^3/12 = 16666.67 across its thickness is missing whatever n is",
      "too-few-fibers: I22 (about axis 2) of the fibers is -25.00 % from the exact "
      "6666667; raising n to 8 gives I22 -1.56 %"}},
    {"ISectionOfOneFiberEach",
     "i-section",
     {{"n1", "1"}, {"n2", "1"}, {"n3", "1"}},
     {"too-few-fibers: I11 (about axis 1) of the fibers is -13.53 % from the exact "
      "1.667e+08, Z1 -19.48 % from the exact 1155000, and I22 (about axis 2) is -100.00 "
      "% from the exact 4.5025e+07, Z2 -100.00 % from the exact 457500; raising n1 to "
      "4, n2 to 4 and n3 to 4 gives I22 -6.30 %"}},
    {"OneBarsOwnInertia",
     "point",
     {},
     {"too-few-fibers: I11 (about axis 1) of the fibers is -100.00 % from the exact "
      "31.83099, Z1 -100.00 % from the exact 21.41701, and I22 (about axis 2) is "
      "-100.00 % from the exact 31.83099, Z2 -100.00 % from the exact 21.41701; there "
      "is no count to raise: the bar's fiber sits at its centre"}},
    {"CircleBarsOverlap",
     "circle",
     {{"n", "32"}},
     {"bars-overlap: the bar spacing 19.60343 is less than the bar diameter 20.0013"}},
    {"RowBarsOverlap",
     "row",
     {{"d", "19.97"}},
     {"bars-overlap: the bar spacing 19.97 is less than the bar diameter 20.0013",
      "too-few-fibers: I11 (about axis 1) of the fibers is -100.00 % from the exact "
      "78560.18, Z1 -100.00 % from the exact 13335.93; raising n would change the "
      "section, not divide it finer: the bars' fibers sit at their centres"}},
    {"CircleWithoutBars",
     "circle",
     {{"n", "-3"}},
     {"no-fibers: n = -3 leaves the circle without bars"}},
    {"NegativeBar",
     "point",
     {{"A", "-1"}},
     {"no-shape: A = -1: a bar's area cannot be negative",
      "area-not-positive: rebar-001 has area \"-1\", zero or negative (1 fiber)"}},
    {"PlasticCoarse",
     "pipe",
     {{"n", "4"}},
     {"plastic-coarse: Z1 of the fibers is +10.97 % from the exact 361333.3; raising n "
      "to 16 gives +0.55 %",
      "plastic-coarse: Z2 of the fibers is +10.97 % from the exact 361333.3; raising n "
      "to 16 gives +0.55 %"}},
};

// Needs no members, since a row carries all that a run needs. The leading :: matters: inside
// kestrova, plain testing means kestrova::testing, the support namespace, and not GoogleTest's.
class WarningMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(WarningMessages, WordForWord) {
  const MessageCase& c = GetParam();
  // CheckPage and not PrintPage: only the checked Print fills p.check, and after a plain one the
  // warnings would not come from a check at all.
  const testing::PagePrint p = testing::CheckPage(c.page, c.fields);
  // Warnings do not stop a Print, so even rows that leave a part without fibers must end as
  // completed. A Print that ended otherwise stops the test here and shows its message, instead of
  // adding a confusing difference between warning lists.
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted) << p.result.message;
  // Refers into p, so p has to stay a named local for as long as check is used.
  const SectionCheck& check = p.check;
  std::vector<std::string> warnings;
  // Builds the same "code: message" form the rows are written in, so a wrong code fails a row just
  // as a wrong wording does.
  for (const CheckWarning& w : check.warnings) warnings.push_back(w.code + ": " + w.message);
  // Comparing whole vectors makes a failure print both lists, which shows the new wording next to
  // the old.
  EXPECT_EQ(warnings, c.warnings);
}

// The lambda names each test after its row, as in Cases/WarningMessages.WordForWord/ThickWall;
// without it the tests would be numbered by position, and inserting a row would rename those after
// it. ValuesIn takes its length from the array, so a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Cases, WarningMessages, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kestrova
