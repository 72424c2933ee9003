// kestrova-cli --check, --json and --csv: the real program; stdout and the
// exit code stay what they are without them.

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "core/section_check.h"
#include "sections/page_table.h"
#include "tests/support/cli_run.h"
#include "tests/support/page_print.h"

namespace kestrova {
namespace {

using testing::CliDir;
using testing::CliRun;

// The number after "key": at or after `from` in the JSON text.
double JsonNumberAfter(const std::string& json, const std::string& key, std::size_t from = 0) {
  // The pattern is the key in quotes, a colon and one blank, four characters more than the key,
  // which is the offset added below. For "A" the number starts five characters after the match.
  const std::size_t at = json.find("\"" + key + "\": ", from);
  EXPECT_NE(at, std::string::npos) << key;
  const char* begin = json.data() + at + key.size() + 4;
  double value = 0;
  // from_chars ignores the locale and rounds correctly, so a text that identifies a double gives
  // back that same double. A value that is no number, such as null, leaves 0.
  std::from_chars(begin, json.data() + json.size(), value);
  return value;
}

SectionCheck InProcessCheck(const std::string& page, std::map<std::string, std::string> fields) {
  return testing::CheckPage(page, fields).check;
}

TEST(CliCheck, OptionsLeaveStdoutAndExitCodeAsTheyWere) {
  CliDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {"pipe"},
      {"box", "t=120"},
      {"pipe", "n=0"},
      {"plate", "a=x"},
      {"point", "A=1e400"},
      // The check prints these again at 4 times the counts, through an observer only.
      {"pipe", "n=4"},
      {"i-section", "t3=60"}};
  for (const auto& args : cases) {
    const CliRun plain = dir.Cli(args);
    std::vector<std::string> checked = args;
    for (const char* extra : {"--check", "--json", "", "--csv", ""}) checked.push_back(extra);
    checked[checked.size() - 3] = dir.Path("c.json");
    checked[checked.size() - 1] = dir.Path("c.csv");
    const CliRun run = dir.Cli(checked);
    EXPECT_EQ(run.exit_code, plain.exit_code) << args[0];
    EXPECT_EQ(run.out, plain.out) << args[0];
    // The error text comes first, as without the check; the check follows.
    EXPECT_TRUE(run.err.starts_with(plain.err + "section check: ")) << run.err;
  }
}

TEST(CliCheck, CheckTableHasEveryPropertyThenTheWarnings) {
  CliDir dir;
  const CliRun run = dir.Cli({"pipe", "t=50", "--check"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "section check: 20 fibers");
  for (const char* row :
       {"\nA ", "\nc1 ", "\nc2 ", "\nI11 ", "\nI22 ", "\nI12 ", "\nZ1 ", "\nZ2 "}) {
    EXPECT_NE(run.err.find(row), std::string::npos) << row;
  }
  EXPECT_NE(run.err.find("-10.000 %\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\nwarning: thick-wall: t/D = 0.25"), std::string::npos) << run.err;
}

// Rounding noise is shown as 0: computed exactly from the listing's texts,
// c1, c2 and I12 are 0.
TEST(CliCheck, CheckTableOfThePipeAtItsInitialTexts) {
  CliDir dir;
  const CliRun run = dir.Cli({"pipe", "--check"});
  EXPECT_EQ(run.err,
            "section check: 20 fibers\n"
            "property         fibers            exact        error\n"
            "A            5969.02604      5969.026042     -0.000 %\n"
            "c1                    0                0            -\n"
            "c2                    0                0            -\n"
            "I11         26935229.88      27009842.84     -0.276 %\n"
            "I22         26935229.88      27009842.84     -0.276 %\n"
            "I12                   0                0            -\n"
            "I1          26935229.88      27009842.84     -0.276 %\n"
            "I2          26935229.88      27009842.84     -0.276 %\n"
            "alpha                 -                -            -\n"
            "Z1          362488.8363      361333.3333     +0.320 %\n"
            "Z2          362488.8363      361333.3333     +0.320 %\n");
}

// A principal moment is never negative: the turned plate's fibers all lie on one line.
TEST(CliCheck, TurnedPlatesSmallerPrincipalMomentIsZero) {
  CliDir dir;
  const CliRun run = dir.Cli({"plate", "theta=37", "--check"});
  EXPECT_NE(run.err.find("\nI2                    0      16666.66667   -100.000 %\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("\nc2                    0                0            -\n"),
            std::string::npos)
      << run.err;
}

TEST(CliCheck, JsonWritesRoundingNoiseAsZero) {
  CliDir dir;
  ASSERT_EQ(dir.Cli({"pipe", "--json", dir.Path("p.json")}).exit_code, 0);
  const std::string json = dir.Read("p.json");
  EXPECT_NE(json.find("{\"fibers\": {\"A\": 5969.0260400000025, \"c1\": 0, \"c2\": 0, \"I11\": "),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(", \"I12\": 0, \"Z1\": 362488.8362976726"), std::string::npos) << json;
}

// Whole outputs against golden files: an I-section of two fibers a part with
// unequal flanges (a centroid off the base point, too-few-fibers on both
// axes), chosen for numbers no platform's sine can change.
TEST(CliCheck, GoldenCheckReportAndJson) {
  CliDir dir;
  const CliRun run = dir.Cli(
      {"i-section", "n1=2", "n2=2", "n3=2", "b1=200", "--check", "--json", dir.Path("i.json")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string data = KESTROVA_TEST_DATA_DIR;
  EXPECT_EQ(run.err, testing::ReadFileBytes(data + "/i_section_check.txt"));
  EXPECT_EQ(dir.Read("i.json"), testing::ReadFileBytes(data + "/i_section_check.json"));
}

TEST(CliCheck, WarningsSayWhetherMoreFibersHelp) {
  CliDir dir;
  const CliRun run = dir.Cli({"pipe", "n=4", "--check"});
  EXPECT_NE(run.err.find("\nwarning: plastic-coarse: Z1 of the fibers is +10.97 % from the exact "
                         "361333.3; raising n to 16 gives +0.55 %\n"),
            std::string::npos)
      << run.err;
}

TEST(CliCheck, JsonHasFieldsFibersOutcomeAndExactNumbers) {
  CliDir dir;
  const CliRun run = dir.Cli({"pipe", "n=3", "t=50", "--json", dir.Path("p.json")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string json = dir.Read("p.json");
  EXPECT_TRUE(json.starts_with(
      "{\"format\": \"kestrova-section\", \"version\": 1,\n \"page\": \"pipe\",\n"
      " \"fields\": {\"D\": \"200\", \"t\": \"50\", \"n\": \"3\", \"c1\": \"0\", \"c2\": \"0\", "
      "\"element\": \"_PickedSet2\", \"material\": \"iSteel01\", \"start\": \"1\"},\n"
      " \"fibers\": [\n"
      "  {\"number\": 1, \"name\": \"rebar-001\", \"area\": \"7853.981634\", \"coord1\": "
      "\"37.500000\", \"coord2\": \"64.951905\"},\n"))
      << json;
  EXPECT_NE(json.find("\"outcome\": \"completed\",\n \"message\": null,"), std::string::npos);
  EXPECT_NE(json.find("{\"code\": \"thick-wall\", \"message\": \"t/D = 0.25: "), std::string::npos);
  EXPECT_TRUE(json.ends_with("]}\n"));

  const SectionCheck check = InProcessCheck("pipe", {{"n", "3"}, {"t", "50"}});
  const std::size_t fibers = json.find("\"properties\": {\"fibers\": ");
  const std::size_t exact = json.find("\"exact\": ", fibers);
  const std::size_t error = json.find("\"relative_error\": ", exact);
  ASSERT_NE(error, std::string::npos) << json;
  // The same doubles, bit for bit, as the check computes in this process.
  EXPECT_EQ(JsonNumberAfter(json, "A", fibers), check.fibers->A);
  EXPECT_EQ(JsonNumberAfter(json, "I11", fibers), check.fibers->I11);
  EXPECT_EQ(JsonNumberAfter(json, "I22", exact), check.exact->I22);
  EXPECT_EQ(JsonNumberAfter(json, "I11", error),
            RelativeError(check.fibers->I11, check.exact->I11));
  // The plastic moduli: keys added after I12 in each of the three.
  EXPECT_EQ(JsonNumberAfter(json, "Z1", fibers), check.fibers->Z1);
  EXPECT_EQ(JsonNumberAfter(json, "Z2", exact), check.exact->Z2);
  EXPECT_EQ(JsonNumberAfter(json, "Z2", error), RelativeError(check.fibers->Z2, check.exact->Z2));
  EXPECT_NE(json.find("\"I12\": 0, \"Z1\": ", exact), std::string::npos) << json;
  EXPECT_NE(json.find("\"c1\": null", error), std::string::npos);  // exact c1 is 0
  // Every row of the table: the principal values follow the plastic moduli.
  const PrincipalMoments pf = PrincipalOf(*check.fibers), pe = PrincipalOf(*check.exact);
  EXPECT_EQ(JsonNumberAfter(json, "I1", fibers), pf.I1);
  EXPECT_EQ(JsonNumberAfter(json, "I2", exact), pe.I2);
  EXPECT_EQ(JsonNumberAfter(json, "I2", error), RelativeError(pf.I2, pe.I2));
  for (const std::size_t at : {fibers, exact}) {
    const std::size_t z2 = json.find("\"Z2\": ", at);
    const std::size_t i1 = json.find(", \"I1\": ", z2);
    EXPECT_LT(i1, json.find("}", z2)) << json;
    EXPECT_EQ(json.find(", \"alpha\": null}", i1), json.find("}", i1) - 15) << json;  // a ring
  }
  // An angle's error is no ratio: alpha's is a difference in degrees, a key of its own.
  const std::string degrees = ",\n                \"difference_degrees\": {\"alpha\": null}}";
  const std::size_t at = json.find(degrees);
  EXPECT_EQ(at, json.find('}', error) + 1) << json;
  EXPECT_EQ(json.find("\"alpha\"", error), at + degrees.find("\"alpha\"")) << json;
}

TEST(CliCheck, JsonOfAFailedPrintKeepsTheFibersWrittenAndNoProperties) {
  CliDir dir;
  // The second bar's coordinate 1 overflows after the first bar is written.
  const CliRun run = dir.Cli({"row", "c1=1.7e308", "d=1e308", "n=2", "--json", dir.Path("b.json")});
  ASSERT_EQ(run.exit_code, 1) << run.err;
  const std::string json = dir.Read("b.json");
  // Two bars 1e308 apart lie half of that to either side of c1. The first is at 1.7e308 - 0.5e308
  // = 1.2e308, the second would be at 2.2e308, above the largest double of about 1.8e308.
  EXPECT_NE(json.find("\"coord1\": \"1.19999999999999993E308\""), std::string::npos) << json;
  EXPECT_EQ(json.find("rebar-002"), std::string::npos) << json;
  // The message in the JSON is the text on standard error without its final line break, which the
  // substr cuts off.
  EXPECT_NE(json.find("\"outcome\": \"error box\",\n \"message\": \"" +
                      run.err.substr(0, run.err.size() - 1) + "\",\n \"properties\": null"),
            std::string::npos)
      << json;
}

TEST(CliCheck, CsvRowsAreTheListingsTextsQuoted) {
  CliDir dir;
  // The element text holds both a quote and a comma, so its CSV cell is put in quotes and the
  // inner quotes are doubled, while iSteel01 stays bare.
  const CliRun run = dir.Cli({"row", "n=2", "element=set \"A\",2", "--csv", dir.Path("r.csv")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(dir.Read("r.csv"),
            "number,name,area,coord1,coord2,element,material\n"
            "001,rebar-001,314.2,-10.000000,0.000000,\"set \"\"A\"\",2\",iSteel01\n"
            "002,rebar-002,314.2,10.000000,0.000000,\"set \"\"A\"\",2\",iSteel01\n");
}

TEST(CliCheck, UnwritableFilesFailBeforePrinting) {
  CliDir dir;
  for (const char* option : {"--json", "--csv"}) {
    const CliRun run = dir.Cli({"pipe", option, dir.Path("no/such/dir/f")});
    EXPECT_EQ(run.exit_code, 73) << option;
    EXPECT_EQ(run.out, "") << option;
  }
  // Unlike a path in a directory that does not exist, /dev/full can be opened and fails when
  // written to. The exit code is therefore 74 for a failed write and not 73 for a file that cannot
  // be created.
  const CliRun full = dir.Cli({"pipe", "--json", "/dev/full"});
  EXPECT_EQ(full.exit_code, 74);
  const CliRun full_csv = dir.Cli({"pipe", "--csv", "/dev/full"});
  EXPECT_EQ(full_csv.exit_code, 74);
}

TEST(CliCheck, HelpDocumentsTheThreeOptions) {
  CliDir dir;
  const CliRun run = dir.Cli({"--help"});
  for (const char* option : {"--check", "--json FILE", "--csv FILE"}) {
    EXPECT_NE(run.out.find("  " + std::string(option)), std::string::npos) << option;
  }
  // The command line's figure keeps its own ground, and says which.
  EXPECT_NE(run.out.find("#F0F0F0"), std::string::npos);
  ASSERT_EQ(dir.Cli({"pipe", "--svg", dir.Path("p.svg")}).exit_code, 0);
  EXPECT_NE(dir.Read("p.svg").find("fill=\"#F0F0F0\""), std::string::npos);
}

}  // namespace
}  // namespace kestrova
