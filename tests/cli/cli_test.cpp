// kestrova-cli end to end: the real program, its bytes, exit codes and files
// (also the Windows build under wine: see tests/support/cli_run.h).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/comma_locale.h"

namespace {

using kestrova::testing::CliRun;

std::string Slurp(const std::string& path) { return kestrova::testing::ReadFileBytes(path); }

// GoogleTest builds a new fixture for each test, so tests do not see one another's directory
// object. The runs inside one test do share it, and a file left by one case is still there for the
// next.
class CliTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.Path(name); }
  // The locale defaults to "C", under which reals are read with "."; a test about separators has
  // to name another locale or pass the option.
  CliRun Cli(const std::vector<std::string>& args, const char* lc_all = "C",
             rlim_t memory_limit = 0, const kestrova::testing::CliStreams& streams = {}) const {
    return dir_.Cli(args, lc_all, memory_limit, streams);
  }

  // `args` with "DIR" at the start of an argument standing for the directory.
  std::vector<std::string> InDir(std::vector<std::string> args) const {
    for (std::string& arg : args) {
      // Four characters are dropped, the slash included, so an argument that starts with DIR must
      // go on with "/". Path("") has to end in a separator for the joined path to be right. What
      // follows, such as "./s.x", is left unnormalised on purpose of the cases that use it.
      if (arg.starts_with("DIR")) arg = Path("") + arg.substr(4);
    }
    return args;
  }
  // Unlike the overload for arguments, this one replaces "DIR/" wherever it stands, because the
  // expected messages quote paths in the middle of a sentence.
  std::string InDir(const std::string& text) const {
    std::string out = text;
    for (std::size_t at = out.find("DIR/"); at != std::string::npos; at = out.find("DIR/", at)) {
      out.replace(at, 4, Path(""));
      // The search goes on behind the inserted path, so a directory name that itself held "DIR/"
      // could not keep the loop running.
      at += Path("").size();
    }
    return out;
  }

  kestrova::testing::CliDir dir_;
};

TEST_F(CliTest, DefaultPipeListingIsTheGoldenFile) {
  const CliRun run = Cli({"pipe"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, Slurp(std::string(KESTROVA_TEST_DATA_DIR) + "/pipe_default.txt"));
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, EveryDefaultListingIsItsGoldenFile) {
  const struct {
    const char* page;
    const char* golden;
  } cases[] = {
      {"pipe", "pipe_default.txt"},           {"box", "box_default.txt"},
      {"i-section", "i_section_default.txt"}, {"plate", "plate_default.txt"},
      {"circle", "circle_default.txt"},       {"row", "row_default.txt"},
      {"point", "point_default.txt"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli({c.page});
    EXPECT_EQ(run.exit_code, 0) << c.page;
    EXPECT_EQ(run.out, Slurp(std::string(KESTROVA_TEST_DATA_DIR) + "/" + c.golden)) << c.page;
    EXPECT_EQ(run.err, "") << c.page;
  }
}

TEST_F(CliTest, FieldTextIsEverythingAfterTheFirstEquals) {
  // The text of element is "a=b, c", since the split is at the first equals sign. "material=" sets
  // an empty text and does not fall back to the initial one. "$A" is read as hexadecimal 10, and
  // the name is then written in decimal with three digits: rebar-010.
  const CliRun run = Cli({"pipe", "n=1", "element=a=b, c", "material=", "start=$A"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "*Transverse Shear\r\n1e+10,1e+10\r\n"
            "*rebar,element=beam,material=,name=rebar-010\r\n"
            "a=b, c,5969.026042,-95.000000,0.000000\r\n");
}

// An error box ends with 1 and refused input with 2. The case with both t=300 and n=x expects 2,
// so the wall thickness has to be judged before the count is converted; reading n first would give
// the error box instead.
TEST_F(CliTest, ErrorBoxAndInputErrorExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* err;
    const char* out;
  } const cases[] = {
      {{"pipe", "n=0"}, 1, "Floating point division by zero.\n", ""},
      {{"pipe", "D="}, 1, "'' is not a valid floating point value.\n", ""},
      {{"pipe", "n=20 "}, 1, "'20 ' is not a valid integer value.\n", ""},
      {{"pipe", "t=300", "n=x"}, 2, "请输入正确数据 Please input the right data\n", ""},
      {{"pipe", "material=a\nb"},
       1,
       "The fiber material name must not contain a line break.\n",
       ""},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args.back();
    EXPECT_EQ(run.err, c.err) << c.args.back();
    EXPECT_EQ(run.out, c.out) << c.args.back();
  }
}

// The cases are a missing page, an unknown page or field, a field without "=", options that lack
// their value, separators that are a digit or two characters, and an unknown option. They share
// exit code 64 and the usage text on standard error.
TEST_F(CliTest, UsageErrorsPrintNothingOnStdout) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"tube"},
      {"pipe", "X=1"},
      {"pipe", "n"},
      {"pipe", "--ops"},
      {"pipe", "--svg"},
      {"pipe", "--decimal-separator"},
      {"pipe", "--decimal-separator", "5"},
      {"pipe", "--decimal-separator", ",,"},
      {"pipe", "--frobnicate"},
  };
  for (const auto& args : cases) {
    const CliRun run = Cli(args);
    // The first case has no arguments, and back() on an empty vector is undefined, hence the test
    // for empty.
    EXPECT_EQ(run.exit_code, 64) << (args.empty() ? "" : args.back());
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: kestrova-cli"), std::string::npos);
  }
}

TEST_F(CliTest, HelpListsEveryPageWithInitialTexts) {
  const CliRun run = Cli({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  for (const char* text : {"pipe", "box", "i-section", "plate", "circle", "row", "point",
                           "\"314.2\"", "\"_PickedSet2\"", "Web Height"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
  const CliRun version = Cli({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_TRUE(version.out.starts_with("kestrova-cli ")) << version.out;
}

TEST_F(CliTest, OpsFileListsTheStepsUpToTheEnd) {
  CliRun run = Cli({"pipe", "n=2", "--ops", Path("ops")});
  ASSERT_EQ(run.exit_code, 0);
  // The outer circle spans 10 to 210 and the inner one is inset by t=10 on each side, to 20 and
  // 200. Each fiber is then a stroke across the wall at height 125: from 210 to 200 on the right,
  // from 10 to 20 on the left.
  EXPECT_EQ(Slurp(Path("ops")),
            "blank\ncolor 0000FF\nwidth 5\nellipse 10 25 210 225\nellipse 20 35 200 215\n"
            "color 0000FF\nwidth 2\nmoveto 210 125\nlineto 200 125\n"
            "color 0000FF\nwidth 2\nmoveto 10 125\nlineto 20 125\n");
  // The second run writes to the same path, so the expected text also shows that the old steps are
  // gone. The blank step is recorded before the division by zero stops the print, and it stays in
  // the file.
  run = Cli({"pipe", "n=0", "--ops", Path("ops")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(Slurp(Path("ops")), "blank\n");
}

// The figure files are written as the figure is drawn: 2,000,000 fibers' steps
// (about 90 MB of --ops text, 150 MB of SVG) pass through 128 MB of address space.
TEST_F(CliTest, FigureFilesStreamInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  // The limit is in bytes: 128 shifted left by 20 is 134,217,728.
  constexpr rlim_t kLimit = rlim_t{128} << 20;
  const CliRun run =
      Cli({"row", "n=2000000", "--ops", "/dev/null", "--svg", Path("big.svg")}, "C", kLimit);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Opening at the end makes tellg the file's size. If the file could not be opened tellg gives
  // -1, and the comparison below fails as it should.
  std::ifstream svg(Path("big.svg"), std::ios::binary | std::ios::ate);
  // The floor of 100 MiB lies well under the expected size and shows that the figure was really
  // written out, not cut short when memory ran low.
  EXPECT_GT(static_cast<long long>(svg.tellg()), 100LL << 20);
}

TEST_F(CliTest, SvgFileHasThePaintBoxSize) {
  const CliRun run = Cli({"pipe", "--svg", Path("figure.svg")});
  ASSERT_EQ(run.exit_code, 0);
  const std::string svg = Slurp(Path("figure.svg"));
  // The outer circle of the default figure spans 10 to 210 across and 25 to 225 down, so a box of
  // 220 by 250 leaves equal margins on opposite sides.
  EXPECT_NE(svg.find("width=\"220\" height=\"250\""), std::string::npos);
  EXPECT_NE(svg.find("<ellipse"), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#0000FF\""), std::string::npos);
}

TEST_F(CliTest, DecimalSeparatorFromOptionOrLocale) {
  // The fiber lies in the middle of the wall: (200.5 - 10) / 2 = 95.25. The option changes how the
  // fields are read and leaves the listing's own commas and points alone.
  CliRun run = Cli({"pipe", "n=1", "D=200,5", "--decimal-separator", ","});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("-95.250000,0.000000"), std::string::npos);  // "." in the listing
  run = Cli({"pipe", "D=200,5"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "'200,5' is not a valid floating point value.\n");
}

// Under a comma locale, with no --decimal-separator: reals are read with ","
// and every listing still writes ".".
TEST_F(CliTest, CommaLocaleReadsCommasAndWritesPoints) {
  if (!kestrova::testing::CommaLocaleInstalled()) COMMA_LOCALE_MISSING();
  const char* locale = kestrova::testing::kCommaLocale;
  CliRun run = Cli({"pipe", "n=1", "D=200,5"}, locale);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "*Transverse Shear\r\n1e+10,1e+10\r\n"
            "*rebar,element=beam,material=iSteel01,name=rebar-001\r\n"
            "_PickedSet2,5984.734005,-95.250000,0.000000\r\n");
  // The comma takes the place of the point and is not accepted beside it, so a text that is valid
  // in the "C" locale is an error here.
  run = Cli({"pipe", "D=200.5"}, locale);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "'200.5' is not a valid floating point value.\n");
  run = Cli({"pipe"}, locale);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Slurp(std::string(KESTROVA_TEST_DATA_DIR) + "/pipe_default.txt"));
  // The single fiber of n=1 sits at the plate's centre, where the angle has no effect on the
  // coordinates. The case shows that "22,5" is accepted as a real.
  run = Cli({"plate", "theta=22,5", "n=1"}, locale);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("_PickedSet2,2000,0.000000,0.000000"), std::string::npos) << run.out;
}

// A field not named takes its initial text with the locale's separator, so
// every page's initial Print works under a comma locale.
TEST_F(CliTest, CommaLocaleInitialPrintOfEveryPage) {
  if (!kestrova::testing::CommaLocaleInstalled()) COMMA_LOCALE_MISSING();
  const std::pair<const char*, const char*> pages[] = {
      {"pipe", "pipe_default.txt"},           {"box", "box_default.txt"},
      {"i-section", "i_section_default.txt"}, {"plate", "plate_default.txt"},
      {"circle", "circle_default.txt"},       {"row", "row_default.txt"},
      {"point", "point_default.txt"}};
  for (const auto& [page, golden] : pages) {
    const CliRun run = Cli({page}, kestrova::testing::kCommaLocale);
    EXPECT_EQ(run.exit_code, 0) << page << ": " << run.err;
    EXPECT_EQ(run.out, Slurp(std::string(KESTROVA_TEST_DATA_DIR) + "/" + golden)) << page;
  }
  // The circle page has a real with a fraction among its initial texts, so this run shows that
  // naming "." outright still lets the initial texts be read.
  const CliRun explicit_point = Cli({"circle", "--decimal-separator", "."}, "C");
  EXPECT_EQ(explicit_point.exit_code, 0) << explicit_point.err;
}

// Refused before anything is printed or created: two outputs to one file
// (the path as given, normalised, through a symbolic or a hard link), and
// arguments echoed with their control bytes escaped and cut. "DIR/" is the
// test's directory.
TEST_F(CliTest, RefusalsPrintAndCreateNothing) {
  // The content is a marker: an output opened before the refusal would truncate the file, and the
  // comparison at the end of the loop would see it.
  std::ofstream(Path("target.json"), std::ios::binary) << "kept";
  ASSERT_EQ(symlink(Path("target.json").c_str(), Path("link.json").c_str()), 0);
  ASSERT_EQ(link(Path("target.json").c_str(), Path("hard.json").c_str()), 0);
  // The directory must exist for "DIR/sub/../s.x" to lead back to DIR/s.x.
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0700), 0);
  struct Case {
    std::vector<std::string> args;
    // The message names the options in a fixed order, --ops, --svg, --json, --csv, whatever their
    // order on the command line. The path shown is the one given to the option named first, so
    // --csv DIR/sub/../s.x with --svg DIR/./s.x shows the latter.
    std::string problem;  // the first line of stderr
  } const cases[] = {
      {{"pipe", "--json", "DIR/s.x", "--csv", "DIR/s.x"},
       "kestrova-cli: --json and --csv name the same file 'DIR/s.x'"},
      {{"pipe", "--json", "DIR/s.x", "--ops", "DIR/s.x"},
       "kestrova-cli: --ops and --json name the same file 'DIR/s.x'"},
      {{"pipe", "--json", "DIR/s.x", "--svg", "DIR/s.x", "n=4"},
       "kestrova-cli: --svg and --json name the same file 'DIR/s.x'"},
      {{"pipe", "--csv", "DIR/sub/../s.x", "--svg", "DIR/./s.x"},
       "kestrova-cli: --svg and --csv name the same file 'DIR/./s.x'"},
      {{"pipe", "--json", "s.x", "--csv", "./s.x"},
       "kestrova-cli: --json and --csv name the same file 's.x'"},
      {{"pipe", "--json", "link.json", "--csv", "DIR/target.json"},
       "kestrova-cli: --json and --csv name the same file 'link.json'"},
      {{"pipe", "--json", "DIR/link.json", "--csv", "DIR/target.json"},
       "kestrova-cli: --json and --csv name the same file 'DIR/link.json'"},
      {{"pipe", "--json", "DIR/hard.json", "--csv", "DIR/target.json"},
       "kestrova-cli: --json and --csv name the same file 'DIR/hard.json'"},
      {{"\x1b[2Jpipe"}, "kestrova-cli: unknown page '\\x1b[2Jpipe'"},
      {{"pipe", "D\x07"}, "kestrova-cli: 'D\\x07' is not NAME=TEXT"},
      {{"pipe", "\x1b]0;x\x07=1"}, "kestrova-cli: page 'pipe' has no field '\\x1b]0;x\\x07'"},
      {{"pipe", "--\x1b[1m"}, "kestrova-cli: unknown option '--\\x1b[1m'"},
      {{std::string(1000, 'p')}, "kestrova-cli: unknown page '" + std::string(80, 'p') + "…'"},
      // The first problem in the line is the one named, options or not.
      {{"pipe", "x=1", "--help"}, "kestrova-cli: page 'pipe' has no field 'x'"},
      {{"pipe", "x=1", "--frobnicate"}, "kestrova-cli: page 'pipe' has no field 'x'"},
      {{"pipe", "--frobnicate", "x=1"}, "kestrova-cli: unknown option '--frobnicate'"},
      {{"tube", "--json"}, "kestrova-cli: unknown page 'tube'"},
      {{"composite", "a", "b", "--ops", "o"},
       "kestrova-cli: 'b' is not start=N, and FILE is given"},
      {{"composite", "--ops"},
       "kestrova-cli: --ops is not offered for composites: the pages' pixel figures do not "
       "combine; use --svg"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(InDir(c.args));
    const std::string problem = InDir(c.problem);
    EXPECT_EQ(run.exit_code, 64) << problem;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), problem);
    EXPECT_NE(run.err.find("\nusage: kestrova-cli"), std::string::npos) << problem;
    EXPECT_EQ(run.out, "") << problem;
    // No case may leave s.x behind. The cases share the directory, so a file created by one would
    // also fail the cases after it.
    EXPECT_NE(access(Path("s.x").c_str(), F_OK), 0) << problem;
    EXPECT_EQ(Slurp(Path("target.json")), "kept") << problem;
  }
}

// Outputs that are no regular file take anything: several may go to /dev/null.
TEST_F(CliTest, SeveralOutputsMayGoToDevNull) {
  const CliRun run = Cli({"pipe", "--ops", "/dev/null", "--svg", "/dev/null", "--json", "/dev/null",
                          "--csv", "/dev/null"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Slurp(std::string(KESTROVA_TEST_DATA_DIR) + "/pipe_default.txt"));
}

// What is lost on its way to standard output or standard error fails the
// run: the check table and the error texts are output too.
TEST_F(CliTest, LostStandardStreamsFailTheRun) {
  const struct {
    std::vector<std::string> args;
    bool lose_stdout;  // otherwise standard error
    // A lost stream overrides the code the run would otherwise have: n=0 would give 1, t=300 would
    // give 2 and the unknown page 64, yet each ends with 74. A plain print writes nothing to
    // standard error, so losing that stream leaves it at 0.
    int exit_code;
  } cases[] = {
      {{"pipe", "--check"}, false, 74},  // the check table
      {{"pipe", "n=0"}, false, 74},      // the error box's text
      {{"pipe", "t=300"}, false, 74},    // the input error's text
      {{"tube"}, false, 74},             // a usage error's text
      {{"pipe"}, false, 0},              // nothing for standard error
      {{"pipe"}, true, 74},
      {{"--help"}, true, 74},
  };
  for (const auto& c : cases) {
    // The streams are built anew for each case, so a redirection does not carry over and the other
    // stream keeps its default.
    kestrova::testing::CliStreams streams;
    (c.lose_stdout ? streams.out : streams.err) = "/dev/full";
    const CliRun run = Cli(c.args, "C", 0, streams);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args[0] << (c.lose_stdout ? " >" : " 2>");
  }
}

// Chinese names for every file the command line reads or writes: the same
// bytes as under plain names (the Windows build opens them through UTF-16).
TEST_F(CliTest, ChineseFileNames) {
  const std::string chinese_dir = Path("中文目录");
  ASSERT_EQ(mkdir(chinese_dir.c_str(), 0700), 0);
  const struct {
    std::vector<std::string> args;  // "@" stands for the file's path
    const char* name;
    bool read;  // the file is read (written before the run), not written
  } cases[] = {
      {{"composite", "@"}, "组合截面.txt", true},
      {{"pipe", "n=4", "--ops", "@"}, "检查图.ops", false},
      {{"pipe", "n=4", "--svg", "@"}, "检查图.svg", false},
      {{"pipe", "n=4", "--json", "@"}, "截面检查.json", false},
      {{"pipe", "n=4", "--csv", "@"}, "纤维.csv", false},
      {{"composite", "DIR/parts.txt", "--svg", "@"}, "组合图.svg", false},
  };
  // The last case reads this file under its plain name, so there the SVG output alone has the
  // Chinese name.
  std::ofstream(Path("parts.txt"), std::ios::binary) << "pipe n=4\npoint\n";
  for (const auto& c : cases) {
    const std::string plain = Path("plain"), chinese = chinese_dir + "/" + c.name;
    if (c.read) {
      // An input has to exist under both names with the same bytes before the two runs can be
      // compared.
      for (const std::string& path : {plain, chinese}) {
        std::ofstream(path, std::ios::binary) << "pipe n=4\npoint\n";
      }
    }
    CliRun runs[2];
    for (int i = 0; i < 2; ++i) {
      std::vector<std::string> args = InDir(c.args);
      // An argument is replaced when it is exactly "@". Run 0 gets the plain path and run 1 the
      // Chinese one, so the arguments differ in nothing else.
      std::replace(args.begin(), args.end(), std::string("@"), i == 0 ? plain : chinese);
      runs[i] = Cli(args, "C.UTF-8");
    }
    EXPECT_EQ(runs[1].exit_code, 0) << c.name << ": " << runs[1].err;
    EXPECT_EQ(runs[1].err, "") << c.name;
    EXPECT_EQ(runs[1].out, runs[0].out) << c.name;
    // Two empty outputs would also be equal, so the comparisons of listing and file are backed by
    // a check that there is something in them.
    EXPECT_NE(runs[1].out, "") << c.name;
    // For an output this compares what the two runs wrote. For the composite file, which is read,
    // it shows that both copies still hold the same bytes.
    EXPECT_EQ(Slurp(chinese), Slurp(plain)) << c.name;
    EXPECT_NE(Slurp(chinese), "") << c.name;
  }
}

TEST_F(CliTest, UnwritableOpsFileFailsBeforePrinting) {
  const CliRun run = Cli({"pipe", "--ops", Path("no/such/dir/ops")});
  EXPECT_EQ(run.exit_code, 73);
  EXPECT_EQ(run.out, "");
}

}  // namespace
