#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/listed_fiber.h"

namespace kestrova {
namespace {

double FromChars(const std::string& text, double unread) {
  double value = unread;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The texts read at once and those left to from_chars, side by side: each the
// same double, bit for bit.
TEST(ListedValue, ReadsEveryTextAsFromCharsDoes) {
  const char* const rows[] = {
      "298.451302",         // a plain text: read at once
      "-0.000000",          // negative zero keeps its sign
      "0.000001",           // the smallest step
      "-0.000001",          //
      "999999999.999999",   // fifteen digits, the most read at once
      "1000000000.000000",  // sixteen: from_chars
      "5E-5",
      "1E18",       // exponents: from_chars
      "12.5",       // fewer decimals: from_chars
      "+1.000000",  // a plus: from_chars
      ".123456",    // no integer digit: from_chars
      "1.23456a",   // not a number: unread
      "",           //
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const char* text : rows) {
    const double listed = ListedValue(text, nan), reference = FromChars(text, nan);
    EXPECT_TRUE(SameBits(listed, reference) || (std::isnan(listed) && std::isnan(reference)))
        << text << ": " << listed << " against " << reference;
  }
}

// Two million six-decimal texts of values across the listing's range.
TEST(ListedValue, RefereedByFromCharsOnTwoMillionTexts) {
  std::mt19937_64 random(20270101);
  std::uniform_real_distribution<double> exponent(-7, 9.2);
  char buffer[64];
  int differ = 0;
  for (int i = 0; i < 2000000; ++i) {
    const double magnitude = std::pow(10.0, exponent(random));
    std::snprintf(buffer, sizeof buffer, "%.6f", (i % 2 ? -1 : 1) * magnitude);
    const std::string text = buffer;
    differ += !SameBits(ListedValue(text), FromChars(text, 0));
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace kestrova
