// Fibers read back, grouped into sections and checked: properties, the
// warnings of a hand-written file, numbered names and coincident points.

#include "core/read_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_source.h"
#include "core/inspect_report.h"
#include "core/rebar_reader.h"

namespace kestrova {
namespace {

// The text is read as a file m.inp held in memory, and ReadRebar hands the fibers on to the
// ReadSections, which groups them. A refused line fails the test here, but the sections are still
// returned to the caller.
ReadSections Sections(const std::string& text, bool keep_points = false) {
  MemoryInputOpener opener({{"m.inp", text}});
  ReadSections sections(keep_points);
  const ReadInput read = ReadRebar("m.inp", opener, sections);
  EXPECT_EQ(read.error_count, 0) << (read.errors.empty() ? "" : read.errors[0].Text());
  return sections;
}

std::string Rebar(const std::string& name, const std::string& material = "S") {
  return "*rebar,element=beam,material=" + material + ",name=" + name + "\n";
}

std::vector<std::string> Labels(const ReadSections& sections) {
  std::vector<std::string> labels;
  for (const ReadSection& s : sections.sections()) {
    labels.push_back(s.Label() + ":" + std::to_string(s.check.fibers()) + ":" +
                     std::to_string(s.runs));
  }
  return labels;
}

// Outside the part, fibers of _PickedSet2 and 101 alternate, so each of the two has 2 fibers in 2
// runs. Those of r3 and r4 follow each other in one part, written Beam and BEAM, and make a single
// run of 2. A label keeps the first spelling met, and "my set" loses its quotes.
TEST(ReadSections, GroupsBySetOrElementWithinTheirPart) {
  const ReadSections sections =
      Sections(Rebar("r1") + "_PickedSet2,1,0,0\n101,1,0,0\n" + Rebar("r2") +
               "_pickedset2,1,1,0\n0101,1,1,0\n"  // the same set and element, written otherwise
               "*Part, name=Beam\n" +
               Rebar("r3") +
               "_PickedSet2,1,0,0\n*End Part\n"
               "*Part, name=BEAM\n" +
               Rebar("r4") + "_PICKEDSET2,1,1,0\n*End Part\n" + Rebar("r5") + "\"my set\",1,0,0\n");
  // label:fibers:runs
  EXPECT_EQ(Labels(sections), (std::vector<std::string>{"_PickedSet2:2:2", "101:2:2",
                                                        "Beam._PickedSet2:2:1", "my set:1:1"}));
}

TEST(ReadSections, SectionKeysIgnoreCaseAndLeadingZeros) {
  EXPECT_EQ(SectionKey(true, "beam", "_PickedSet2"), SectionKey(true, "BEAM", "_pickedset2"));
  EXPECT_EQ(SectionKey(false, "", "0101"), SectionKey(false, "", "101"));
  EXPECT_NE(SectionKey(false, "", "101"), SectionKey(false, "", "101a"));
  EXPECT_NE(SectionKey(true, "", "S"), SectionKey(false, "", "S"));
  // Part and name must stay apart in the key: joined by a dot, as in a label, both would read
  // a.b.c and two sections would merge.
  EXPECT_NE(SectionKey(true, "a", "b.c"), SectionKey(true, "a.b", "c"));
}

TEST(ReadSections, NamesGivenByTheUserPickSections) {
  const ReadSections sections = Sections(Rebar("r1") + "_PickedSet2,1,0,0\n*Part, name=Beam\n" +
                                         Rebar("r2") + "101,1,0,0\n_PickedSet2,1,0,0\n*End Part\n");
  // The numbers are places in sections(), by first appearance: 0 is _PickedSet2 outside a part, 1
  // is Beam.101, 2 is Beam._PickedSet2. A name without a part finds the section inside and outside
  // parts, hence {0, 2}; with the part it finds that one alone. A part's name by itself finds
  // none.
  const std::pair<const char*, std::vector<std::size_t>> cases[] = {
      {"_pickedset2", {0, 2}},
      {"Beam._PickedSet2", {2}},
      {"beam.0101", {1}},
      {"101", {1}},
      {"none", {}},
      {"Beam", {}},
  };
  for (const auto& [name, found] : cases) EXPECT_EQ(sections.Find(name), found) << name;
}

TEST(ReadSections, PropertiesAreTheSectionChecks) {
  // Four fibers of area 25 at (+-10, +-10): A 100, c (0, 0), I11 = I22 = 10000,
  // Z1 = Z2 = 1000.
  const ReadSections sections =
      Sections(Rebar("r1") + "S,25,10,10\nS,25,-10,10\nS,25,-10,-10\nS,25,10,-10\n");
  const SectionProperties p = sections.sections()[0].check.Properties();
  EXPECT_EQ(p.A, 100);
  EXPECT_EQ(p.c1, 0);
  EXPECT_EQ(p.c2, 0);
  // Each fiber adds 25 * 10 * 10 = 2500, which makes 10000 for four. For I12 the products of the
  // coordinates are 100, -100, 100 and -100, and cancel.
  EXPECT_EQ(p.I11, 10000);
  EXPECT_EQ(p.I22, 10000);
  EXPECT_EQ(p.I12, 0);
  EXPECT_EQ(p.Z1, 1000);
  EXPECT_EQ(p.Z2, 1000);
}

TEST(ReadSections, TextIsTheSectionChecksTableWithTheFibersColumnAlone) {
  const ReadSections sections =
      Sections(Rebar("r-1") + "S,25,10,10\n" + Rebar("r-2") + "S,25,-10,10\n" + Rebar("r-3") +
               "S,25,-10,-10\n" + Rebar("r-5") + "S,25,10,-10\n");
  EXPECT_EQ(InspectSectionText(sections.sections()[0]),
            "section S: 4 fibers, material S\n"
            "section check: 4 fibers\n"
            "property         fibers\n"
            "A                   100\n"
            "c1                    0\n"
            "c2                    0\n"
            "I11               10000\n"
            "I22               10000\n"
            "I12                   0\n"
            "I1                10000\n"
            "I2                10000\n"
            "alpha                 -\n"
            "Z1                 1000\n"
            "Z2                 1000\n"
            "warning: numbers-gap: r-3 is followed by r-5 at m.inp:8 (1 fiber)\n");
}

TEST(ReadSections, MaterialsInTheOrderTheyComeEachItsColour) {
  const ReadSections sections = Sections(Rebar("r1", "A") + "S,1,0,0\n" + Rebar("r2", "B") +
                                             "S,1,1,0\n" + Rebar("r3", "A") + "S,1,2,0\n",
                                         /*keep_points=*/true);
  const ReadSection& s = sections.sections()[0];
  EXPECT_EQ(s.materials, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(s.points.size(), 3u);
  // The colour follows the material's place in materials, not the fiber's own place: r3 comes back
  // to A, place 0, and takes the first colour again.
  EXPECT_EQ(s.points[0].rgb, kPictureFiberColor);
  EXPECT_EQ(s.points[1].rgb, SectionMaterialColor(1));
  EXPECT_EQ(s.points[2].rgb, kPictureFiberColor);
  EXPECT_NE(SectionMaterialColor(1), kPictureFiberColor);
  EXPECT_EQ(s.first_name, "r1");
  EXPECT_EQ(SectionHeading(s), "section S: 3 fibers, materials A, B");
}

TEST(ReadSections, WarningsOfHandWrittenFiles) {
  // A gap is told when a number is not one more than the one before it under the same prefix: 3
  // after 1, 4 after 5, 2 after 2. A name without a number, such as x, ends the sequence, so bar-9
  // after it brings no warning. rebar--002, rebar--001 and rebar-000 read as -2, -1 and 0 under
  // the prefix rebar-.
  const struct {
    const char* why;
    // One warning names the first fiber concerned and counts them: b4 and b3 both step back, which
    // gives a single line at b4 with 2 fibers. Points are compared as numbers, so "-0.0,5.000"
    // meets "0,5" and "0.5E1,0" meets "5,0".
    std::string text;
    std::vector<CheckWarning> warnings;
  } cases[] = {
      {"a listing as Kestrova writes it",
       Rebar("rebar-001") + "S,1,0,0\n" + Rebar("rebar-002") + "S,1,1,0\n" + Rebar("rebar-003") +
           "S,1,2,0\n",
       {}},
      {"999 to 1000: the numbers go on",
       Rebar("rebar-999") + "S,1,0,0\n" + Rebar("rebar-1000") + "S,1,1,0\n",
       {}},
      {"numbers below 0, as the listing writes them",
       Rebar("rebar--002") + "S,1,0,0\n" + Rebar("rebar--001") + "S,1,1,0\n" + Rebar("rebar-000") +
           "S,1,2,0\n",
       {}},
      {"a name twice, and so a repeat",
       Rebar("rebar-001") + "S,1,0,0\n" + Rebar("rebar-002") + "S,1,1,0\n" + Rebar("rebar-002") +
           "S,1,2,0\n",
       {{"duplicate-name",
         "rebar-002 comes again at m.inp:6; the solver refuses a name twice in one element set "
         "(1 fiber)"},
        {"numbers-gap", "rebar-002 is followed by rebar-002 at m.inp:6 (1 fiber)"}}},
      {"one rebar in one set on two data lines",
       Rebar("R") + "S,1,0,0\nS,1,1,0\n",
       {{"duplicate-name",
         "R comes again at m.inp:3; the solver refuses a name twice in one element set "
         "(1 fiber)"}}},
      {"a gap, and a name not numbered between",
       Rebar("bar-1") + "S,1,0,0\n" + Rebar("bar-3") + "S,1,1,0\n" + Rebar("x") + "S,1,2,0\n" +
           Rebar("bar-9") + "S,1,3,0\n",
       {{"numbers-gap", "bar-1 is followed by bar-3 at m.inp:4 (1 fiber)"}}},
      {"numbers going back",
       Rebar("b5") + "S,1,0,0\n" + Rebar("b4") + "S,1,1,0\n" + Rebar("b3") + "S,1,2,0\n",
       {{"numbers-gap", "b5 is followed by b4 at m.inp:4 (2 fibers)"}}},
      {"another prefix starts its own numbers",
       Rebar("a-1") + "S,1,0,0\n" + Rebar("b-7") + "S,1,1,0\n" + Rebar("b-8") + "S,1,2,0\n",
       {}},
      {"areas of 0 and below",
       Rebar("r1") + "S,0,0,0\n" + Rebar("r2") + "S,-1E-3,1,0\n",
       {{"area-not-positive", "r1 at m.inp:2 has area \"0\", zero or negative (2 fibers)"}}},
      {"two fibers at one point, -0 being 0",
       Rebar("r1") + "S,1,0,5\n" + Rebar("r2") + "S,1,-0.0,5.000\n" + Rebar("r3") +
           "S,1,0.5E1,0\n" + Rebar("r4") + "S,1,5,0\n",
       {{"coincident-fibers",
         "r2 at m.inp:4 lies at (0, 5), as an earlier fiber does (2 fibers)"}}},
      {"names outside printable ASCII, and a comma in a quoted one",
       Rebar("r1", "钢") + "S,1,0,0\n" + Rebar("\"r,2\"") + "S,1,1,0\n",
       {{"name-comma",
         "the rebar name \"r,2\" holds \",\", which the solver reads as a field separator "
         "(m.inp:4)"},
        {"name-not-ascii",
         "the material name holds byte 0xE9 at position 1, outside printable ASCII (m.inp:2)"}}},
  };
  for (const auto& c : cases) {
    const ReadSections sections = Sections(c.text);
    ASSERT_EQ(sections.sections().size(), 1u) << c.why;
    EXPECT_EQ(sections.sections()[0].check.Warnings(), c.warnings) << c.why;
  }
}

TEST(ReadSections, SectionsAreCheckedApart) {
  // The same names in two sets are two rebar each, as the solver takes them.
  const ReadSections sections =
      Sections(Rebar("r1") + "A,1,0,0\nB,1,0,0\n" + Rebar("r2") + "A,1,1,0\nB,1,1,0\n");
  ASSERT_EQ(sections.sections().size(), 2u);
  for (const ReadSection& s : sections.sections()) {
    EXPECT_EQ(s.check.Warnings(), std::vector<CheckWarning>()) << s.element;
  }
}

TEST(RebarNames, SplitIntoPrefixAndNumber) {
  // A minus is a sign only where another stands before it: rebar-001 is 1, rebar--005 is -5. Zero
  // takes no sign, so rebar--000 keeps both dashes in its prefix. The row with 18 digits is split
  // and the one with 19 is not, though both values would fit std::int64_t.
  const struct {
    const char* name;
    bool numbered;
    const char* prefix;
    const char* digits;
    std::int64_t number;
  } cases[] = {
      {"rebar-001", true, "rebar-", "001", 1},
      {"rebar--005", true, "rebar-", "-005", -5},
      {"R12", true, "R", "12", 12},
      {"12", true, "", "12", 12},
      {"rebar--000", true, "rebar--", "000", 0},
      {"R12b", false, "", "", 0},
      {"", false, "", "", 0},
      {"r1234567890123456789", false, "", "", 0},
      {"r123456789012345678", true, "r", "123456789012345678", 123456789012345678},
  };
  for (const auto& c : cases) {
    const std::optional<RebarNameNumber> split = SplitRebarName(c.name);
    ASSERT_EQ(split.has_value(), c.numbered) << c.name;
    if (!split) continue;
    EXPECT_EQ(split->prefix, c.prefix) << c.name;
    EXPECT_EQ(split->digits, c.digits) << c.name;
    EXPECT_EQ(split->number, c.number) << c.name;
  }
}

TEST(RebarNames, TheSetKnowsEachNameItHolds) {
  // Names are the same only as text: r7, r07 and r007 share the number 7 but differ, and so do x
  // and X, unlike in section keys. After r5 and r3, r4 fills the gap, and both ends must still be
  // known.
  const struct {
    std::vector<const char*> inserted;
    const char* name;
    bool is_new;
  } cases[] = {
      {{"rebar-001", "rebar-002"}, "rebar-001", false},
      {{"rebar-001", "rebar-002"}, "rebar-1", true},  // another text
      {{"rebar-001", "rebar-003"}, "rebar-002", true},
      {{"rebar-001", "rebar-003", "rebar-002"}, "rebar-003", false},  // runs joined
      {{"r5", "r3"}, "r4", true},
      {{"r5", "r3", "r4"}, "r5", false},
      {{"r5", "r3", "r4"}, "r3", false},
      {{"r7"}, "r07", true},
      {{"r07"}, "r007", true},
      {{"x"}, "x", false},
      {{"x"}, "X", true},
      {{"rebar--005"}, "rebar-005", true},
      {{"rebar--0"}, "rebar-0", true},
  };
  for (const auto& c : cases) {
    RebarNameSet set;
    for (const char* name : c.inserted) EXPECT_TRUE(set.Insert(name)) << name;
    // Insert both asks and adds: true means the name was new and is now held. Each case therefore
    // needs a set of its own.
    EXPECT_EQ(set.Insert(c.name), c.is_new) << c.name;
  }
}

TEST(PointSetTest, KnowsEachPointOfAMillion) {
  PointSet points;
  for (int i = 0; i < 1000000; ++i) ASSERT_TRUE(points.Insert(i * 0.25, -i * 0.5)) << i;
  // (125, -250) went in at i = 500, and -0.0 must equal the 0 of i = 0. Both are refused without
  // being added, while (-250, 0.5) is new, which gives 1000001.
  EXPECT_FALSE(points.Insert(125, -250));
  EXPECT_FALSE(points.Insert(-0.0, 0));
  EXPECT_TRUE(points.Insert(-250, 0.5));
  EXPECT_EQ(points.size(), 1000001u);
}

// Every point held stays found after its table has doubled, also where a
// run of slots wrapped from the table's end to its start: 200 tables of
// 20000 points see some 2400 doublings.
TEST(PointSetTest, KnowsEveryPointItHoldsAfterGrowing) {
  std::uint64_t state = 1;
  const auto next = [&state] {
    // Unsigned overflow wraps, so the sequence is the same on each run. The shift leaves the top
    // 20 bits, whole numbers from 0 to 1048575, which a double holds exactly.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 44);
  };
  std::size_t lost = 0;
  for (int table = 0; table < 200; ++table) {
    PointSet points;
    std::vector<std::pair<double, double>> held;
    for (int i = 0; i < 20000; ++i) {
      const double x1 = next(), x2 = next();
      if (points.Insert(x1, x2)) held.emplace_back(x1, x2);
    }
    // Insert returns true for a point it does not find, so each true counts one held point as
    // lost.
    for (const auto& [x1, x2] : held) lost += points.Insert(x1, x2);
  }
  EXPECT_EQ(lost, 0u);
}

}  // namespace
}  // namespace kestrova
