// Composite sections: one listing from several pages, checked against the
// pages' own listings; the composite file's grammar on both sides.

#include "core/composite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/composite_file.h"
#include "core/composite_picture.h"
#include "core/section_check.h"
#include "sections/page_table.h"
#include "tests/support/page_print.h"
#include "tests/support/plastic_oracle.h"

namespace kestrova {
namespace {

using testing::PagePrint;
using testing::PrintPage;

// Pairs the Print's outcome with the listing it wrote, so a test can check the numbers, warnings
// and end state against the very text they belong to.
struct CompositeRun {
  CompositePrint print;
  std::string text;
};

// Reads the file text with the same decimal separator the Print then uses; with two different
// ones, reals converted on reading would not parse in the Print. The start argument replaces the
// composite's start after reading, so a start= line inside the file has no effect here. A file
// that is refused throws CompositeFileError, which is not caught and fails the test.
CompositeRun RunFile(const std::string& file, const std::string& start = "1",
                     CompositePrintOptions options = {}) {
  Composite composite = ReadCompositeFile(file, Pages(), options.print.decimal_separator);
  composite.start = start;
  StringListingSink sink;
  CompositeRun run;
  run.print = RunCompositePrint(composite, sink, options);
  run.text = sink.text();
  return run;
}

// A page's listing without its two header lines.
std::string Fibers(const PagePrint& page) {
  // Cuts by length without comparing the text, so the page's listing must begin with
  // kListingHeader. A text shorter than the header makes substr throw std::out_of_range.
  return page.text.substr(std::string(kListingHeader).size());
}

// Collects the fiber names in listing order, duplicates included, so both numbering and uniqueness
// can be checked on the result. A name runs from behind the 6 characters of ",name=" to the line's
// CR LF: ",name=rebar-001\r\n" gives the 9 characters "rebar-001".
std::vector<std::string> Names(const std::string& listing) {
  std::vector<std::string> names;
  for (std::size_t at = listing.find(",name="); at != std::string::npos;
       at = listing.find(",name=", at + 1)) {
    names.push_back(listing.substr(at + 6, listing.find("\r\n", at) - at - 6));
  }
  return names;
}

// The box page is printed below without n1, n2 and material, so the comparison also relies on the
// values in the file line being that page's initial ones. The box takes 4 * 10 = 40 fibers, which
// puts the first bar at 41.
TEST(Composite, BoxWithACircleOfBarsInsideIsBothListingsWithOneHeader) {
  const std::string box = "box a=300 b=300 t=20 n1=10 n2=10 material=iSteel01";
  const std::string bars = "circle D=200 A=314.2 n=8 element=bars material=iSteel02";
  const CompositeRun run = RunFile(box + "\n" + bars + "\n");
  ASSERT_EQ(run.print.result.end, PrintEnd::kCompleted);

  const PagePrint box_page = PrintPage("box", {{"a", "300"}, {"b", "300"}, {"t", "20"}});
  // A page printed alone numbers from its own start field, so 41 is set by hand to match what the
  // composite passes on after 40 box fibers. Its header is stripped before joining, as the
  // composite writes one header only.
  const PagePrint bar_page = PrintPage("circle", {{"D", "200"},
                                                  {"A", "314.2"},
                                                  {"n", "8"},
                                                  {"element", "bars"},
                                                  {"material", "iSteel02"},
                                                  {"start", "41"}});
  EXPECT_EQ(run.text, box_page.text + Fibers(bar_page));

  // The header once; numbers continuous; names unique.
  EXPECT_EQ(run.text.find(kListingHeader), 0u);
  // The search begins at 1 to step over the header at position 0; a hit further on would be a
  // second header in front of the bars.
  EXPECT_EQ(run.text.find("*Transverse Shear", 1), std::string::npos);
  const std::vector<std::string> names = Names(run.text);
  ASSERT_EQ(names.size(), 48u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Numbers are padded to three digits. Two cases are enough because the 48 names asserted above
    // stay below 100: 9 becomes "009" and 10 becomes "010".
    EXPECT_EQ(names[i], "rebar-" + std::string(i + 1 < 10 ? "00" : "0") + std::to_string(i + 1));
  }
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  ASSERT_EQ(run.print.parts.size(), 2u);
  EXPECT_EQ(run.print.parts[0].first, 1);
  EXPECT_EQ(run.print.parts[0].last, 40);
  EXPECT_EQ(run.print.parts[1].first, 41);
  EXPECT_EQ(run.print.parts[1].last, 48);
  EXPECT_EQ(run.print.parts[1].fibers, 8);
  EXPECT_EQ(run.print.parts[1].material, "iSteel02");
  EXPECT_TRUE(run.print.warnings.empty());
}

// A single page as a one-line composite: the page's own listing.
class OnePartComposite : public ::testing::TestWithParam<PageSpec> {};

// The file line gives no fields, so each page prints from its initial texts on both sides. The
// composite passes its start to the first part, which is why the page alone needs the same text in
// its start field; the negative start covers a minus sign in the names.
TEST_P(OnePartComposite, IsThePageItself) {
  const std::string name(GetParam().cli_name);
  for (const std::string start : {"1", "-3", "500"}) {
    const CompositeRun run = RunFile(name + "\n", start);
    EXPECT_EQ(run.print.result.end, PrintEnd::kCompleted);
    EXPECT_EQ(run.text, PrintPage(name, {{"start", start}}).text) << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, OnePartComposite, ::testing::ValuesIn(Pages()),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "i-section" becomes "isection". Page names that differ only
                           // by a hyphen would collide.
                           std::string name(info.param.cli_name);
                           std::erase(name, '-');
                           return name;
                         });

// The wrap falls inside the middle part: the point takes 2147483646, the pipe 2147483647,
// -2147483648 and -2147483647, and the last point goes on from -2147483646. So the start handed to
// the next part has to wrap like the numbers within a part. The double hyphen is the name's own
// followed by the minus sign.
TEST(Composite, NumbersWrapAsFiberNumbersDo) {
  const CompositeRun run = RunFile("point\npipe n=3\npoint\n", "2147483646");
  ASSERT_EQ(run.print.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(Names(run.text),
            (std::vector<std::string>{"rebar-2147483646", "rebar-2147483647", "rebar--2147483648",
                                      "rebar--2147483647", "rebar--2147483646"}));
}

// A count of -1 gives an empty part and no error. The first point uses 1, the circle uses nothing,
// and the third part still starts at 2, so the next start follows from the fibers listed, not from
// the number of parts.
TEST(Composite, APartWithoutFibersPassesItsStartOn) {
  const CompositeRun run = RunFile("point\ncircle n=-1\npoint\n");
  ASSERT_EQ(run.print.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(Names(run.text), (std::vector<std::string>{"rebar-001", "rebar-002"}));
  EXPECT_EQ(run.print.parts[1].fibers, 0);
  EXPECT_EQ(run.print.parts[2].start, 2);
}

TEST(Composite, APartsOwnStartIsIgnoredWithAWarning) {
  const CompositeRun run = RunFile("point\n\npoint start=50\n");
  ASSERT_EQ(run.print.result.end, PrintEnd::kCompleted);
  EXPECT_EQ(Names(run.text), (std::vector<std::string>{"rebar-001", "rebar-002"}));
  ASSERT_EQ(run.print.warnings.size(), 1u);
  EXPECT_EQ(run.print.warnings[0].code, "start-ignored");
  EXPECT_EQ(run.print.warnings[0].message,
            "part 2 (point, line 3): its start '50' is ignored; it starts at 2");
}

// failed_part counts from 0 while the message counts from 1: "part 2" goes with failed_part 1. It
// is the index into the composite's parts.
struct FailureCase {
  std::string name;
  std::string file;
  PrintEnd end;
  std::string message;
  std::size_t failed_part;
  std::size_t fibers_kept;  // fibers in the listing before the failure
};

class CompositeFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CompositeFailure, EndsThePrintNamingPartAndLine) {
  const FailureCase& c = GetParam();
  CompositePrintOptions options;
  // The limit holds for every case, but only FiberLimitOfTheWhole reaches it; the others end on
  // bad input with at most 4 fibers listed.
  options.print.fiber_limit = 30;
  const CompositeRun run = RunFile(c.file, "1", options);
  EXPECT_EQ(run.print.result.end, c.end);
  EXPECT_EQ(run.print.result.message, c.message);
  EXPECT_EQ(run.print.failed_part, c.failed_part);
  EXPECT_EQ(Names(run.text).size(), c.fibers_kept);
  // With no fibers kept, only the empty list of names is checked; whether a header was written is
  // left open.
  if (c.fibers_kept > 0) {
    EXPECT_EQ(run.text.find(kListingHeader), 0u);
  }
}

const FailureCase kFailures[] = {
    {"BadRealInSecondPart", "pipe n=4\n# bars\ncircle D=31;4\n", PrintEnd::kErrorBox,
     "part 2 (circle, line 3): '31;4' is not a valid floating point value.", 1, 4},
    {"DimensionCheckInFirstPart", "box a=10 t=20\npoint\n", PrintEnd::kInputError,
     "part 1 (box, line 1): 请输入正确数据 Please input the right data", 0, 0},
    {"BadRealInThirdPart", "point\npoint\ncircle D=x\n", PrintEnd::kErrorBox,
     "part 3 (circle, line 3): 'x' is not a valid floating point value.", 2, 2},
    // The limit is the whole Print's: 20 + 20 fibers pass 30 in the second part.
    {"FiberLimitOfTheWhole", "pipe\npipe\n", PrintEnd::kErrorBox,
     "part 2 (pipe, line 2): Too many fibers: at most 30 per Print.", 1, 20},
};

INSTANTIATE_TEST_SUITE_P(Cases, CompositeFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

// The start belongs to the composite and not to a part, so the message names no part. It is
// checked before anything is written: even the header is absent.
TEST(Composite, BadStartNumberIsAnErrorBox) {
  const CompositeRun run = RunFile("point\n", "x");
  EXPECT_EQ(run.print.result.end, PrintEnd::kErrorBox);
  EXPECT_EQ(run.print.result.message, "start: 'x' is not a valid integer value.");
  EXPECT_EQ(run.text, "");
}

// With keep_fibers each part keeps its listed fibers beside the listing. The base point comes back
// as numbers, the area as the text that was listed. Numbering runs on across the parts, so the
// point behind 4 pipe fibers is rebar-005.
TEST(Composite, KeepsFibersAndBasePointsWhenAsked) {
  CompositePrintOptions options;
  options.keep_fibers = true;
  const CompositeRun run = RunFile("pipe n=4 c1=5\npoint c2=-2.5 A=7\n", "1", options);
  ASSERT_EQ(run.print.parts.size(), 2u);
  EXPECT_EQ(run.print.parts[0].listed.size(), 4u);
  EXPECT_EQ(run.print.parts[0].c1, 5);
  EXPECT_EQ(run.print.parts[1].c2, -2.5);
  ASSERT_EQ(run.print.parts[1].listed.size(), 1u);
  EXPECT_EQ(run.print.parts[1].listed[0].name, "rebar-005");
  EXPECT_EQ(run.print.parts[1].listed[0].area_text, "7");
}

// The composite's picture is a section picture: each part's fibers, base
// point and fiber 1 in its colour, the axes through the origin, one scale.
TEST(Composite, PictureColoursEachPartAndNamesItInTheKey) {
  CompositePrintOptions options;
  options.keep_fibers = true;
  const std::string file = "pipe n=4 c1=50\npoint c2=-25 A=7\n";
  // The picture needs the composite for the parts' labels and the Print for their fibers. RunFile
  // does not hand out its composite, so the same text is read once more here; both must come from
  // one file or labels and fibers would not match.
  const Composite composite = ReadCompositeFile(file, Pages(), ".");
  const CompositeRun run = RunFile(file, "1", options);
  const CompositePictureInput input = CompositePictureOf(composite, run.print);
  ASSERT_EQ(input.fibers.size(), 5u);
  ASSERT_EQ(input.parts.size(), 2u);
  // first is an index into input.fibers, not a fiber number: the point follows four pipe fibers,
  // so its index is 4 while its name ends in 005.
  EXPECT_EQ(input.parts[1].first, 4u);
  EXPECT_EQ(input.parts[1].count, 1u);
  EXPECT_EQ(input.parts[1].first_name, "rebar-005");
  EXPECT_EQ(input.fibers[4].rgb, PartColor(1));
  ASSERT_EQ(input.key.size(), 2u);
  EXPECT_EQ(input.key[0].text, "part 1 (pipe)");
  EXPECT_EQ(input.key[1].text, "part 2 (point)");
  EXPECT_NE(PartColor(0), PartColor(1));

  const SectionPicture picture = DrawCompositePicture(input, 400, 400);
  // The plain section picture of the same fibers at the same size serves as the reference, so
  // colours, key and the parts' base points must not change the scale.
  const SectionPicture page = DrawSectionPicture(input.fibers, "", 0, 0, 400, 400);
  EXPECT_EQ(picture.scale, page.scale);
  std::map<std::uint32_t, int> rings;
  std::set<std::string> texts;
  for (const PictureMark& m : picture.marks) {
    if (m.kind == PictureMarkKind::kRing) ++rings[m.rgb];
    if (m.kind == PictureMarkKind::kText) texts.insert(m.text);
  }
  // Each part's base point and fiber 1.
  EXPECT_EQ(rings, (std::map<std::uint32_t, int>{{PartColor(0), 2}, {PartColor(1), 2}}));
  for (const char* text : {"rebar-001", "rebar-005", "part 1 (pipe)", "base point"}) {
    EXPECT_TRUE(texts.count(text)) << text;
  }
  // The axes cross at the origin; part 1's base point is 50 to its right.
  const PictureMark& axis1 = picture.marks[0];
  const PictureMark& axis2 = picture.marks[1];
  // Both rings of a part share its colour, so the radius of 5 is what tells the base point from
  // fiber 1. Changing that radius in the drawing makes this search fail.
  const auto base = std::find_if(picture.marks.begin(), picture.marks.end(), [](const auto& m) {
    return m.kind == PictureMarkKind::kRing && m.rgb == PartColor(0) && m.r == 5;
  });
  ASSERT_NE(base, picture.marks.end());
  EXPECT_NEAR(base->x1 - axis2.x1, 50 * picture.scale, 1e-9);
  EXPECT_NEAR(base->y1, axis1.y1, 1e-9);
}

TEST(Composite, PartLabelsAndSizes) {
  const Composite file = ReadCompositeFile("\n\ni-section h=250\n", Pages(), ".");
  EXPECT_EQ(PartLabel(file.parts[0], 0), "part 1 (i-section, line 3)");
  EXPECT_EQ(PartSizes(file.parts[0]), "b1=300 t1=10 b2=300 t2=10 h=250 t3=10 n1=10 n2=10 n3=10");
  CompositePart made{FindPage("row"), {}, 0};
  EXPECT_EQ(PartLabel(made, 4), "part 5 (row)");
  EXPECT_EQ(PartSizes(made), "d=20 A=314.2 n=10");
}

// One page's check, as the page alone gives it.
SectionCheck PageCheck(const std::string& name, const std::map<std::string, std::string>& fields) {
  return testing::CheckPage(name, fields).check;
}

// Parts taken together by hand: areas add, first moments give the centroid,
// each part's moments move to it with A * d^2 (A * d1 * d2 for I12).
SectionProperties ByParallelAxes(const std::vector<SectionProperties>& parts) {
  // Needs two passes, since the transfer terms use the centroid of the whole, known only after all
  // areas are summed. The total area must not be zero. Two parts with A=1 at c1=0 and c1=10 give
  // c1=5, and each adds 1 * 5 * 5 = 25 to I22. Z1 and Z2 are not filled in.
  SectionProperties whole;
  double s1 = 0, s2 = 0;
  for (const SectionProperties& p : parts) {
    whole.A += p.A;
    s1 += p.A * p.c1;
    s2 += p.A * p.c2;
  }
  whole.c1 = s1 / whole.A;
  whole.c2 = s2 / whole.A;
  for (const SectionProperties& p : parts) {
    const double d1 = p.c1 - whole.c1, d2 = p.c2 - whole.c2;
    // I11 is about axis 1, so its distance is measured along axis 2, and the other way round for
    // I22. The I12 term keeps its sign: parts on opposite sides of the centroid in one direction
    // only make it smaller.
    whole.I11 += p.I11 + p.A * d2 * d2;
    whole.I22 += p.I22 + p.A * d1 * d1;
    whole.I12 += p.I12 + p.A * d1 * d2;
  }
  return whole;
}

// The tolerance is relative for values above 1 and an absolute 1e-9 below that, so a value of zero
// does not demand an exact match. Z1 and Z2 are not compared, because ByParallelAxes does not
// compute them.
void ExpectClose(const SectionProperties& got, const SectionProperties& want) {
  const auto near = [](double a, double b, const char* what) {
    EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::abs(b))) << what;
  };
  near(got.A, want.A, "A");
  near(got.c1, want.c1, "c1");
  near(got.c2, want.c2, "c2");
  near(got.I11, want.I11, "I11");
  near(got.I22, want.I22, "I22");
  near(got.I12, want.I12, "I12");
}

TEST(CompositeCheck, PropertiesOfTheWholeAreThePartsWithParallelAxisTerms) {
  // A box with a ring of bars inside it off centre, and a plate to one side:
  // every moment, the product I12 too, gets a transfer term.
  const std::map<std::string, std::string> box = {{"a", "300"}, {"b", "400"}, {"t", "20"}};
  const std::map<std::string, std::string> bars = {{"D", "150"}, {"A", "314.2"}, {"n", "8"},
                                                   {"c1", "40"}, {"c2", "-60"},  {"start", "41"}};
  const std::map<std::string, std::string> plate = {
      {"a", "200"}, {"t", "12"}, {"c1", "400"}, {"c2", "120"}, {"theta", "30"}, {"start", "49"}};
  CompositePrintOptions options;
  options.check = true;
  const CompositeRun run = RunFile(
      "box a=300 b=400 t=20\ncircle D=150 A=314.2 n=8 c1=40 c2=-60\n"
      "plate a=200 t=12 c1=400 c2=120 theta=30\n",
      "1", options);
  ASSERT_EQ(run.print.result.end, PrintEnd::kCompleted);
  ASSERT_TRUE(run.print.check && run.print.check->fibers && run.print.check->exact);

  // Each part is checked alone with the fields of its file line. The starts 41 and 49 continue
  // after the box's 40 fibers and the 8 bars, as the composite numbers them.
  const SectionCheck parts[] = {PageCheck("box", box), PageCheck("circle", bars),
                                PageCheck("plate", plate)};
  std::vector<SectionProperties> fibers, exact;
  for (const SectionCheck& part : parts) {
    ASSERT_TRUE(part.fibers && part.exact);
    fibers.push_back(*part.fibers);
    exact.push_back(*part.exact);
  }
  ExpectClose(*run.print.check->fibers, ByParallelAxes(fibers));
  ExpectClose(*run.print.check->exact, ByParallelAxes(exact));
  // A zero I12 would let a missing product term pass unnoticed; the off-centre bars and the turned
  // plate keep it away from zero. The count below is 40 + 8 + 10.
  EXPECT_NE(run.print.check->fibers->I12, 0);
  EXPECT_EQ(run.print.check->fiber_count, 58);

  // The bars lie in the box's hollow, touching no wall: no overlap. The
  // plate's own warning is named by its part.
  std::vector<std::string> codes;
  for (const CheckWarning& warning : run.print.check->warnings) codes.push_back(warning.code);
  // Along axis 1 the bars reach 40 + 75 + about 10 = 125, and the wall's inner face is at 150 - 20
  // = 130.
  EXPECT_EQ(std::find(codes.begin(), codes.end(), "parts-overlap"), codes.end());
  bool plate_named = false;
  for (const CheckWarning& warning : run.print.check->warnings) {
    if (warning.code == "no-thickness-stiffness") {
      plate_named = warning.message.starts_with("part 3 (plate, line 3): ");
    }
  }
  EXPECT_TRUE(plate_named);
}

// The fibers' texts of a listing: area and the coordinate across the axis.
std::vector<std::array<long double, 2>> ListedAcross(const std::string& listing, int axis) {
  std::vector<std::array<long double, 2>> fibers;
  std::size_t line = 0;
  for (std::size_t begin = 0, end; (end = listing.find("\r\n", begin)) != std::string::npos;
       begin = end + 2, ++line) {
    if (line < 3 || line % 2 == 0) continue;  // the header and the keyword lines
    const std::string data = listing.substr(begin, end - begin);
    // Works from the right end, so whatever precedes the last three values does not matter. With
    // data ending in ",314.2,40,-60" the area is 314.2; axis 1 takes -60, the distance from it,
    // and axis 2 takes 40. For axis 2 the text handed over is "40,-60", and strtold stops at the
    // comma.
    const std::size_t c3 = data.rfind(','), c2 = data.rfind(',', c3 - 1);
    const std::size_t c1 = data.rfind(',', c2 - 1);
    fibers.push_back({std::strtold(data.substr(c1 + 1, c2 - c1 - 1).c_str(), nullptr),
                      std::strtold(data.substr(axis == 1 ? c3 + 1 : c2 + 1).c_str(), nullptr)});
  }
  return fibers;
}

// Z of the whole is about the whole's own equal-area lines: the parts' Z do
// not add up to it.
TEST(CompositeCheck, PlasticModuliAreTheWholesAboutItsOwnLines) {
  CompositePrintOptions options;
  options.check = true;
  const CompositeRun run = RunFile(
      "box a=300 b=400 t=20\ncircle D=150 A=314.2 n=8 c1=40 c2=-60\n"
      "plate a=200 t=12 c1=400 c2=120 theta=30\n",
      "1", options);
  ASSERT_TRUE(run.print.check && run.print.check->fibers && run.print.check->exact);
  testing::PlasticOracle whole;
  // The box is built from four rectangles that do not overlap, so no corner counts twice: two of
  // 300 by 20 at 200 - 10 = 190 above and below, and two of 20 by 400 - 2 * 20 = 360 at 150 - 10 =
  // 140 on either side.
  whole.Rectangle(300, 20, 0, 190);
  whole.Rectangle(300, 20, 0, -190);
  whole.Rectangle(20, 360, 140, 0);
  whole.Rectangle(20, 360, -140, 0);
  for (int i = 0; i < 8; ++i) {
    // Bars are given by area, so the radius is sqrt(314.2 / pi), about 10. Their centres lie on a
    // circle of radius 150 / 2 = 75 about (40, -60), 45 degrees apart.
    whole.Disc(std::sqrt(314.2L / std::numbers::pi_v<long double>),
               40 + 75 * std::cos(2 * std::numbers::pi * i / 8),
               -60 + 75 * std::sin(2 * std::numbers::pi * i / 8));
  }
  whole.Rectangle(200, 12, 400, 120, std::numbers::pi / 6);
  const SectionCheck& check = *run.print.check;
  for (const int axis : {1, 2}) {
    const double exact = axis == 1 ? check.exact->Z1 : check.exact->Z2;
    const double fibers = axis == 1 ? check.fibers->Z1 : check.fibers->Z2;
    const long double want = whole.EqualAreaLine(axis).Z;
    // The exact Z is held against the oracle's shapes, the fibers' Z against the printed listing
    // with a tighter bound, so an error in either way of computing shows up on its own.
    EXPECT_NEAR(exact, want, 1e-9 * want) << axis;
    const long double listed = testing::PlasticOracle::FibersZ(ListedAcross(run.text, axis));
    EXPECT_NEAR(fibers, listed, 1e-12 * listed) << axis;
    double parts = 0;
    for (const char* name : {"box", "circle", "plate"}) {
      const std::map<std::string, std::map<std::string, std::string>> fields = {
          {"box", {{"a", "300"}, {"b", "400"}, {"t", "20"}}},
          {"circle", {{"D", "150"}, {"A", "314.2"}, {"n", "8"}, {"c1", "40"}, {"c2", "-60"}}},
          {"plate", {{"a", "200"}, {"t", "12"}, {"c1", "400"}, {"c2", "120"}, {"theta", "30"}}}};
      const SectionCheck part = PageCheck(name, fields.at(name));
      parts += axis == 1 ? part.exact->Z1 : part.exact->Z2;
    }
    // Guards against a whole that merely adds its parts' Z: the sum has to differ by more than 1 %
    // about both axes, so such a result could not pass.
    EXPECT_GT(std::fabs(exact - parts), 0.01 * exact) << axis;
  }
}

// Parts overlap where their exact shapes share area, not their extents.
struct OverlapCase {
  const char* name;
  const char* file;
  bool overlap;
};

// GoogleTest finds this overload by its name and argument type. Without it, a case would be shown
// as the raw bytes of the struct.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// Many cases come in pairs either side of the limit. Plates 10 thick fill -5 to 5, so one at c2=10
// begins at 5 and only touches, while at 9.9 it begins at 4.9 and shares a strip of 0.1. The
// pipe's wall runs from 90 to 100, so a point at 95 lies in it. In ARingAcrossAnothersWall the
// small ring reaches 100 + 100 = 200, past the large one's inner radius of 190.
const OverlapCase kOverlapCases[] = {
    // The README's and the help's example: 130 to the wall, the bars reach 110.
    {"BarsInTheBoxsHollow", "box a=300 b=300 t=20 n1=10 n2=10\ncircle D=200 A=314.2 n=8\n", false},
    {"BarsAcrossTheBoxsWall", "box a=300 b=300 t=20\ncircle D=280 A=314.2 n=8\n", true},
    {"ABarInThePipesBore", "pipe\npoint\n", false},
    {"ABarInThePipesWall", "pipe\npoint c1=95\n", true},
    {"ARingInAnothersBore", "pipe D=400 t=10\npipe D=200 t=10\n", false},
    {"ARingAcrossAnothersWall", "pipe D=400 t=10\npipe D=200 t=10 c1=100\n", true},
    {"PlatesSharingAnEdge", "plate a=200 t=10\nplate a=200 t=10 c2=10\n", false},
    {"PlatesSharingAStrip", "plate a=200 t=10\nplate a=200 t=10 c2=9.9\n", true},
    {"ATurnedPlateAcrossAWall", "box a=300 b=300 t=20\nplate a=100 t=10 c1=140 theta=45\n", true},
    {"ATurnedPlateInTheHollow", "box a=300 b=300 t=20\nplate a=100 t=10 theta=45\n", false},
    {"BarsOnAPlate", "plate a=200 t=10\nrow\n", true},
    {"BarsBesideAPlate", "plate a=200 t=10\nrow c2=20\n", false},
    {"AWebAndAPlateAcrossIt", "i-section\nplate a=50 t=10 c1=20\n", true},
    {"APlateBetweenTheFlanges", "i-section\nplate a=50 t=10 c1=60\n", false},
    // Walls that overlap describe no shape: the fibers' extents decide.
    {"APartWithoutAShape", "box a=30 b=30 t=16\npoint\n", true},
};

class PartsOverlap : public ::testing::TestWithParam<OverlapCase> {};

// The flag is compared both ways, so a warning on parts that merely touch fails just as a missed
// overlap does. Other warnings of the same check are ignored.
TEST_P(PartsOverlap, OnTheExactShapes) {
  const OverlapCase& c = GetParam();
  CompositePrintOptions options;
  options.check = true;
  const CompositeRun run = RunFile(c.file, "1", options);
  ASSERT_TRUE(run.print.check.has_value());
  bool overlap = false;
  for (const CheckWarning& warning : run.print.check->warnings) {
    overlap = overlap || warning.code == "parts-overlap";
  }
  EXPECT_EQ(overlap, c.overlap);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartsOverlap, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompositePlasticCase {
  std::string name;
  std::string file;
  // "code: message" of the whole's too-few-fibers and plastic-coarse, in order.
  std::vector<std::string> plastic;
};

class CompositePlastic : public ::testing::TestWithParam<CompositePlasticCase> {};

// Compares the whole list, so an additional warning, a missing one or a different order fails. An
// empty expected list means the whole must be silent on these two codes, even where a part has its
// own warning.
TEST_P(CompositePlastic, WarnsAndSaysWhetherMoreFibersHelp) {
  const CompositePlasticCase& c = GetParam();
  CompositePrintOptions options;
  options.check = true;
  const CompositeRun run = RunFile(c.file, "1", options);
  ASSERT_TRUE(run.print.check.has_value());
  std::vector<std::string> plastic;
  for (const CheckWarning& warning : run.print.check->warnings) {
    // A part's own warnings name the part.
    if (warning.message.starts_with("part ")) continue;
    if (warning.code == "plastic-coarse" || warning.code == "too-few-fibers") {
      plastic.push_back(warning.code + ": " + warning.message);
    }
  }
  EXPECT_EQ(plastic, c.plastic);
}

// The messages are compared to the letter, percentages and rounding included, so a change to fiber
// placing or number format shows here. In the first case the advice compares the pipe at 4 * 4 =
// 16 fibers with the bars still at 8.
const CompositePlasticCase kCompositePlastic[] = {
    // The pipe's counts are raised, the bars' are not: 4 times more bars
    // would be another section.
    {"ACoarsePipeWithBarsInside",
     "pipe n=4\ncircle D=100 A=314.2 n=8\n",
     {"plastic-coarse: Z1 of the fibers is +8.40 % from the exact 439855.1; raising every count "
      "that divides a "
      "part 4 times gives -0.15 %",
      "plastic-coarse: Z2 of the fibers is +8.40 % from the exact 439855.1; raising every count "
      "that divides a "
      "part 4 times gives -0.15 %"}},
    {"BarsAlone",
     "row\npoint c2=50\n",
     {"too-few-fibers: I11 (about axis 1) of the fibers is -61.27 % from the exact 128275.8, Z1 "
      "-93.02 % from the exact 14335.43; raising the parts' counts would change the section, not "
      "divide it finer: part 1 (row, line 1): the bars' fibers sit at their centres"}},
    // A part's too-few-fibers names axis 2: only Z1 has a warning of its own.
    {"APartsWarningNamesAnAxis",
     "pipe n=2\nbox\n",
     {"plastic-coarse: Z1 of the fibers is +22.77 % from the exact 903333.3; raising every count "
      "that divides a "
      "part 4 times gives +1.01 %"}},
    {"APlatesWarningNamesItsThicknessAxis", "plate a=400 t=200\nrow c2=-80\n", {}},
    // The point alone warns on both axes (-100 %); in the pipe it is nothing.
    {"ABarInAPipe", "pipe n=100\npoint\n", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CompositePlastic, ::testing::ValuesIn(kCompositePlastic),
                         [](const auto& info) { return info.param.name; });

// One part without an exact shape is enough: two walls of 16 need 32 and the box is only 30 wide.
// The properties from the fibers do not depend on the shapes and stay available.
TEST(CompositeCheck, APartWithoutAnExactShapeLeavesTheWholeWithoutOne) {
  CompositePrintOptions options;
  options.check = true;
  // Walls that overlap describe no real box.
  const CompositeRun run = RunFile("point\nbox a=30 b=30 t=16\n", "1", options);
  ASSERT_EQ(run.print.result.end, PrintEnd::kCompleted);
  EXPECT_TRUE(run.print.check->fibers.has_value());
  EXPECT_FALSE(run.print.check->exact.has_value());
}

// Neither part wraps within itself: the first point takes 2147483647 and the second -2147483648.
// The wrap lies between the parts, so only a check over the whole numbering can report it.
TEST(CompositeCheck, NumbersThatWrapAcrossPartsAreReported) {
  CompositePrintOptions options;
  options.check = true;
  const CompositeRun run = RunFile("point\npoint\n", "2147483647", options);
  ASSERT_TRUE(run.print.check.has_value());
  bool wrapped = false;
  for (const CheckWarning& warning : run.print.check->warnings) {
    wrapped = wrapped || warning.code == "numbers-wrap";
  }
  EXPECT_TRUE(wrapped);
}

struct FileCase {
  std::string text;
  // "page@line name=[text]..." per part, after "start=[N]" when the file
  // gives one other than 1; or the error.
  std::string expected;
  const char* separator = ".";
};

// Turns a composite into one line to compare with a table entry. A start of "1" is left out, so a
// file that says start=1 looks the same as one without a start line. Fields come out sorted by
// name, capitals first, whatever their order in the file, and only the fields the file gave
// appear.
std::string Describe(const Composite& composite) {
  std::string out;
  if (composite.start != "1") out = "start=[" + composite.start + "]";
  for (const CompositePart& part : composite.parts) {
    if (!out.empty()) out += " / ";
    out += std::string(part.page->cli_name) + "@" + std::to_string(part.line);
    for (const auto& [name, text] : part.texts) out += " " + name + "=[" + text + "]";
  }
  return out;
}

TEST(CompositeFile, AcceptedAndRefused) {
  // CR LF, LF and CR alone each end one line: in "point\r\n\rpoint\n\npoint" the empty lines are 2
  // and 4, so the points stand on 1, 3 and 5. A repeated field keeps its last text, but a second
  // start= line is refused. "#" opens a comment only at the beginning of a line, so Steel#2 stays
  // whole. Separators are converted in real fields only; a quoted name is cut after 80 characters:
  // "tube" and 76 more.
  const FileCase cases[] = {
      {"pipe D=200 t=10\n", "pipe@1 D=[200] t=[10]"},
      {"# a comment\n\n  \t\nplate n=4\r\n", "plate@4 n=[4]"},
      {"  # indented comment\npoint", "point@2"},
      {"row\telement=\"_Picked Set\"  material=\"\"", "row@1 element=[_Picked Set] material=[]"},
      {"point element=a=b material=Steel#2", "point@1 element=[a=b] material=[Steel#2]"},
      {"point element=\"say \\\"hi\\\" \\\\ \\t\"", "point@1 element=[say \"hi\" \\ \t]"},
      {"point element=\"C:\\\\dir\"", "point@1 element=[C:\\dir]"},
      {"point element=pre\"fix x\"", "point@1 element=[prefix x]"},
      {"point A=1 A=2", "point@1 A=[2]"},
      {"point\npoint\n", "point@1 / point@2"},
      {"", ""},
      {"# nothing but comments\n\n", ""},
      {"tube D=1\n", "line 1: unknown page 'tube'"},
      {"\n# x\npipe x=1\n", "line 3: page 'pipe' has no field 'x'"},
      {"pipe D\n", "line 1: 'D' is not NAME=TEXT"},
      {"pipe element=\"a\n", "line 1: a quote is not closed"},
      {"pipe D=\"1\"2\n", "line 1: text follows a closing quote"},
      {"pipe element=\"\\q\"\n", "line 1: unknown escape '\\q' in quotes"},
      {"Pipe\n", "line 1: unknown page 'Pipe'"},
      // Windows editors: a byte-order mark, CR LF and CR alone; each end is one line.
      {"\xEF\xBB\xBFpipe D=1\n", "pipe@1 D=[1]"},
      {"\xEF\xBB\xBF# c\r\npoint\r\n", "point@2"},
      {"point A=3\rpoint A=4\r", "point@1 A=[3] / point@2 A=[4]"},
      {"point\r\n\rpoint\n\npoint", "point@1 / point@3 / point@5"},
      {"point\r\rtube\r", "line 3: unknown page 'tube'"},
      {"point element=\"a\rb\"\n", "line 1: a quote is not closed"},
      // The start number.
      {"start=101\npoint\n", "start=[101] / point@2"},
      {"point\n\t start=\"-3\"\n", "start=[-3] / point@1"},
      {"start=7\n", "start=[7]"},
      {"point start=9\n", "point@1 start=[9]"},
      {"start=1\npoint\n\n# x\nstart=2\n", "line 5: a second start= line"},
      {"start=5 pipe\n", "line 1: start= stands on a line of its own"},
      // Reals are written with "."; they come out with the separator in force.
      {"circle D=200.5 A=314.2 n=8 element=a.b\n",
       "circle@1 A=[314,2] D=[200,5] element=[a.b] n=[8]", ","},
      {"pipe n=$1A element=1,5\n", "pipe@1 element=[1,5] n=[$1A]", ","},
      {"point A=1.5 c1=-.5e3\n", "point@1 A=[1·5] c1=[-·5e3]", "·"},
      {"circle\n\nplate theta=22,5\n",
       "line 3: field 'theta' holds ',': composite files write reals with '.'", ","},
      {"plate theta=22,5\n",
       "line 1: field 'theta' holds ',': composite files write reals with '.'"},
      {"point A=1·5\n", "line 1: field 'A' holds '·': composite files write reals with '.'", "·"},
      // What a message quotes is shown escaped and cut.
      {"\x1b[2Jpipe\n", "line 1: unknown page '\\x1b[2Jpipe'"},
      {"pipe D\x07\n", "line 1: 'D\\x07' is not NAME=TEXT"},
      {"pipe \x1b=1\n", "line 1: page 'pipe' has no field '\\x1b'"},
      {"pipe element=\"\\\x1b\"\n", "line 1: unknown escape '\\\\x1b' in quotes"},
      {"tube" + std::string(1 << 20, 'x') + "\n",
       "line 1: unknown page 'tube" + std::string(76, 'x') + "…'"},
  };
  for (const FileCase& c : cases) {
    std::string got;
    try {
      got = Describe(ReadCompositeFile(c.text, Pages(), c.separator));
    } catch (const CompositeFileError& error) {
      // The error text takes the place of the description, so one expected string serves both
      // outcomes: a refused file's text begins with "line N:". Exceptions of another type are not
      // caught and fail the test.
      got = error.what();
    }
    // Only the first 100 characters are shown on failure, since one case holds more than a
    // million.
    EXPECT_EQ(got, c.expected) << c.text.substr(0, 100);
  }
}

// Fields not given are written with their initial texts, in the page's order, so the file does not
// depend on those defaults later. The part's start of 9 is dropped, since the composite numbers
// its parts itself. An empty material has to be written as \"\" because leaving it out would bring
// back the initial text on reading.
TEST(CompositeFile, WritesTheStartAndEveryFieldButAPartsStartAndReadsBack) {
  Composite composite;
  composite.start = "101";
  composite.parts.push_back({FindPage("pipe"), {{"n", "4"}, {"start", "9"}}, 0});
  composite.parts.push_back(
      {FindPage("point"), {{"element", "a \"b\"\\c\td"}, {"material", ""}, {"c1", "1.5"}}, 0});
  const std::string text = CompositeFileText(composite, ".");
  EXPECT_EQ(text,
            "start=101\n"
            "pipe D=200 t=10 n=4 c1=0 c2=0 element=_PickedSet2 material=iSteel01\n"
            "point A=20 c1=1.5 c2=0 element=\"a \\\"b\\\"\\\\c\\td\" material=\"\"\n");
  const Composite back = ReadCompositeFile(text, Pages(), ".");
  ASSERT_EQ(back.parts.size(), 2u);
  EXPECT_EQ(back.start, "101");
  EXPECT_EQ(back.parts[1].texts.at("element"), "a \"b\"\\c\td");
  EXPECT_EQ(back.parts[1].texts.at("material"), "");
  EXPECT_EQ(back.parts[0].texts.count("start"), 0u);
  // Writing what was read must give the same text again, so saving a file repeatedly does not
  // alter it.
  EXPECT_EQ(CompositeFileText(back, "."), text);
}

// A file saved where "," is the separator reads the same where "." is, and
// back: the file always holds ".", the composite the separator in force.
TEST(CompositeFile, RealsAreWrittenWithAPointWhateverTheSeparator) {
  const struct {
    // A string and not a character, because "·" takes more than one byte in UTF-8.
    const char* separator;
    const char* typed;    // a real field's text as the window holds it
    const char* written;  // as the file holds it
  } cases[] = {
      {",", "314,2", "314.2"},
      {".", "314.2", "314.2"},
      {"·", "3·5e-1", "3.5e-1"},
      {",", "1e3", "1e3"},
  };
  for (const auto& c : cases) {
    Composite composite;
    // A and c2 hold reals and are converted; element holds the same kind of comma as plain text
    // and must come through unchanged in both directions.
    composite.parts.push_back(
        {FindPage("circle"), {{"A", c.typed}, {"c2", c.typed}, {"element", "a,b"}}, 0});
    const std::string text = CompositeFileText(composite, c.separator);
    // The start line is written even though this composite never sets a start: it holds "1" from
    // the beginning.
    EXPECT_EQ(text, "start=1\ncircle D=200 A=" + std::string(c.written) +
                        " n=20 c1=0 c2=" + c.written + " element=a,b material=iSteel01\n")
        << c.separator;
    const Composite back = ReadCompositeFile(text, Pages(), c.separator);
    ASSERT_EQ(back.parts.size(), 1u);
    EXPECT_EQ(back.parts[0].texts.at("A"), c.typed) << c.separator;
    EXPECT_EQ(back.parts[0].texts.at("element"), "a,b") << c.separator;
    EXPECT_EQ(CompositeFileText(back, c.separator), text) << c.separator;
  }
}

// A field a part does not give keeps its initial text, with the separator
// the Print reads with: the same listing under "," as under ".".
TEST(Composite, FieldsNotGivenReadWithTheSeparatorInForce) {
  const std::string file = "circle n=3\npoint c1=1.5\n";
  CompositePrintOptions comma;
  comma.print.decimal_separator = ",";
  const CompositeRun with_comma = RunFile(file, "1", comma);
  const CompositeRun with_point = RunFile(file);
  EXPECT_EQ(with_comma.print.result.end, PrintEnd::kCompleted) << with_comma.print.result.message;
  EXPECT_EQ(with_comma.text, with_point.text);
}

}  // namespace
}  // namespace kestrova
