#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kestrova {
namespace {

constexpr int kDigits = 18;

// |value| = 0.d[0]d[1]...d[count-1] x 10^exponent, d[0] != '0'.
struct DecimalDigits {
  std::array<char, kDigits + 1> d{};
  int count = 0;
  int exponent = 0;
};

// The 18 most significant digits of |value| (non-zero, finite), to nearest,
// ties to even: std::to_chars rounds the exact binary value that way.
DecimalDigits EighteenDigits(double value) {
  char buf[48];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                    kDigits - 1);
  assert(result.ec == std::errc());
  // buf: "d.ddddddddddddddddde[+-]XX"
  DecimalDigits digits;
  digits.d[0] = buf[0];
  std::copy(buf + 2, buf + 1 + kDigits, digits.d.begin() + 1);
  digits.count = kDigits;
  const char* exp_begin = buf + 2 + kDigits;  // after 'e'
  if (*exp_begin == '+') ++exp_begin;
  int sci_exponent = 0;
  std::from_chars(exp_begin, result.ptr, sci_exponent);
  digits.exponent = sci_exponent + 1;
  return digits;
}

// Keeps the first `keep` digits, rounding half away from zero on the first
// dropped one. A carry out of the first digit gives "1" and exponent + 1.
// keep < 0 drops everything (count 0).
void RoundHalfAway(DecimalDigits& digits, int keep) {
  if (keep >= digits.count) return;
  if (keep < 0) {
    digits.count = 0;
    return;
  }
  const bool up = digits.d[keep] >= '5';
  digits.count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && digits.d[i] == '9') {
    digits.d[i] = '0';
    --i;
  }
  if (i >= 0) {
    ++digits.d[i];
  } else {
    digits.d[0] = '1';
    digits.count = 1;
    ++digits.exponent;
  }
}

void TrimTrailingZeros(DecimalDigits& digits) {
  while (digits.count > 0 && digits.d[digits.count - 1] == '0') --digits.count;
}

void AppendExponent(std::string& out, int exponent) {
  out += 'E';
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, exponent);
  out.append(buf, result.ptr);
}

void AppendGeneral(std::string& out, bool negative, DecimalDigits digits) {
  TrimTrailingZeros(digits);
  if (digits.count == 0) {
    out += '0';
    return;
  }
  if (negative) out += '-';
  const int e = digits.exponent;
  if (e >= -3 && e <= 15) {
    if (e > 0) {
      for (int i = 0; i < e; ++i) out += i < digits.count ? digits.d[i] : '0';
      if (digits.count > e) {
        out += '.';
        out.append(digits.d.data() + e, digits.count - e);
      }
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-e), '0');
      out.append(digits.d.data(), digits.count);
    }
    return;
  }
  out += digits.d[0];
  if (digits.count > 1) {
    out += '.';
    out.append(digits.d.data() + 1, digits.count - 1);
  }
  AppendExponent(out, e - 1);
}

}  // namespace

std::string FiberNumberText(std::int32_t number) {
  const std::int64_t wide = number;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, magnitude);
  const std::size_t length = static_cast<std::size_t>(result.ptr - buf);
  std::string text;
  if (number < 0) text += '-';
  if (length < 3) text.append(3 - length, '0');
  text.append(buf, length);
  return text;
}

void AppendSixDecimalText(std::string& out, double value) {
  if (value == 0 || !std::isfinite(value)) {
    // Listings only ever hold finite values; the guard keeps the rule total.
    out += "0.000000";
    return;
  }
  DecimalDigits digits = EighteenDigits(value);
  const bool negative = std::signbit(value);
  if (digits.exponent > kDigits) {
    AppendGeneral(out, negative, digits);
    return;
  }
  RoundHalfAway(digits, std::min(digits.exponent + 6, kDigits));
  TrimTrailingZeros(digits);
  if (digits.count == 0) {
    out += "0.000000";
    return;
  }
  if (negative) out += '-';
  const int e = digits.exponent;
  auto digit_at = [&](int i) { return i >= 0 && i < digits.count ? digits.d[i] : '0'; };
  if (e > 0) {
    for (int i = 0; i < e; ++i) out += digit_at(i);
  } else {
    out += '0';
  }
  out += '.';
  for (int i = e; i < e + 6; ++i) out += digit_at(i);
}

std::string SixDecimalText(double value) {
  std::string text;
  AppendSixDecimalText(text, value);
  return text;
}

std::string GeneralText(double value, int significant_digits) {
  assert(significant_digits >= 1 && significant_digits <= kDigits);
  std::string text;
  if (value == 0 || !std::isfinite(value)) {
    text = "0";
    return text;
  }
  DecimalDigits digits = EighteenDigits(value);
  RoundHalfAway(digits, significant_digits);
  AppendGeneral(text, std::signbit(value), digits);
  return text;
}

std::string AreaText(double area) {
  const std::string six = SixDecimalText(area);
  double read_back = 0;
  // from_chars always uses "."; the texts it reads here are never out of range.
  std::from_chars(six.data(), six.data() + six.size(), read_back);
  return GeneralText(read_back, 15);
}

}  // namespace kestrova
