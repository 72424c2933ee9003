// The pieces of the input-file syntax: keyword lines and their shortened
// parameter names, numbers on data lines, included files' paths.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/input_number.h"
#include "core/input_source.h"
#include "core/keyword_line.h"

namespace kestrova {
namespace {

// Flattens the parsed line into one string, so a single comparison checks the keyword, the
// parameters' order and their values together. The brackets keep an empty value, A=[], apart from
// a parameter written without "=", which shows as its bare name, and make blanks kept inside a
// value visible.
std::string Parameters(const KeywordLine& line) {
  std::string text(line.keyword());
  for (const KeywordParameter& p : line.parameters()) {
    text += " " + std::string(p.name) + (p.has_value ? "=[" + std::string(p.value) + "]" : "");
  }
  return text;
}

// The keyword and parameter names come out in capitals, while values keep their case. Blanks go
// even from the middle of an unquoted value, so "Steel 1" reads as Steel1; within double quotes,
// blanks, commas and "=" are plain text.
TEST(KeywordLine, ReadsAsTheSolverDoes) {
  const struct {
    std::string text;
    std::string read;  // the keyword, then NAME=[value] or NAME
  } cases[] = {
      {"*rebar,element=beam,material=iSteel01,name=rebar-001",
       "REBAR ELEMENT=[beam] MATERIAL=[iSteel01] NAME=[rebar-001]"},
      {"* Rebar , Element = BEAM , Mat = Steel 1 , Name=R1",
       "REBAR ELEMENT=[BEAM] MAT=[Steel1] NAME=[R1]"},
      {"*End Part", "ENDPART"},
      {"*INCLUDE, INPUT=\"my bars.inp\"", "INCLUDE INPUT=[my bars.inp]"},
      {"*part, name=\"a,b=c\"", "PART NAME=[a,b=c]"},
      {"*PART, NAME", "PART NAME"},
      {"*x,,a=,b==c,", "X A=[] B=[=c]"},  // empty items passed over; "=" after the first is text
      {"*", ""},
      {"*\tnode\r", "NODE"},
  };
  // One object reads every case in turn, so each Read has to clear what the line before left:
  // "*End Part" follows a line with three parameters and must show none.
  KeywordLine line;
  for (const auto& c : cases) {
    ASSERT_TRUE(line.Read(c.text)) << c.text;
    EXPECT_EQ(Parameters(line), c.read) << c.text;
  }
  // The quote opened before R1 runs to the end of the line, so Read returns false and problem()
  // holds the reason.
  EXPECT_FALSE(line.Read("*REBAR, NAME=\"R1"));
  EXPECT_EQ(line.problem(), "a double quote is not closed");
}

// The result is an index into the names given, or one of two codes. "CO" begins both CONTROLS and
// CONVERT and is ambiguous, "CONT" leaves only CONTROLS, and the empty name begins all six of
// kRebar. "ELEMENTS" is longer than the name it resembles, so it begins none.
TEST(KeywordLine, ShortenedParameterNamesStandForTheOneTheyBegin) {
  // The order matters: the expected matches below are positions in this array.
  static constexpr std::array<std::string_view, 6> kRebar = {"ELEMENT",  "MATERIAL",    "NAME",
                                                             "GEOMETRY", "ORIENTATION", "SINGLE"};
  static constexpr std::array<std::string_view, 2> kTwo = {"CONTROLS", "CONVERT"};
  const struct {
    const char* name;
    std::span<const std::string_view> names;
    int match;
  } cases[] = {
      {"MAT", kRebar, 1},
      {"MATERIAL", kRebar, 1},
      {"M", kRebar, 1},
      {"E", kRebar, 0},
      {"NAM", kRebar, 2},
      {"SINGLE", kRebar, 5},
      {"ELEMENTS", kRebar, kUnknownParameter},
      {"X", kRebar, kUnknownParameter},
      {"", kRebar, kAmbiguousParameter},
      {"CO", kTwo, kAmbiguousParameter},
      {"CONT", kTwo, 0},
      {"CONVERT", kTwo, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchParameter(c.name, c.names), c.match) << c.name;
}

// An exponent may be marked with D as well as E, so 1.5d3 is 1.5 x 10^3 = 1500.
TEST(InputNumber, ReadsTheSolversNumbers) {
  const std::pair<const char*, double> accepted[] = {
      {"298.451302", 298.451302},
      {"-90", -90},
      {"+5.", 5},
      {".5", 0.5},
      {"5E-5", 5e-05},
      {"1.5d3", 1500},
      {"1.5D+3", 1500},
      {"1E18", 1e18},
      {"0", 0},
      {"-0.000001", -1e-06},
      {"1.7976931348623157E308", 1.7976931348623157e308},
  };
  for (const auto& [text, value] : accepted) {
    // No accepted text means -1, so a read that reports success without storing a value fails.
    double read = -1;
    EXPECT_EQ(ReadInputNumber(text, read), InputNumberRead::kRead) << text;
    EXPECT_EQ(read, value) << text;
  }
  // Blanks are refused here, even at the end, as are "." and "1e", which ReadRealField accepts.
  // kOutOfRange is for well-formed numbers too large or too small for a double: 1e-400 is refused,
  // not taken as 0.
  const std::pair<const char*, InputNumberRead> refused[] = {
      {"", InputNumberRead::kNotANumber},
      {"abc", InputNumberRead::kNotANumber},
      {"1,5", InputNumberRead::kNotANumber},
      {"1.5.2", InputNumberRead::kNotANumber},
      {"0x10", InputNumberRead::kNotANumber},
      {"inf", InputNumberRead::kNotANumber},
      {"nan", InputNumberRead::kNotANumber},
      {"1e", InputNumberRead::kNotANumber},
      {"E5", InputNumberRead::kNotANumber},
      {". ", InputNumberRead::kNotANumber},
      {".", InputNumberRead::kNotANumber},
      {"+", InputNumberRead::kNotANumber},
      {"1 ", InputNumberRead::kNotANumber},
      {"- 1", InputNumberRead::kNotANumber},
      {"1e+", InputNumberRead::kNotANumber},
      {"--1", InputNumberRead::kNotANumber},
      {"1d", InputNumberRead::kNotANumber},
      {"1e400", InputNumberRead::kOutOfRange},
      {"-1D400", InputNumberRead::kOutOfRange},
      // The listing's fifteen digits of the largest doubles round past them.
      {"1.79769313486232E308", InputNumberRead::kOutOfRange},
      {"1e-400", InputNumberRead::kOutOfRange},
  };
  for (const auto& [text, why] : refused) {
    // No refused text means 7, so a partial result, such as the 1 of "1e", would show.
    double read = 7;
    EXPECT_EQ(ReadInputNumber(text, read), why) << text;
    EXPECT_EQ(read, 7) << text << ": left as it was";
  }
}

// Plain decimals, read at once, round as from_chars does: at the edges of
// the quick reading (2^53, 22 decimals) and past them, ties, the sign of 0.
TEST(InputNumber, PlainDecimalsRoundAsFromCharsDoes) {
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
  // 9007199254740992. 18446744073709551617 is 2^64 + 1, which would wrap to 1 in a 64-bit count of
  // its digits.
  const char* const texts[] = {
      "0.005969",
      "95.000000",
      "-95.000000",
      "0.1",
      "0.3",
      "-0",
      "-0.000",
      "5.",
      ".5",
      "0.30000000000000004",
      "9007199254740991",
      "9007199254740992",
      "9007199254740993",
      "900719925474099.3",
      "4503599627370497.5",
      "0.0000000000000000000001",
      "0.00000000000000000000001",
      "1234567.890123",
      "123456789012345678901234567890",
      "00000.1000000000000000055511151231257827",
      "0.9999999999999999",
      "0.1234567890123456",
      "3.141592653589793",
      "99999999999999999999.5",
      "1000000000000000000000",
      "10000000000000000000000",
      "18446744073709551617",
      "1844674407370955161.7",
      "9999999999999999999",
  };
  for (const char* text : texts) {
    const std::string_view view(text);
    double expected = 0;
    const char* begin = view.data();
    // from_chars must use up the whole text, or the expected value would be that of a prefix. It
    // takes no leading "+", so the table has none.
    ASSERT_EQ(std::from_chars(begin, begin + view.size(), expected).ptr, begin + view.size())
        << text;
    double read = 7;
    EXPECT_EQ(ReadInputNumber(view, read), InputNumberRead::kRead) << text;
    // Compared as bits because == holds 0 and -0 equal, and "-0.000" must keep its sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

// IncludedPath only joins, leaving ".." in place; NormalPath is what folds it.
TEST(InputPaths, IncludedNamesAreTakenFromTheIncludingFilesFolder) {
  const struct {
    const char* including;
    const char* name;
    const char* path;
  } cases[] = {
      {"models/beam.inp", "bars.inp", "models/bars.inp"},
      {"beam.inp", "sub/bars.inp", "sub/bars.inp"},
      {"models/beam.inp", "/data/a.inp", "/data/a.inp"},
      {"models/beam.inp", "../a.inp", "models/../a.inp"},
      {"/abs/beam.inp", "a.inp", "/abs/a.inp"},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludedPath(c.including, c.name), c.path) << c.name;
  // A ".." cancels the folder before it. With none left, a relative path keeps it and an absolute
  // one drops it: in a/b/../../../c two cancel b and a, and the third stays, giving ../c.
  const std::pair<const char*, const char*> normal[] = {
      {"models/../a.inp", "a.inp"}, {"./a//b.inp", "a/b.inp"}, {"../a.inp", "../a.inp"},
      {"/x/../a.inp", "/a.inp"},    {"/../a.inp", "/a.inp"},   {"a/b/../../../c", "../c"},
  };
  for (const auto& [path, shown] : normal) EXPECT_EQ(NormalPath(path), shown) << path;
}

}  // namespace
}  // namespace kestrova
