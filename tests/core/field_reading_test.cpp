#include "core/field_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/print_error_matchers.h"

namespace kestrova {
namespace {

struct RealRead {
  const char* text;
  double value;
};

TEST(ReadRealField, AcceptsTheGrammar) {
  const RealRead cases[] = {
      {"200", 200},
      {" 200", 200},
      {"200 ", 200},
      {"  200  ", 200},
      {"1e2", 100},
      {"1E+2", 100},
      {"100.", 100},
      {".5", 0.5},
      {".", 0},
      {"-.", 0},
      {"+.", 0},
      {"1E", 1},
      {"1e+", 1},
      {"+3", 3},
      {"-3.25", -3.25},
      {"1e-400", 0},
      {"0.1", 0.1},
      {"314.2", 314.2},
      {"007", 7},
      {"1.5e-3", 0.0015},
      {"2.2250738585072014e-308", 2.2250738585072014e-308},
      {"4.9e-324", 4.9406564584124654e-324},  // rounds to the smallest denormal
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"0.000000000000000000000000000001e330", 1e300},  // digits and exponent combine
      // the exponent stops after the digit that reaches 500: 1e499 has 3 digits
      {"1e-499", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRealField(c.text, "."), c.value) << c.text;
}

TEST(ReadRealField, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(ReadRealField("-0", ".")));
  EXPECT_TRUE(std::signbit(ReadRealField("-.", ".")));
}

TEST(ReadRealField, RejectsWithTheTextAsTyped) {
  const char* cases[] = {"",  "1,5",   "1.2.3", "--3",  "0x10",   "1 000",  "\t1",    "1\t",
                         "+", "-",     "e5",    ".e5x", "1e5000", "1e4933", "1e4999", "1e+-2",
                         "١", "1_000", "1e2.5", " ",    "nan",    "inf",    "1E5000"};
  for (const char* text : cases) {
    EXPECT_PRINT_ERROR(ReadRealField(text, "."),
                       "'" + std::string(text) + "' is not a valid floating point value");
  }
}

TEST(ReadRealField, ExponentCutsAtFiveHundred) {
  // "1e4999": the 4th digit brings the exponent past 500 and is the last taken;
  // the value lies beyond the extended range, so the text does not convert.
  EXPECT_PRINT_ERROR(ReadRealField("1e4999", "."), "'1e4999' is not a valid floating point value");
  // "1e4000": within the extended range but not the double range.
  EXPECT_PRINT_ERROR(ReadRealField("1e4000", "."), "Floating point overflow");
  // A fifth digit is never taken.
  EXPECT_PRINT_ERROR(ReadRealField("1e40000", "."),
                     "'1e40000' is not a valid floating point value");
  EXPECT_EQ(ReadRealField("1e-4999", "."), 0);
  // Leading zeros count as digits too: 0,0,5,0,0 reaches 500 on the last one.
  EXPECT_PRINT_ERROR(ReadRealField("1e00500", "."), "Floating point overflow");
}

TEST(ReadRealField, DoubleOverflowIsAnArithmeticError) {
  EXPECT_PRINT_ERROR(ReadRealField("1e400", "."), "Floating point overflow");
  EXPECT_PRINT_ERROR(ReadRealField("-1e309", "."), "Floating point overflow");
  EXPECT_PRINT_ERROR(ReadRealField("0.00001e4937", "."), "Floating point overflow");
}

TEST(ReadRealField, UsesTheGivenSeparator) {
  EXPECT_EQ(ReadRealField("1,5", ","), 1.5);
  EXPECT_EQ(ReadRealField(",5", ","), 0.5);
  EXPECT_EQ(ReadRealField(",", ","), 0);
  EXPECT_PRINT_ERROR(ReadRealField("1.5", ","), "'1.5' is not a valid floating point value");
  EXPECT_EQ(ReadRealField("1٫5", "٫"), 1.5);  // a multi-byte separator
  EXPECT_EQ(ReadRealField("2.5", ""), 2.5);   // no separator given: "."
}

struct IntRead {
  const char* text;
  std::int32_t value;
};

TEST(ReadIntegerField, AcceptsDecimalAndHex) {
  const IntRead cases[] = {
      {"20", 20},
      {"+20", 20},
      {" 20", 20},
      {"$14", 20},
      {"x14", 20},
      {"X14", 20},
      {"0x14", 20},
      {"0X14", 20},
      {"-$1", -1},
      {"$FFFFFFFF", -1},
      {"$ffffffff", -1},
      {"$80000000", -2147483647 - 1},
      {"-$80000000", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$000000014", 20},
      {"0", 0},
      {"-0", 0},
      {"00020", 20},
      {"$7FFFFFFF", 2147483647},
      {"  -7", -7},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadIntegerField(c.text), c.value) << c.text;
}

TEST(ReadIntegerField, RejectsWithTheTextAsTyped) {
  const char* cases[] = {"20 ",  "20.0", "2e1", "2147483648", "-2147483649", "$100000000",
                         "",     "+",    "$",   "x",          "0x",          "-",
                         "$G",   "1 2",  "+-1", "- 1",        "\t1",         "99999999999999999999",
                         "0x-1", "$-1",  "١"};
  for (const char* text : cases) {
    EXPECT_PRINT_ERROR(ReadIntegerField(text),
                       "'" + std::string(text) + "' is not a valid integer value");
  }
}

TEST(ReadTextField, CutsAt255BytesOnACharacterBoundary) {
  EXPECT_EQ(ReadTextField(""), "");
  EXPECT_EQ(ReadTextField(" a, b "), " a, b ");  // nothing trimmed
  EXPECT_EQ(ReadTextField(std::string(300, 'a')), std::string(255, 'a'));
  EXPECT_EQ(ReadTextField(std::string(255, 'a')), std::string(255, 'a'));
  // "é" is two bytes: at bytes 254-255 it would be split, so it goes whole.
  EXPECT_EQ(ReadTextField(std::string(254, 'a') + "é" + "z"), std::string(254, 'a'));
  EXPECT_EQ(ReadTextField(std::string(253, 'a') + "é" + "z"), std::string(253, 'a') + "é");
  // "格" is three bytes, "𝄞" four.
  EXPECT_EQ(ReadTextField(std::string(253, 'a') + "格"), std::string(253, 'a'));
  EXPECT_EQ(ReadTextField(std::string(252, 'a') + "𝄞" + "z"), std::string(252, 'a'));
  EXPECT_EQ(ReadTextField(std::string(251, 'a') + "𝄞" + "z"), std::string(251, 'a') + "𝄞");
  // Not UTF-8 at the cut: cut as bytes.
  EXPECT_EQ(ReadTextField(std::string(300, '\x80')), std::string(255, '\x80'));
}

}  // namespace
}  // namespace kestrova
