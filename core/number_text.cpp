#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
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
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                    std::chars_format::scientific, kDigits - 1);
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

// 10^0 .. 10^19
constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};

// The same two-stage rounding in exact integer arithmetic, for magnitudes from
// 2^-10 to below 2^33, where |value| = m x 2^-s with s in 20..62. Then
// |value| x 10^6 = I + r / 2^s exactly (I whole, r < 2^s); of r / 2^s the
// 18-digit stage keeps D = 12 - E decimals, ties to even, and the sixth
// decimal rounds up when what it kept is half or more.
// Returns false outside that range.
bool AppendSixDecimalFast(std::string& out, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  // 2^-10 <= |value| < 2^33: biased exponents 1013 .. 1055 (normal numbers).
  if (biased < 1023 - 10 || biased >= 1023 + 33) return false;
  const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int s = 1075 - biased;  // |value| = m / 2^s, s in 20..62
  using u128 = unsigned __int128;
  const u128 one = static_cast<u128>(1) << s;
  // The decimal exponent: 10^(e-1) <= |value| < 10^e, compared exactly.
  int e = 0;
  if (s <= 52) {  // |value| >= 1
    const std::uint64_t whole_part = m >> s;
    while (e < 19 && whole_part >= kPow10[e]) ++e;
  } else {
    while (static_cast<u128>(m) * kPow10[1 - e] < one) --e;
  }
  const int kept_decimals = 12 - e;  // 2 .. 15
  const u128 scaled = static_cast<u128>(m) * 1000000u;
  std::uint64_t whole = static_cast<std::uint64_t>(scaled >> s);
  const u128 remainder = scaled & (one - 1);
  const u128 numerator = remainder * kPow10[kept_decimals];
  u128 kept = numerator >> s;
  const u128 rest = numerator & (one - 1);
  const u128 half = one >> 1;
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  if (kept >= static_cast<u128>(5) * kPow10[kept_decimals - 1]) ++whole;

  // Written back to front: six decimals, the point, the integer part, the sign.
  char buf[32];
  char* p = buf + sizeof buf;
  std::uint64_t rest_digits = whole;
  for (int i = 0; i < 6; ++i) {
    *--p = static_cast<char>('0' + rest_digits % 10);
    rest_digits /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + rest_digits % 10);
    rest_digits /= 10;
  } while (rest_digits != 0);
  if (bits >> 63) *--p = '-';  // whole > 0 here: |value| >= 2^-10
  out.append(p, static_cast<std::size_t>(buf + sizeof buf - p));
  return true;
}

}  // namespace

void AppendFiberNumberText(std::string& out, std::int32_t number) {
  const std::int64_t wide = number;
  std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
  char buf[16];
  char* p = buf + sizeof buf;
  int digits = 0;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  for (; digits < 3; ++digits) *--p = '0';
  if (number < 0) *--p = '-';
  out.append(p, static_cast<std::size_t>(buf + sizeof buf - p));
}

std::string FiberNumberText(std::int32_t number) {
  std::string text;
  AppendFiberNumberText(text, number);
  return text;
}

void AppendSixDecimalText(std::string& out, double value) {
  if (value == 0 || !std::isfinite(value)) {
    // Listings only ever hold finite values; the guard keeps the rule total.
    out += "0.000000";
    return;
  }
  if (AppendSixDecimalFast(out, value)) return;
  AppendSixDecimalExact(out, value);
}

void AppendSixDecimalExact(std::string& out, double value) {
  if (value == 0 || !std::isfinite(value)) {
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
