// kestrova-cli composite end to end: the real program on composite files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using kestrova::testing::CliRun;

std::string Slurp(const std::string& path) { return kestrova::testing::ReadFileBytes(path); }

class CompositeCliTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.Path(name); }

  std::string File(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }

  CliRun Cli(const std::vector<std::string>& args) const { return dir_.Cli(args); }

  kestrova::testing::CliDir dir_;
};

TEST_F(CompositeCliTest, BoxWithBarsIsBothPagesWithOneHeader) {
  const std::string file =
      File("parts.txt", "# box with bars\nbox a=300 b=300\n\ncircle D=200 n=8 element=bars\n");
  const CliRun run = Cli({"composite", file, "start=101"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const CliRun box = Cli({"box", "a=300", "b=300", "start=101"});
  const CliRun bars = Cli({"circle", "D=200", "n=8", "element=bars", "start=141"});
  const std::string header = "*Transverse Shear\r\n1e+10,1e+10\r\n";
  ASSERT_TRUE(bars.out.starts_with(header));
  EXPECT_EQ(run.out, box.out + bars.out.substr(header.size()));
}

TEST_F(CompositeCliTest, OneLineCompositeIsThePage) {
  const CliRun page = Cli({"plate", "n=7", "theta=30"});
  const CliRun composite = Cli({"composite", File("one.txt", "plate n=7 theta=30\n")});
  EXPECT_EQ(composite.exit_code, 0);
  EXPECT_EQ(composite.out, page.out);
}

TEST_F(CompositeCliTest, FailuresNameThePartAndLineAndKeepWhatCameBefore) {
  struct Case {
    std::string file;
    int exit_code;
    std::string err;
    std::size_t out_lines;  // lines on stdout before the failure
  } const cases[] = {
      {"point\n# bars\ncircle D=31,4\n", 1,
       "part 2 (circle, line 3): '31,4' is not a valid floating point value.\n", 4},
      {"point\n\n\npipe t=300\n", 2,
       "part 2 (pipe, line 4): 请输入正确数据 Please input the right data\n", 4},
      {"point start=9\npoint\n", 0,
       "warning: start-ignored: part 1 (point, line 1): its start '9' is ignored; it starts at 1\n",
       6},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli({"composite", File("f.txt", c.file)});
    EXPECT_EQ(run.exit_code, c.exit_code) << c.file;
    EXPECT_EQ(run.err, c.err) << c.file;
    EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')),
              c.out_lines)
        << c.file;
  }
}

TEST_F(CompositeCliTest, UsageErrorsNameTheLine) {
  struct Case {
    std::vector<std::string> args;
    std::string file;
    std::string problem;  // the first line of stderr
  } const cases[] = {
      {{}, "pipe\n\ntube D=1\n", "kestrova-cli: FILE: line 3: unknown page 'tube'"},
      {{}, "# c\npipe X=1\n", "kestrova-cli: FILE: line 2: page 'pipe' has no field 'X'"},
      {{"--ops", "x.txt"},
       "pipe\n",
       "kestrova-cli: --ops is not offered for composites: the pages' pixel figures do not "
       "combine; use --svg"},
      {{"--frobnicate"}, "pipe\n", "kestrova-cli: unknown option '--frobnicate'"},
      {{"--decimal-separator", "5"},
       "pipe\n",
       "kestrova-cli: the decimal separator must be one character other than a digit, sign, "
       "space or exponent letter"},
  };
  for (const Case& c : cases) {
    const std::string file = File("f.txt", c.file);
    std::vector<std::string> args = {"composite", file};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.exit_code, 64) << c.problem;
    EXPECT_EQ(run.out, "");
    std::string expected = c.problem;
    if (const std::size_t at = expected.find("FILE"); at != std::string::npos) {
      expected.replace(at, 4, file);
    }
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected);
  }
  EXPECT_EQ(Cli({"composite"}).exit_code, 64);
  const CliRun missing = Cli({"composite", Path("none.txt")});
  EXPECT_EQ(missing.exit_code, 66);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

TEST_F(CompositeCliTest, SvgDrawsEveryFiberToOneScale) {
  const std::string file = File("f.txt", "box\ncircle D=100 n=6 A=50\n");
  const CliRun run = Cli({"composite", file, "--svg", Path("f.svg")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string svg = Slurp(Path("f.svg"));
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 40);
  // 40 + 6 fiber discs, two first-fiber rings.
  std::size_t circles = 0;
  for (std::size_t at = svg.find("<circle"); at != std::string::npos;
       at = svg.find("<circle", at + 1)) {
    ++circles;
  }
  EXPECT_EQ(circles, 48u);
  EXPECT_NE(svg.find(">1</text>"), std::string::npos);
  EXPECT_NE(svg.find(">2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">041</text>"), std::string::npos);
}

TEST_F(CompositeCliTest, JsonCsvAndCheckOfTheWhole) {
  const std::string file =
      File("f.txt", "box a=300 b=300\ncircle D=200 n=8 element=\"bars, inner\"\n");
  const CliRun run =
      Cli({"composite", file, "--json", Path("f.json"), "--csv", Path("f.csv"), "--check"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Cli({"composite", file}).out);
  EXPECT_TRUE(run.err.starts_with("section check: 48 fibers\n")) << run.err;
  EXPECT_NE(run.err.find(
                "warning: parts-overlap: part 2 (circle, line 2) lies within the extent of part 1 "
                "(box, line 1)"),
            std::string::npos)
      << run.err;

  const std::string json = Slurp(Path("f.json"));
  EXPECT_TRUE(
      json.starts_with("{\"format\": \"kestrova-section\", \"version\": 1,\n"
                       " \"page\": \"composite\", \"start\": \"1\",\n \"parts\": [\n"
                       "  {\"page\": \"box\", \"line\": 1, \"fields\": {\"a\": \"300\", "))
      << json.substr(0, 300);
  EXPECT_NE(json.find("\"element\": \"bars, inner\""), std::string::npos);
  EXPECT_NE(json.find("{\"number\": 48, \"name\": \"rebar-048\""), std::string::npos);
  EXPECT_NE(json.find("\"outcome\": \"completed\""), std::string::npos);
  EXPECT_NE(json.find("\"exact\": {\"A\": "), std::string::npos);

  const std::string csv = Slurp(Path("f.csv"));
  EXPECT_TRUE(csv.starts_with("number,name,area,coord1,coord2,element,material\n001,rebar-001,"));
  EXPECT_NE(csv.find("\n048,rebar-048,314.2,"), std::string::npos);
  EXPECT_NE(csv.find(",\"bars, inner\",iSteel01\n"), std::string::npos);
}

TEST_F(CompositeCliTest, HelpDescribesTheCompositeCommand) {
  const CliRun run = Cli({"--help"});
  EXPECT_NE(run.out.find("kestrova-cli composite FILE [start=N]"), std::string::npos);
  EXPECT_NE(run.out.find("--ops is not"), std::string::npos);
}

}  // namespace
