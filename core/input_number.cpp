#include "core/input_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace kestrova {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

InputNumberRead ReadInputNumber(std::string_view text, double& value) {
  // The common case at once: digits and a point alone (what listings
  // write), below 2^53 as an integer and at most 22 digits after the point.
  // That integer and that power of ten are both exact doubles, so their one
  // correctly rounded quotient is the value from_chars would give.
  {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    // Nineteen digits at most, so that the integer cannot wrap.
    constexpr std::size_t kLongest = 19;
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    if (text.size() > sign && text.size() - sign <= kLongest) {
      std::uint64_t digits_value = 0;
      std::size_t point = std::string_view::npos, i = sign;
      for (; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit < 10) {
          digits_value = digits_value * 10 + digit;
        } else if (text[i] == '.' && point == std::string_view::npos) {
          point = i;
        } else {
          break;
        }
      }
      const std::size_t after_point = point == std::string_view::npos ? 0 : i - point - 1;
      const bool digits = i - sign > (point == std::string_view::npos ? 0 : 1);
      if (i == text.size() && digits && digits_value < kExact && after_point < std::size(kTens)) {
        const double read = static_cast<double>(digits_value) / kTens[after_point];
        value = sign ? -read : read;
        return InputNumberRead::kRead;
      }
    }
  }
  // Checked by hand first: from_chars would take "inf", "nan" and hex-like
  // texts, and knows no "D" exponent.
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return InputNumberRead::kNotANumber;
  std::size_t exponent = std::string_view::npos;
  if (at < text.size() &&
      (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    exponent = at++;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponent_digits = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++exponent_digits;
    if (exponent_digits == 0) return InputNumberRead::kNotANumber;
  }
  if (at != text.size()) return InputNumberRead::kNotANumber;

  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (*begin == '+') ++begin;
  std::string copy;
  if (exponent != std::string_view::npos && (text[exponent] == 'D' || text[exponent] == 'd')) {
    copy.assign(begin, end);
    copy[exponent - static_cast<std::size_t>(begin - text.data())] = 'E';
    begin = copy.data();
    end = copy.data() + copy.size();
  }
  double read = 0;
  const auto [stop, error] = std::from_chars(begin, end, read, std::chars_format::general);
  if (stop != end) return InputNumberRead::kNotANumber;
  if (error != std::errc() || !std::isfinite(read)) return InputNumberRead::kOutOfRange;
  value = read;
  return InputNumberRead::kRead;
}

}  // namespace kestrova
