// kestrova-cli inspect end to end: the real program reads back what it
// wrote, and hand-written files, with the exit statuses of the other
// commands.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using kestrova::testing::CliDir;
using kestrova::testing::CliRun;

// The tests pass bare names such as page.inp to the program and read the results through dir_, so
// they rely on the program running with that directory as its working directory.
class InspectCliTest : public ::testing::Test {
 protected:
  // An ofstream makes no folders, so a test writing to sub/more.inp has to create sub first. The
  // temporary stream closes at the end of its statement, before the program is run on the file.
  std::string File(const std::string& name, const std::string& text) const {
    std::ofstream(dir_.Path(name), std::ios::binary) << text;
    return dir_.Path(name);
  }
  CliRun Cli(const std::vector<std::string>& args) const { return dir_.Cli(args); }
  std::string Read(const std::string& name) const { return dir_.Read(name); }

  CliDir dir_;
};

// The object after `"properties": {"fibers": ` (the first one at or after
// `from`), as its text.
std::string FibersProperties(const std::string& json, std::size_t from = 0) {
  const std::string key = "\"properties\": {\"fibers\": ";
  const std::size_t at = json.find(key, from);
  // A JSON text without the key gives this marker, so that a failed comparison shows plainly which
  // side had no properties.
  if (at == std::string::npos) return "(none)";
  const std::size_t begin = at + key.size();
  // The object holds plain values and no inner object, so the first closing brace is its own; the
  // + 1 keeps that brace in the text.
  return json.substr(begin, json.find('}', begin) + 1 - begin);
}

// The page's CSV rows (number,name,area,coord1,coord2,element,material) in
// the order of the inspect CSV's columns: element,number,name,area,coord1,
// coord2,material.
std::vector<std::string> PageRows(const std::string& csv) {
  std::vector<std::string> rows;
  // Starts after the header line. Each row has to end in a line feed, because the next row's start
  // is taken from its position.
  std::size_t at = csv.find('\n') + 1;
  while (at < csv.size()) {
    const std::size_t end = csv.find('\n', at);
    std::vector<std::string> f;
    std::size_t b = at;
    // The comma search is not limited to the row, so the comparison with end is what stops it
    // there; after the last row's last comma it gives npos, which stops it too. Fields are cut at
    // every comma, quoted or not, so this fits only pages whose names hold none.
    for (std::size_t c; (c = csv.find(',', b)) < end; b = c + 1) f.push_back(csv.substr(b, c - b));
    f.push_back(csv.substr(b, end - b));
    // For example 001,rebar-001,20,0,0,e,m becomes e,001,rebar-001,20,0,0,m.
    rows.push_back(f[5] + "," + f[0] + "," + f[1] + "," + f[2] + "," + f[3] + "," + f[4] + "," +
                   f[6]);
    at = end + 1;
  }
  return rows;
}

// The inspect CSV's rows without part, file and line.
std::vector<std::string> InspectRows(const std::string& csv) {
  std::vector<std::string> rows;
  std::size_t at = csv.find('\n') + 1;
  while (at < csv.size()) {
    const std::size_t end = csv.find('\n', at);
    std::string row = csv.substr(at, end - at);
    // The part is cut from the front, the line and then the file from the back, so the fields
    // between are never split. For example ,S1,1,r1,100,0,0,A,m.inp,2 becomes S1,1,r1,100,0,0,A.
    row = row.substr(row.find(',') + 1);            // part
    row = row.substr(0, row.rfind(','));            // line
    rows.push_back(row.substr(0, row.rfind(',')));  // file
    at = end + 1;
  }
  return rows;
}

// A round trip: each page is printed with its initial values, its listing is saved as an input
// file, and inspect must find the same fibers and the same properties that the page wrote to its
// own CSV and JSON.
TEST_F(InspectCliTest, EveryPagesListingReadsBackToItsFibersAndItsCheck) {
  for (const char* page : {"pipe", "box", "i-section", "plate", "circle", "row", "point"}) {
    const CliRun print = Cli({page, "--json", "page.json", "--csv", "page.csv"});
    ASSERT_EQ(print.exit_code, 0) << page;
    File("page.inp", print.out);
    const CliRun run = Cli({"inspect", "page.inp", "--json", "read.json", "--csv", "read.csv"});
    EXPECT_EQ(run.exit_code, 0) << page << run.err;
    EXPECT_EQ(run.err, "") << page;
    EXPECT_TRUE(run.out.starts_with("page.inp: 1 section")) << run.out;
    // Compared as text, so a number that came back equal but was written differently would fail as
    // well.
    EXPECT_EQ(InspectRows(Read("read.csv")), PageRows(Read("page.csv"))) << page;
    // The same doubles, written the same way, as the section check's.
    EXPECT_EQ(FibersProperties(Read("read.json")), FibersProperties(Read("page.json"))) << page;
  }
}

// Byte for byte what inspect wrote when these files were made: the pages'
// listings and files of other spellings, numbers and names (data/inspect).
TEST_F(InspectCliTest, ListingsAndOtherSpellingsReadToTheSameBytesAsBefore) {
  const std::string data = KESTROVA_TEST_DATA_DIR;
  // Binary mode keeps the CR LF of the listings, which a text-mode read could change on some
  // platforms. A file that cannot be opened reads as an empty string.
  const auto source = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Written before the loop, as escapes.inp includes it by name from the same directory.
  File("inc.inp", source(data + "/inspect/inc.inp"));  // escapes.inp's *INCLUDE
  for (const std::string name :
       {"pipe_default.txt", "box_default.txt", "i_section_default.txt", "plate_default.txt",
        "circle_default.txt", "row_default.txt", "point_default.txt", "variants.inp", "numbers.inp",
        "escapes.inp"}) {
    // The listings lie in the data directory itself and the other inputs in its inspect folder,
    // but the expected results of both kinds are in inspect, under the input's name with .inspect
    // added.
    const bool listing = name.ends_with(".txt");
    File(name, source(data + (listing ? "/" : "/inspect/") + name));
    const CliRun run = Cli({"inspect", name, "--json", name + ".json", "--csv", name + ".csv"});
    // The exit status and all four outputs go into one text, so a change in any of them fails the
    // case. The expected files have to keep these separator lines exactly.
    const std::string all = "--- exit " + std::to_string(run.exit_code) + "\n" + run.out +
                            "--- stderr\n" + run.err + "--- json\n" + Read(name + ".json") +
                            "--- csv\n" + Read(name + ".csv");
    EXPECT_EQ(all, source(data + "/inspect/" + name + ".inspect")) << name;
  }
}

// The listing does not say where a part ends, so the box's 40 fibers and the circle's 8 come back
// as one section of 48, with both materials in the order in which they first appear.
TEST_F(InspectCliTest, ACompositesListingReadsBackToItsFibersAndItsCheck) {
  File("parts.txt", "box a=300 b=300 t=20 n1=10 n2=10\ncircle D=200 A=314.2 n=8 material=B500\n");
  const CliRun print =
      Cli({"composite", "parts.txt", "start=101", "--json", "c.json", "--csv", "c.csv"});
  ASSERT_EQ(print.exit_code, 0) << print.err;
  File("member.inp", print.out);
  const CliRun run = Cli({"inspect", "member.inp", "--json", "read.json", "--csv", "read.csv"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("section _PickedSet2: 48 fibers, materials iSteel01, B500\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(InspectRows(Read("read.csv")), PageRows(Read("c.csv")));
  EXPECT_EQ(FibersProperties(Read("read.json")), FibersProperties(Read("c.json")));
}

TEST_F(InspectCliTest, StdoutHasEachSectionsTableAndWarningsStderrTheRefusedLines) {
  File("m.inp",
       "*Part, name=Beam\n"
       "*rebar, element=beam, material=S, name=bar-1\n"
       "set1, 100, 0, 0\n"
       "*rebar, element=beam, material=S, name=bar-3\n"
       "set1, 100, 10, 0\n"
       "*rebar, element=beam, material=S\n"
       "set1, 100, 20, 0\n"
       "*End Part\n"
       "*INCLUDE, INPUT=sub/more.inp\n");
  mkdir(dir_.Path("sub").c_str(), 0700);
  File("sub/more.inp", "*rebar, element=beam, material=T, name=b\n7, 50, 0, 0\n7, x, 0, 0\n");
  const CliRun run = Cli({"inspect", "m.inp"});
  // Refused lines make the status 1, yet everything that could be read is still printed.
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "m.inp:6: *REBAR needs NAME=\n"
            "sub/more.inp:3: area 'x' is not a number\n");
  EXPECT_EQ(run.out,
            "m.inp: 2 sections, 3 fibers; 2 lines refused\n"
            "\n"
            "section Beam.set1: 2 fibers, material S\n"
            "section check: 2 fibers\n"
            "property         fibers\n"
            "A                   200\n"
            "c1                    5\n"
            "c2                    0\n"
            "I11                   0\n"
            "I22                5000\n"
            "I12                   0\n"
            "I1                 5000\n"
            "I2                    0\n"
            "alpha                90\n"
            "Z1                    0\n"
            "Z2                 1000\n"
            "warning: numbers-gap: bar-1 is followed by bar-3 at m.inp:5 (1 fiber)\n"
            "\n"
            "section 7: 1 fiber, material T\n"
            "section check: 1 fiber\n"
            "property         fibers\n"
            "A                    50\n"
            "c1                    0\n"
            "c2                    0\n"
            "I11                   0\n"
            "I22                   0\n"
            "I12                   0\n"
            "I1                    0\n"
            "I2                    0\n"
            "alpha                 -\n"
            "Z1                    0\n"
            "Z2                    0\n");
}

TEST_F(InspectCliTest, ElementPicksOneSectionForEveryOutput) {
  // S1 gets its fibers from two keyword lines with different materials, and S2's stand between
  // them, so picking S1 has to filter line by line and not by block.
  File("m.inp",
       "*rebar,element=beam,material=A,name=r1\nS1,100,0,0\nS2,100,0,0\n"
       "*rebar,element=beam,material=B,name=r2\nS1,200,50,0\nS2,100,9,9\n");
  // The name is given as s1 while the file has S1: case does not matter, and the outputs keep the
  // file's spelling.
  const CliRun run = Cli({"inspect", "m.inp", "--element", "s1", "--json", "s.json", "--csv",
                          "s.csv", "--svg", "s.svg"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("section S1: 2 fibers, materials A, B"), std::string::npos);
  EXPECT_EQ(run.out.find("section S2"), std::string::npos);
  const std::string json = Read("s.json");
  EXPECT_NE(json.find("{\"element\": \"S1\""), std::string::npos) << json;
  EXPECT_EQ(json.find("S2"), std::string::npos) << json;
  // The first column is empty because the file has no *Part.
  EXPECT_EQ(Read("s.csv"),
            "part,element,number,name,area,coord1,coord2,material,file,line\n"
            ",S1,1,r1,100,0,0,A,m.inp,2\n"
            ",S1,2,r2,200,50,0,B,m.inp,5\n");
  // One colour per material, and a key naming them.
  const std::string svg = Read("s.svg");
  EXPECT_NE(svg.find("fill=\"#0000FF\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill=\"#E08000\""), std::string::npos) << svg;
  EXPECT_NE(svg.find(">B</text>"), std::string::npos) << svg;
}

TEST_F(InspectCliTest, JsonGroupsSectionsWhoseFibersComeBetweenEachOther) {
  File("m.inp",
       "*rebar,element=beam,material=A,name=r1\nS1,1,0,0\nS2,1,0,0\n"
       "*rebar,element=beam,material=A,name=r2\nS1,1,1,0\nS2,1,1,0\n");
  const CliRun run = Cli({"inspect", "m.inp", "--json", "m.json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string json = Read("m.json");
  const std::size_t s1 = json.find("\"element\": \"S1\"");
  const std::size_t s2 = json.find("\"element\": \"S2\"");
  ASSERT_LT(s1, s2) << json;
  // Each section's two fibers, written once, in its own object.
  EXPECT_EQ(json.find("\"line\": 2"), json.rfind("\"line\": 2"));
  EXPECT_LT(json.find("\"line\": 5"), s2) << json;
  EXPECT_GT(json.find("\"line\": 6"), s2) << json;
  EXPECT_TRUE(json.starts_with("{\"format\": \"kestrova-inspect\"")) << json;
  EXPECT_TRUE(json.ends_with(" \"errors\": []}\n")) << json;
}

TEST_F(InspectCliTest, ExitStatusesAndTheirMessages) {
  // Gives three sections, P.S1, Q.S1 and Q.S2: S1 alone is ambiguous, and p.s1 is not.
  File("two.inp",
       "*Part, name=P\n*rebar,element=beam,material=A,name=r1\nS1,1,0,0\n*End Part\n"
       "*Part, name=Q\n*rebar,element=beam,material=A,name=r1\nS1,1,0,0\nS2,1,0,0\n*End Part\n");
  File("bad.inp", "*include, input=.\n*include, input=/dev/zero\n*include, input=none.inp\n");
  mkdir(dir_.Path("folder").c_str(), 0700);
  // An include that cannot be read is a refused line, status 1, while the same trouble with FILE
  // itself is 66. An output that cannot be created gives 73, one that cannot be written to the end
  // 74. Later cases read two.inp again, so the refused --json two.inp must leave it whole.
  const struct {
    std::vector<std::string> args;
    int exit_code;
    std::string err;  // its start
  } cases[] = {
      {{"inspect", "two.inp", "--element", "p.s1"}, 0, ""},
      {{"inspect", "bad.inp"},
       1,
       "bad.inp:1: cannot read '.': Is a directory\n"
       "bad.inp:2: cannot read '/dev/zero': not a regular file\n"
       "bad.inp:3: cannot read 'none.inp': No such file or directory\n"},
      {{"inspect", "none.inp"}, 66, "kestrova-cli: cannot read 'none.inp': No such file"},
      {{"inspect", "folder"}, 66, "kestrova-cli: cannot read 'folder': Is a directory\n"},
      {{"inspect", "/dev/zero"}, 66, "kestrova-cli: cannot read '/dev/zero': not a regular file\n"},
      {{"inspect"}, 64, "kestrova-cli: no input FILE given\n"},
      {{"inspect", "two.inp", "x.inp"}, 64, "kestrova-cli: 'x.inp' is a second FILE\n"},
      {{"inspect", "two.inp", "--ops", "o"}, 64, "kestrova-cli: --ops is not offered for inspect"},
      {{"inspect", "two.inp", "--check"}, 64, "kestrova-cli: --check is not needed for inspect"},
      {{"inspect", "two.inp", "--element"}, 64, "kestrova-cli: option --element needs a value\n"},
      {{"pipe", "--element", "S"}, 64, "kestrova-cli: unknown option '--element'\n"},
      {{"inspect", "two.inp", "--element", "none"},
       64,
       "kestrova-cli: no section 'none' in 'two.inp'; its sections: P.S1, Q.S1, Q.S2\n"},
      {{"inspect", "two.inp", "--element", "S1"},
       64,
       "kestrova-cli: 'S1' names 2 sections: P.S1, Q.S1; give one as PART.ELEMENT\n"},
      {{"inspect", "two.inp", "--svg", "t.svg"},
       64,
       "kestrova-cli: --svg draws one section, and 'two.inp' has 3: name one with --element\n"},
      {{"inspect", "two.inp", "--json", "two.inp"},
       64,
       "kestrova-cli: FILE and --json name the same file 'two.inp'\n"},
      {{"inspect", "two.inp", "--csv", "no/such/dir/x.csv"}, 73, "kestrova-cli: cannot create"},
      {{"inspect", "two.inp", "--json", "/dev/full"},
       74,
       "kestrova-cli: writing the output failed"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.args);
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    EXPECT_EQ(run.exit_code, c.exit_code) << line << "\n" << run.err;
    // Only the start is compared, so the usage text or a system message may follow; an empty err
    // therefore accepts anything.
    EXPECT_TRUE(run.err.starts_with(c.err)) << line << "\n" << run.err;
    // A bare inspect and the pipe case are left out: their usage text is not checked here.
    if (c.exit_code == 64 && c.args.size() > 1 && c.args[0] == "inspect") {
      EXPECT_NE(run.err.find("usage: kestrova-cli inspect FILE"), std::string::npos) << line;
    }
  }
}

// What breaks a naive reader ends, with a clear message where a line is
// refused, and the fibers after it are read.
TEST_F(InspectCliTest, HostileFilesAreReadToTheEnd) {
  std::string garbage;
  // A fixed seed gives the same bytes on every run, so a failure can be repeated. Unsigned
  // arithmetic wraps by definition, and the top byte is taken because the low bits of such a
  // generator repeat after short periods.
  std::uint32_t state = 7;
  for (int i = 0; i < (1 << 20); ++i) {
    state = state * 1664525u + 1013904223u;
    garbage += static_cast<char>(state >> 24);
  }
  std::string empty_keywords;
  for (int i = 0; i < 100000; ++i) empty_keywords += "*\n";
  const std::string rebar = "*rebar,element=beam,material=S,name=r\n";
  // The text with the NUL is built with its length, 20, since a string made from the bare literal
  // would end at that NUL. An exit_code of -1 means that neither the status nor stderr is checked.
  const struct {
    const char* why;
    std::string text;
    int exit_code;
    std::string err;
  } cases[] = {
      {"a 10 MB data line", rebar + std::string(10 << 20, '7') + "\n", 1,
       "h.inp:2: a data line longer than 65536 bytes\n"},
      {"NUL bytes and an escape", rebar + std::string("S,1\0,0,0\nS,\x1b[2J,0,0\n", 20), 1,
       "h.inp:2: area '1\\x00' is not a number\n"},
      {"10^5 empty keyword lines", empty_keywords, 0, ""},
      // Ended by a blank line: its last line may be a keyword going on.
      {"binary garbage", garbage + "\n\n", -1, ""},
      {"a file including itself", "*include, input=h.inp\n", 1,
       "h.inp:1: *INCLUDE cycle: h.inp -> h.inp\n"},
  };
  for (const auto& c : cases) {
    // Each text is followed by a good keyword line and one fiber of section T. Finding T at the
    // end shows that the reader got past the trouble and did not stop there.
    File("h.inp", c.text + rebar + "T,1,0,0\n");
    const CliRun run = Cli({"inspect", "h.inp", "--element", "T"});
    if (c.exit_code >= 0) {
      EXPECT_EQ(run.exit_code, c.exit_code) << c.why;
      EXPECT_EQ(run.err, c.err) << c.why;
    }
    EXPECT_NE(run.out.find("section T: 1 fiber"), std::string::npos) << c.why;
  }
}

TEST_F(InspectCliTest, IncludesAreTakenFromTheIncludingFilesFolder) {
  mkdir(dir_.Path("model").c_str(), 0700);
  mkdir(dir_.Path("model/bars").c_str(), 0700);
  // Taken from the working directory, bars/ring.inp would not be found; taken from model,
  // ../../shared.inp would lead out of the test's directory. Only the folder of the file holding
  // each *INCLUDE leads to shared.inp.
  File("model/beam.inp", "*INCLUDE, INPUT=bars/ring.inp\n");
  File("model/bars/ring.inp", "*INCLUDE, INPUT=../../shared.inp\n");
  File("shared.inp", "*rebar,element=beam,material=S,name=r1\nS,1,0,0\n");
  const CliRun run = Cli({"inspect", "model/beam.inp", "--csv", "r.csv"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The file column shows the joined path as it was followed, with its ../.. left in.
  EXPECT_EQ(Read("r.csv"),
            "part,element,number,name,area,coord1,coord2,material,file,line\n"
            ",S,1,r1,1,0,0,S,model/bars/../../shared.inp,2\n");
}

TEST_F(InspectCliTest, HelpDescribesTheCommand) {
  const CliRun run = Cli({"--help"});
  // The two spaces before --element ask for the option's own entry: in the usage line a bracket
  // stands before it, so that line alone would not do.
  for (const char* text : {"kestrova-cli inspect FILE [--element NAME]", "  --element NAME",
                           "duplicate-name", "coincident-fibers", "numbers-gap"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
