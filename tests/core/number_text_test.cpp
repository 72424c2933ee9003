/*
 * Pins down how numbers are written in a listing: padded fiber numbers, six-decimal coordinates,
 * and areas in a shorter general form. Six-decimal text is the base: areas are rounded at the
 * sixth decimal before the general form drops trailing zeros or turns scientific. The closing test
 * compares the quick six-decimal routine with the exact decimal one over a large repeatable set of
 * values, since both must give the same text.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "tests/support/comma_locale.h"

namespace kestrova {
namespace {

struct IntCase {
  std::int32_t number;
  const char* text;
};

// Padding is to three digits and the sign comes on top, so -5 gives -005 and not -05. Longer
// numbers are left whole.
TEST(FiberNumberText, PadsDigitsNotSign) {
  const IntCase cases[] = {
      {0, "000"},
      {7, "007"},
      {42, "042"},
      {998, "998"},
      {999, "999"},
      {1000, "1000"},
      {-1, "-001"},
      {-5, "-005"},
      {-1234, "-1234"},
      {2147483647, "2147483647"},
      {-2147483647 - 1, "-2147483648"},  // the magnitude overflows int32
  };
  for (const auto& c : cases) EXPECT_EQ(FiberNumberText(c.number), c.text) << c.number;
}

struct RealCase {
  double value;
  const char* text;
  const char* why;
};

// A value is first taken to 18 significant digits, then rounded to six decimals with halves going
// away from zero. For 1000000000000.1234 the first stage keeps 13 digits before the point and 5
// after it, so the sixth decimal is a filled-in zero. The sign is settled after rounding, which is
// why -0.0000004 prints without one.
TEST(SixDecimalText, TwoStageRounding) {
  const RealCase cases[] = {
      {0.0, "0.000000", "zero"},
      {-0.0, "0.000000", "negative zero has no sign"},
      {2.5, "2.500000", "padding"},
      {-0.0000004, "0.000000", "rounds to zero: no minus sign"},
      {-0.0000006, "-0.000001", "rounds away from zero"},
      {0.0000006, "0.000001", "no digit kept: the first dropped one carries into a new digit"},
      {0.0000005, "0.000000", "the double nearest 5e-7 lies below the half, at 18 digits too"},
      {0.00000049999, "0.000000", "below the half"},
      {0.0078125, "0.007813", "exact tie rounds away from zero, not to even"},
      {-0.0078125, "-0.007813", "negative tie"},
      {14.86127410, "14.861274", "plain"},
      {-14.86127410, "-14.861274", "plain negative"},
      {93.83039230011287, "93.830392", "pipe fiber 1"},
      {999999.9999996, "1000000.000000", "carry through every digit"},
      {1000000000000.1234, "1000000000000.123410", "digits past the 18th are zeros"},
      {1e17, "100000000000000000.000000", "largest magnitude written in fixed form"},
      {1e18, "1E18", "10^18 switches to the general form"},
      {1.5e20, "1.5E20", "general form, trailing zeros dropped"},
      {-2.5e20, "-2.5E20", "negative general form"},
      {1.7976931348623157e308, "1.79769313486231571E308", "largest double, 18 digits"},
      {5e-324, "0.000000", "smallest denormal"},
      {0.4999995, "0.499999", "the double lies below the half"},
  };
  for (const auto& c : cases) EXPECT_EQ(SixDecimalText(c.value), c.text) << c.why;
}

// 1 + 2^-18 = 1.000003814697265625 exactly: 19 digits, a tie at the 18th.
TEST(SixDecimalText, EighteenDigitStageTiesToEven) {
  // The dropped digit is a 5 and the digit before it is 2, already even, so it stays.
  EXPECT_EQ(GeneralText(1 + 0x1p-18, 18), "1.00000381469726562");
  // 1 + 3 * 2^-18 = 1.000011444091796875; here the digit before the dropped 5 is 7, which is odd
  // and goes up to 8.
  EXPECT_EQ(GeneralText(1 + 3 * 0x1p-18, 18), "1.00001144409179688");
  EXPECT_EQ(SixDecimalText(1 + 0x1p-18), "1.000004");
}

TEST(SixDecimalText, AppendsToExistingText) {
  std::string line = "x,";
  AppendSixDecimalText(line, 2.5);
  EXPECT_EQ(line, "x,2.500000");
}

// The six-decimal stage comes first, so 0.0000006 becomes 0.000001 and then 1E-6, not 6E-7.
// Positional form holds from 0.0001 up to below 10^15; outside that range the exponent form is
// used, with no plus sign and no padding.
TEST(AreaText, RoundTripThenGeneralForm) {
  const RealCase cases[] = {
      {298.4513020910304, "298.451302", "pipe default"},
      {300, "300", "no point when nothing follows"},
      {12.5, "12.5", "trailing zeros dropped"},
      {-298.4513, "-298.4513", "negative"},
      {0.0001, "0.0001", "smallest positional magnitude"},
      {0.00005, "5E-5", "below 0.0001: scientific"},
      {0.000015, "1.5E-5", "scientific with a fraction"},
      {0.0000006, "1E-6", "rounds up at the sixth decimal first"},
      {0.0000004, "0", "rounds to zero at the sixth decimal"},
      {-0.0000004, "0", "negative rounds to zero, no sign"},
      {0.0, "0", "zero"},
      {1234567890.1234567, "1234567890.12346", "15 significant digits"},
      {1e15, "1E15", "10^15 is scientific"},
      {999999999999999.0, "999999999999999", "largest positional"},
      {1e18, "1E18", "six-decimal text in general form reads back"},
      {1492.2565104551517, "1492.25651", "pipe n = 4"},
      {5969.026041820607, "5969.026042", "pipe n = 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaText(c.value), c.text) << c.why;
}

// Called directly, the general form skips the six-decimal stage, so -0.00001234 keeps its four
// digits.
TEST(GeneralText, SignificantDigitsAndForm) {
  EXPECT_EQ(GeneralText(0.5, 15), "0.5");
  EXPECT_EQ(GeneralText(-0.00001234, 15), "-1.234E-5");
  EXPECT_EQ(GeneralText(123456789012345678.0, 15), "1.23456789012346E17");
  EXPECT_EQ(GeneralText(9.99999999999999999e14, 15), "1E15");  // carry moves it to scientific
}

// Number texts never follow the process locale.
TEST(NumberTexts, IgnoreProcessLocale) {
  if (!testing::CommaLocaleInstalled()) COMMA_LOCALE_MISSING();
  ASSERT_NE(std::setlocale(LC_ALL, testing::kCommaLocale), nullptr);
  EXPECT_EQ(SixDecimalText(2.5), "2.500000");
  EXPECT_EQ(AreaText(12.5), "12.5");
  // The locale belongs to the whole process, so it is put back for later tests. The checks above
  // use EXPECT, which carries on after a mismatch, so this line is still reached.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace kestrova

namespace kestrova {
namespace {

// The listing's fast route must agree with the 18-digit decimal route on every
// value: random bit patterns over the magnitudes it serves and beyond, values
// next to decimal ties, and values next to powers of ten.
TEST(SixDecimalText, FastRouteAgreesWithDecimalRoute) {
  // A fixed seed repeats the same values on each run. It must not be zero, because the shifts and
  // xors below would then return zero forever.
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // A failed ASSERT leaves only this lambda, so the loops go on and later mismatches are reported
  // too.
  auto check = [](double v) {
    std::string fast, exact;
    AppendSixDecimalText(fast, v);
    AppendSixDecimalExact(exact, v);
    ASSERT_EQ(fast, exact) << std::hexfloat << v;
  };
  for (int i = 0; i < 2000000; ++i) {
    // The shift leaves 53 bits, as many as a double holds exactly, so the conversion does not
    // round.
    const double unit = static_cast<double>(next() >> 11) * 0x1p-53;  // [0, 1)
    // Gives exponents from -20 to 39, so magnitudes run from tiny fractions to just under 2^39.
    const int exponent = static_cast<int>(next() % 60) - 20;
    const double v = std::ldexp(unit, exponent) * ((next() & 1) ? -1 : 1);
    check(v);
    // Near a tie at the seventh decimal: k + 0.5 in millionths, give or take ulps.
    const double tie = (static_cast<double>(next() % 100000000000ULL) + 0.5) / 1e6;
    check(tie);
    // The neighbours on both sides matter because the half itself is rarely an exact double; one
    // step can change which way the sixth decimal rounds.
    check(std::nextafter(tie, 0.0));
    check(std::nextafter(tie, 1e300));
  }
  for (int p = -12; p <= 12; ++p) {
    const double ten = std::pow(10.0, p);
    // Next to a power of ten, rounding can carry through a run of nines and add a digit.
    for (double v : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300)}) {
      check(v);
      check(-v);
    }
  }
  // Fixed values: 2^-10 and 2^33 with the double just below each, the exact tie 0.0078125, the
  // 18-digit tie and a plain value.
  for (double v : {0x1p-10, std::nextafter(0x1p-10, 0.0), 0x1p33, std::nextafter(0x1p33, 0.0),
                   0.0078125, 1 + 0x1p-18, 93.83039230011287}) {
    check(v);
  }
}

}  // namespace
}  // namespace kestrova
