// kestrova-cli composite end to end: the real program on composite files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/comma_locale.h"

namespace {

using kestrova::testing::CliRun;

std::string Slurp(const std::string& path) { return kestrova::testing::ReadFileBytes(path); }

// gtest builds a new fixture object for each test, so each one starts with its own dir_ and no
// test can lean on a file that another wrote.
class CompositeCliTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.Path(name); }

  // The stream is a temporary that ends with the statement, so the text is flushed and the file
  // closed before the path is returned and a program can open it. Binary mode keeps CR and
  // byte-order marks as the test spelled them. A second call with the same name replaces the file,
  // which the loops below use for one f.txt per case.
  std::string File(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }

  // The streams argument lets a test send a stream elsewhere: {"", "/dev/full"} points standard
  // error at a device on which writing fails.
  CliRun Cli(const std::vector<std::string>& args, const char* lc_all = "C",
             const kestrova::testing::CliStreams& streams = {}) const {
    return dir_.Cli(args, lc_all, 0, streams);
  }

  kestrova::testing::CliDir dir_;
};

// The expected text comes from the single pages' own runs, so a change in a page's format moves
// both sides together; what is pinned here is how the pages are joined and numbered.
TEST_F(CompositeCliTest, BoxWithBarsIsBothPagesWithOneHeader) {
  const std::string file =
      File("parts.txt", "# box with bars\nbox a=300 b=300\n\ncircle D=200 n=8 element=bars\n");
  const CliRun run = Cli({"composite", file, "start=101"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const CliRun box = Cli({"box", "a=300", "b=300", "start=101"});
  // The box has 40 fibers and takes the numbers 101 to 140, so the bars printed alone must start
  // at 141 to match the composite's second part.
  const CliRun bars = Cli({"circle", "D=200", "n=8", "element=bars", "start=141"});
  const std::string header = "*Transverse Shear\r\n1e+10,1e+10\r\n";
  // Asserted, not just expected, because the next line cuts the header off by its length: on other
  // text that would drop the wrong bytes, and on shorter output substr would throw.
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
    // The header takes two lines and each fiber two more. One point before the failure gives 2 + 2
    // = 4; the two points of the warning case give 2 + 4 = 6.
    std::size_t out_lines;  // lines on stdout before the failure
  } const cases[] = {
      {"point\n# bars\ncircle D=31;4\n", 1,
       "part 2 (circle, line 3): '31;4' is not a valid floating point value.\n", 4},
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
  // The args go after the file's path. "FILE" in a problem stands for that path, which is known
  // only once the test runs.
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
    // Only the first "FILE" is replaced, so nothing in the inserted path is looked at again. The
    // messages about options hold no "FILE" and stay as they are.
    if (const std::size_t at = expected.find("FILE"); at != std::string::npos) {
      expected.replace(at, 4, file);
    }
    // Only the first line is compared, as other text may follow a usage error. Without a line feed
    // find gives npos, and substr then takes all of stderr.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected);
  }
  // No file named at all is a usage error, 64; a named file that is not there is unreadable input,
  // 66.
  EXPECT_EQ(Cli({"composite"}).exit_code, 64);
  const CliRun missing = Cli({"composite", Path("none.txt")});
  EXPECT_EQ(missing.exit_code, 66);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

// What FILE holds and where the outputs go, refused before anything is
// printed or created. "@" stands for the composite file's path, "DIR/" for
// the test's directory.
TEST_F(CompositeCliTest, RefusalsPrintAndCreateNothing) {
  // Made for the directory case after the loop, which needs a path that exists but cannot be read
  // as a file.
  ASSERT_EQ(mkdir(Path("somedir").c_str(), 0700), 0);
  struct Case {
    std::string file;                // FILE's bytes
    std::vector<std::string> extra;  // arguments after FILE
    int exit_code;
    std::string err;  // the first line of stderr; the whole of it for 65 and 66
  } const cases[] = {
      {"", {}, 65, "kestrova-cli: @: no parts"},
      {"# nothing\n\n  \n", {}, 65, "kestrova-cli: @: no parts"},
      {"start=5\r\n", {"start=7"}, 65, "kestrova-cli: @: no parts"},
      {"point\n", {"--json", "@"}, 64, "kestrova-cli: FILE and --json name the same file '@'"},
      {"point\n",
       {"--csv", "DIR/./f.txt"},
       64,
       "kestrova-cli: FILE and --csv name the same file '@'"},
      {"point\n",
       {"--svg", "DIR/s.x", "--json", "DIR/s.x"},
       64,
       "kestrova-cli: --svg and --json name the same file 'DIR/s.x'"},
      {"point\n",
       {"--json", "DIR/s.x", "--csv", "DIR/s.x"},
       64,
       "kestrova-cli: --json and --csv name the same file 'DIR/s.x'"},
      {"start=1\npoint\n\nstart=2\n", {}, 64, "kestrova-cli: @: line 4: a second start= line"},
      {"point\ncircle A=314,2\n",
       {"--decimal-separator", ","},
       64,
       "kestrova-cli: @: line 2: field 'A' holds ',': composite files write reals with '.'"},
      {"point\r\x1b[2Jpipe\n", {}, 64, "kestrova-cli: @: line 2: unknown page '\\x1b[2Jpipe'"},
      {"pipe " + std::string(1 << 20, 'x') + "\n",
       {},
       64,
       "kestrova-cli: @: line 1: '" + std::string(80, 'x') + "…' is not NAME=TEXT"},
      {"point\n", {"\x1b[1m"}, 64, "kestrova-cli: '\\x1b[1m' is not start=N, and FILE is given"},
  };
  for (const Case& c : cases) {
    const std::string file = File("f.txt", c.file);
    // Puts the real paths into an argument or a message, so the same table text serves both.
    const auto in_dir = [&](std::string text) {
      for (const auto& [from, to] : {std::pair<std::string, std::string>{"@", file},
                                     std::pair<std::string, std::string>{"DIR/", Path("")}}) {
        // The search goes on after the inserted text, not inside it: a directory whose path itself
        // held the mark would otherwise be expanded without end.
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
          text.replace(at, from.size(), to);
        }
      }
      return text;
    };
    std::vector<std::string> args = {"composite", file};
    for (const std::string& arg : c.extra) args.push_back(in_dir(arg));
    const CliRun run = Cli(args);
    const std::string expected = in_dir(c.err);
    EXPECT_EQ(run.exit_code, c.exit_code) << expected;
    EXPECT_EQ(run.out, "") << expected;
    // For 65 and 66 the message must be all of stderr; for 64 more lines may follow it.
    if (c.exit_code == 64) {
      EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected);
    } else {
      EXPECT_EQ(run.err, expected + "\n");
    }
    // In the cases where an output names FILE, opening that output first would have emptied FILE,
    // so its bytes are compared with what was written.
    EXPECT_EQ(Slurp(file), c.file) << expected;
    // s.x is the output that the cases naming two equal outputs give; it must not exist even as an
    // empty file.
    EXPECT_NE(access(Path("s.x").c_str(), F_OK), 0) << expected;
  }
  const CliRun dir = Cli({"composite", Path("somedir")});
  EXPECT_EQ(dir.exit_code, 66);
  EXPECT_EQ(dir.err, "kestrova-cli: cannot read '" + Path("somedir") + "': Is a directory\n");
  EXPECT_EQ(dir.out, "");
}

// A Windows editor's file: a byte-order mark, CR LF or CR alone.
TEST_F(CompositeCliTest, WindowsLineEndsAndByteOrderMark) {
  const CliRun plain = Cli({"composite", File("plain.txt", "point A=3\npoint A=4\n# end\n")});
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  // Were CR alone not a line end, the second text would be one single line. The third has no line
  // end after its last part, which must count all the same.
  for (const std::string text :
       {"\xEF\xBB\xBFpoint A=3\r\npoint A=4\r\n# end\r\n", "point A=3\rpoint A=4\r# end\r",
        "\xEF\xBB\xBFpoint A=3\rpoint A=4"}) {
    const CliRun run = Cli({"composite", File("f.txt", text)});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, plain.out);
  }
}

// FILE's start= line sets the start; start=N on the command line overrides it.
TEST_F(CompositeCliTest, StartFromTheFileOrTheCommandLine) {
  // Two points from 101 end at rebar-102. With start=5 on the command line they end at rebar-006,
  // padded to three digits.
  const std::string file = File("f.txt", "# bars\nstart=101\npoint\npoint\n");
  const struct {
    std::vector<std::string> extra;
    const char* last;
  } cases[] = {
      {{}, ",name=rebar-102\r\n"},
      {{"start=5"}, ",name=rebar-006\r\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"composite", file};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // Joining the name to the closing data line makes sure that it belongs to the last fiber and
    // not to an earlier one.
    EXPECT_TRUE(run.out.find(c.last) != std::string::npos &&
                run.out.ends_with(std::string(c.last) + "_PickedSet2,20,0.000000,0.000000\r\n"))
        << run.out;
  }
}

// FILE's reals are written with "." wherever it was made: neither the locale
// nor --decimal-separator changes how it reads.
TEST_F(CompositeCliTest, TheSeparatorInForceHasNoSayOnTheFile) {
  // D=150.5 read with "." gives a radius of 75.25, the first bar's coordinate expected below; a
  // reading that stopped at the "." would give 75.
  const std::string file = File("f.txt", "circle D=150.5 A=314.2 n=4\npoint c1=-0.5\n");
  const CliRun plain = Cli({"composite", file});
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_NE(plain.out.find("\r\n_PickedSet2,314.2,75.250000,0.000000\r\n"), std::string::npos)
      << plain.out;
  const CliRun option = Cli({"composite", file, "--decimal-separator", ","});
  EXPECT_EQ(option.exit_code, 0) << option.err;
  EXPECT_EQ(option.out, plain.out);
  // The option was compared before this line, so that half is checked whether or not the comma
  // locale is installed.
  if (!kestrova::testing::CommaLocaleInstalled()) COMMA_LOCALE_MISSING();
  const CliRun locale = Cli({"composite", file}, kestrova::testing::kCommaLocale);
  EXPECT_EQ(locale.exit_code, 0) << locale.err;
  EXPECT_EQ(locale.out, plain.out);
}

// The check table and the error texts lost on their way to standard error
// fail the run, as a lost file does.
TEST_F(CompositeCliTest, LostStandardErrorFailsTheRun) {
  // The second part's own start= is ignored with a warning, so there is text for standard error
  // even in the run without --check.
  const std::string file = File("f.txt", "point\npoint start=3\n");
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--check"}, std::vector<std::string>{}}) {
    std::vector<std::string> args = {"composite", file};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(Cli(args, "C", {"", "/dev/full"}).exit_code, 74) << args.size();
  }
  // With standard error intact an empty file exits with 65; losing the message turns that into 74.
  EXPECT_EQ(Cli({"composite", File("e.txt", "")}, "C", {"", "/dev/full"}).exit_code, 74);
}

// The section picture's SVG: each part in its colour, named in the key.
TEST_F(CompositeCliTest, SvgIsTheCompositesSectionPicture) {
  const std::string file = File("f.txt", "box\ncircle D=100 n=6 A=50\n");
  const CliRun run = Cli({"composite", file, "--svg", Path("f.svg")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string svg = Slurp(Path("f.svg"));
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\""))
      << svg.substr(0, 80);
  // Counts the places where the text begins; going on one character after each hit also ends the
  // loop at npos.
  const auto count = [&svg](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  // 40 and 6 fiber dots and a key dot each, in the parts' colours.
  EXPECT_EQ(count("fill=\"#1F4FD0\"/>"), 40u + 1);
  EXPECT_EQ(count("fill=\"#D04A1F\"/>"), 6u + 1);
  // The dots, then each part's fiber-1 ring and base-point ring, in its colour.
  EXPECT_EQ(count("<circle"), 46u + 2 + 2 + 2);
  EXPECT_EQ(count("fill=\"none\" stroke=\"#D04A1F\""), 2u + 1);  // the rings, fiber 1's arrow
  EXPECT_NE(svg.find(">part 1 (box)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">part 2 (circle)</text>"), std::string::npos);
  // The box's 40 fibers come first, so the circle's first bar is number 41.
  EXPECT_NE(svg.find(">rebar-041</text>"), std::string::npos);
  EXPECT_NE(svg.find(">1</text>"), std::string::npos);
  EXPECT_NE(svg.find(">2</text>"), std::string::npos);
}

TEST_F(CompositeCliTest, JsonCsvAndCheckOfTheWhole) {
  // The quotes keep the comma inside the element's name. The JSON must hold the name as one
  // string, and the CSV must quote it again, or the row would gain a column.
  const std::string file =
      File("f.txt", "box a=300 b=300\ncircle D=200 n=8 element=\"bars, inner\"\n");
  const CliRun run =
      Cli({"composite", file, "--json", Path("f.json"), "--csv", Path("f.csv"), "--check"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The files and the check table must leave the listing on stdout as it is without them.
  EXPECT_EQ(run.out, Cli({"composite", file}).out);
  EXPECT_TRUE(run.err.starts_with("section check: 48 fibers\n")) << run.err;
  // The bars lie in the box's hollow: no overlap.
  EXPECT_EQ(run.err.find("warning: parts-overlap"), std::string::npos) << run.err;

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
  // The last number is 40 box fibers + 8 bars = 48.
  EXPECT_NE(csv.find("\n048,rebar-048,314.2,"), std::string::npos);
  EXPECT_NE(csv.find(",\"bars, inner\",iSteel01\n"), std::string::npos);
}

TEST_F(CompositeCliTest, HelpDescribesTheCompositeCommand) {
  const CliRun run = Cli({"--help"});
  EXPECT_NE(run.out.find("kestrova-cli composite FILE [start=N]"), std::string::npos);
  EXPECT_NE(run.out.find("--ops is not"), std::string::npos);
  // The C++ literal for the path doubles each backslash again: the help itself must show
  // "C:\\dir", with two.
  for (const char* text :
       {"Exit 65: FILE holds no parts; 66: FILE cannot be read.", "a backslash escapes",
        "\"C:\\\\dir\"", "Reals are written with '.'", "'start=N' on its own"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
