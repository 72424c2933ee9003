/*
 * Checks a number's text by hand against the accepted form and only then lets from_chars convert
 * it. Plain decimals take a quicker way out first.
 */
#include "core/input_number.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/plain_decimal.h"

namespace kestrova {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

InputNumberRead ReadInputNumber(std::string_view text, double& value) {
  // The common case at once: what listings write.
  if (ReadPlainDecimal(text, value)) return InputNumberRead::kRead;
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
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "E5"
  // stop here.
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
  // from_chars takes a leading minus but not a plus.
  if (*begin == '+') ++begin;
  std::string copy;
  if (exponent != std::string_view::npos && (text[exponent] == 'D' || text[exponent] == 'd')) {
    copy.assign(begin, end);
    // exponent counts from the start of text, the copy from begin: in "+1.5d3" the D is at 4 in
    // text and at 3 in the copy.
    copy[exponent - static_cast<std::size_t>(begin - text.data())] = 'E';
    begin = copy.data();
    end = copy.data() + copy.size();
  }
  double read = 0;
  const auto [stop, error] = std::from_chars(begin, end, read, std::chars_format::general);
  if (stop != end) return InputNumberRead::kNotANumber;
  // from_chars consumes a number out of range to its end, so "1e400" passes the check above and is
  // told apart by the error code.
  if (error != std::errc() || !std::isfinite(read)) return InputNumberRead::kOutOfRange;
  value = read;
  return InputNumberRead::kRead;
}

}  // namespace kestrova
