// The quick reading of plain decimals gives from_chars's value, bit for bit,
// and leaves every other text to the general reading.

#include "core/plain_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace kestrova {
namespace {

// Compares bit patterns because == takes 0.0 and -0.0 as equal and would miss a lost sign.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The reference value. It stays 0 when from_chars can't read the text, so callers compare only
// texts that ReadPlainDecimal accepted.
double FromChars(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct Case {
  const char* text;
  bool read;
  const char* why;
};

TEST(PlainDecimalTest, ReadsWhatIsExactAndLeavesTheRest) {
  const Case cases[] = {
      {"298.451302", true, "a listing's six decimals"},
      {"-0.000000", true, "negative zero keeps its sign"},
      {"90", true, "no point"},
      {".5", true, "no digit before the point"},
      {"5.", true, "no digit after it"},
      {"9007199254740991", true, "the largest exact integer"},
      {"0.1234567890123456789", false, "twenty characters"},
      {"9007199254740992", false, "2^53 is past the exact integers"},
      {"0.0000000000000000000001", false, "past 22 decimals"},
      {"+5", false, "a plus sign"},
      {"5E-5", false, "an exponent"},
      {"1,5", false, "a comma"},
      {"1.5.2", false, "two points"},
      {".", false, "no digit"},
      {"-", false, "a sign alone"},
      {"", false, "nothing"},
  };
  for (const Case& c : cases) {
    // A value that none of the texts stands for, so a refused text that still wrote to it would
    // show.
    double value = 42;
    EXPECT_EQ(ReadPlainDecimal(c.text, value), c.read) << c.text << ": " << c.why;
    if (c.read) {
      EXPECT_EQ(Bits(value), Bits(FromChars(c.text))) << c.text;
    } else {
      EXPECT_EQ(value, 42) << c.text << ": left as it was";
    }
  }
}

TEST(PlainDecimalTest, AgreesWithFromCharsOnManyTexts) {
  // A fixed nonzero start gives the same texts on every run; from zero, the shifts and XORs would
  // yield only zeros.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 200000; ++i) {
    // Below 2^53, so a double holds the digits exactly as an integer.
    const std::uint64_t digits = next() % (std::uint64_t{1} << 53);
    std::string text = std::to_string(digits);
    // The point may fall at either end too: 123 can become .123 or 123. as well as 1.23.
    const std::size_t point = next() % (text.size() + 1);
    text.insert(point, ".");
    if (next() % 2) text.insert(0, "-");
    double value = 0;
    // Refused texts are passed over; only an accepted one has to match.
    if (ReadPlainDecimal(text, value)) EXPECT_EQ(Bits(value), Bits(FromChars(text))) << text;
  }
}

}  // namespace
}  // namespace kestrova
