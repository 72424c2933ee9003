// kestrova-cli end to end: the real program, its bytes, exit codes and files
// (also the Windows build under wine: see tests/support/cli_run.h).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

class CliTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.Path(name); }
  CliRun Cli(const std::vector<std::string>& args, const char* lc_all = "C",
             rlim_t memory_limit = 0) const {
    return dir_.Cli(args, lc_all, memory_limit);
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
  const CliRun run = Cli({"pipe", "n=1", "element=a=b, c", "material=", "start=$A"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "*Transverse Shear\r\n1e+10,1e+10\r\n"
            "*rebar,element=beam,material=,name=rebar-010\r\n"
            "a=b, c,5969.026042,-95.000000,0.000000\r\n");
}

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
  EXPECT_EQ(Slurp(Path("ops")),
            "blank\ncolor 0000FF\nwidth 5\nellipse 10 25 210 225\nellipse 20 35 200 215\n"
            "color 0000FF\nwidth 2\nmoveto 210 125\nlineto 200 125\n"
            "color 0000FF\nwidth 2\nmoveto 10 125\nlineto 20 125\n");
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
  constexpr rlim_t kLimit = rlim_t{128} << 20;
  const CliRun run =
      Cli({"row", "n=2000000", "--ops", "/dev/null", "--svg", Path("big.svg")}, "C", kLimit);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::ifstream svg(Path("big.svg"), std::ios::binary | std::ios::ate);
  EXPECT_GT(static_cast<long long>(svg.tellg()), 100LL << 20);
}

TEST_F(CliTest, SvgFileHasThePaintBoxSize) {
  const CliRun run = Cli({"pipe", "--svg", Path("figure.svg")});
  ASSERT_EQ(run.exit_code, 0);
  const std::string svg = Slurp(Path("figure.svg"));
  EXPECT_NE(svg.find("width=\"220\" height=\"250\""), std::string::npos);
  EXPECT_NE(svg.find("<ellipse"), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#0000FF\""), std::string::npos);
}

TEST_F(CliTest, DecimalSeparatorFromOptionOrLocale) {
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
  run = Cli({"pipe", "D=200.5"}, locale);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "'200.5' is not a valid floating point value.\n");
  run = Cli({"pipe"}, locale);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Slurp(std::string(KESTROVA_TEST_DATA_DIR) + "/pipe_default.txt"));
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
  const CliRun explicit_point = Cli({"circle", "--decimal-separator", "."}, "C");
  EXPECT_EQ(explicit_point.exit_code, 0) << explicit_point.err;
}

TEST_F(CliTest, UnwritableOpsFileFailsBeforePrinting) {
  const CliRun run = Cli({"pipe", "--ops", Path("no/such/dir/ops")});
  EXPECT_EQ(run.exit_code, 73);
  EXPECT_EQ(run.out, "");
}

}  // namespace
