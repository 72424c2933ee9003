#include "core/field_reading.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/print_error.h"

namespace kestrova {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The largest decimal exponent (of 0.ddd x 10^e) still inside the 80-bit range.
constexpr std::int64_t kMaxExtendedExponent = 4933;
// Below this every value is 0 even in extended precision.
constexpr std::int64_t kMinExtendedExponent = -4952;

}  // namespace

std::string RealConversionMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string IntegerConversionMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

double ReadRealField(std::string_view text, std::string_view decimal_separator) {
  const std::string_view separator = decimal_separator.empty() ? "." : decimal_separator;
  auto fail = [&]() -> double { throw PrintError(RealConversionMessage(text)); };

  std::size_t pos = 0;
  const std::size_t end = text.size();
  while (pos < end && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  std::string mantissa;  // significant digits, leading zeros dropped
  std::int64_t fraction_digits = 0;
  bool taken = false;
  while (pos < end && IsDigit(text[pos])) {
    if (!mantissa.empty() || text[pos] != '0') mantissa += text[pos];
    ++pos;
    taken = true;
  }
  if (text.substr(pos).starts_with(separator)) {
    pos += separator.size();
    taken = true;
    while (pos < end && IsDigit(text[pos])) {
      if (!mantissa.empty() || text[pos] != '0') mantissa += text[pos];
      ++fraction_digits;
      ++pos;
    }
  }
  if (!taken) return fail();

  std::int64_t exponent = 0;
  if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool exponent_negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) exponent_negative = text[pos++] == '-';
    while (pos < end && IsDigit(text[pos])) {
      if (exponent >= 500) return fail();  // a digit after the one that reached 500
      exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    if (exponent_negative) exponent = -exponent;
  }
  while (pos < end && text[pos] == ' ') ++pos;
  if (pos != end) return fail();

  // Trailing zeros of the digits move into the exponent.
  std::int64_t scale = exponent - fraction_digits;
  while (!mantissa.empty() && mantissa.back() == '0') {
    mantissa.pop_back();
    ++scale;
  }
  if (mantissa.empty()) return negative ? -0.0 : 0.0;

  const std::int64_t magnitude_exponent = scale + static_cast<std::int64_t>(mantissa.size());
  if (magnitude_exponent > kMaxExtendedExponent) return fail();
  if (magnitude_exponent < kMinExtendedExponent) return negative ? -0.0 : 0.0;

  // Digits and an exponent with no decimal point: nothing here depends on the
  // process locale, and strtod/strtold round correctly from any length.
  const std::string number = mantissa + "e" + std::to_string(scale);
  const long double extended = std::strtold(number.c_str(), nullptr);
  if (std::isinf(extended)) return fail();
  double value = std::strtod(number.c_str(), nullptr);
  if (std::isinf(value)) throw PrintError(kOverflowMessage);
  return negative ? -value : value;
}

std::int32_t ReadIntegerField(std::string_view text) {
  auto fail = [&]() -> std::int32_t { throw PrintError(IntegerConversionMessage(text)); };

  std::size_t pos = 0;
  const std::size_t end = text.size();
  while (pos < end && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos == end) return fail();

  bool hex = false;
  if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X') {
    hex = true;
    ++pos;
  } else if (text[pos] == '0' && pos + 1 < end && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }

  if (hex) {
    if (pos == end) return fail();
    std::uint32_t pattern = 0;
    int significant = 0;
    for (; pos < end; ++pos) {
      const int digit = HexValue(text[pos]);
      if (digit < 0) return fail();
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) return fail();
      pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    if (negative) pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
  }

  std::int64_t magnitude = 0;
  for (; pos < end; ++pos) {
    if (!IsDigit(text[pos])) return fail();
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > 2147483648LL) return fail();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return fail();
  return static_cast<std::int32_t>(value);
}

std::string ReadTextField(std::string_view text) {
  if (text.size() <= kNameLimitBytes) return std::string(text);
  auto continuation = [&](std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  };
  // text[cut] is the first byte left out. When it continues a character, the
  // character's lead byte and the bytes after it go too (at most three
  // continuation bytes in valid UTF-8; anything else is cut as bytes).
  std::size_t cut = kNameLimitBytes;
  std::size_t lead = cut;
  while (lead > 0 && cut - lead < 3 && continuation(lead)) --lead;
  if (lead != cut && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0xC0) cut = lead;
  return std::string(text.substr(0, cut));
}

}  // namespace kestrova
