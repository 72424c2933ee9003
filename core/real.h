#pragma once
// Checked real arithmetic for the section formulas.
//
// Real holds an 80-bit extended intermediate. Its operators raise PrintError
// instead of producing infinities or NaNs:
//   Real(1) / 0            -> "Floating point division by zero"
//   Real(0) / 0            -> "Invalid floating point operation"
//   Real(1e308) * 1e308    -> fine (extended range), but
//   StoreDouble(Real(1e308) * 10) -> "Floating point overflow"
// Underflow and inexact results are not errors.
//
// Formulas are written with the operations in the order the page defines them;
// a value the page stores is passed through StoreDouble.

#include <cstdint>

#include "core/print_error.h"

namespace kestrova {

class Real {
 public:
  constexpr Real() = default;
  constexpr Real(long double value) : value_(value) {}  // NOLINT: formulas mix reals and counts

  constexpr long double value() const { return value_; }

  // Inline: a long listing runs these a dozen times per fiber.
  friend Real operator+(Real a, Real b) { return Checked(a.value_ + b.value_); }
  friend Real operator-(Real a, Real b) { return Checked(a.value_ - b.value_); }
  friend Real operator*(Real a, Real b) { return Checked(a.value_ * b.value_); }
  friend Real operator/(Real a, Real b) {
    if (b.value_ == 0) [[unlikely]]
      RaiseDivisionByZero(a.value_);
    return Checked(a.value_ / b.value_);
  }
  friend Real operator-(Real a) { return Real(-a.value_); }

  friend bool operator<(Real a, Real b) { return a.value_ < b.value_; }
  friend bool operator>(Real a, Real b) { return a.value_ > b.value_; }
  friend bool operator<=(Real a, Real b) { return a.value_ <= b.value_; }
  friend bool operator>=(Real a, Real b) { return a.value_ >= b.value_; }
  friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }

 private:
  // Neither operand is ever infinite or NaN, so only a new overflow can make one.
  static Real Checked(long double r) {
    if (!(r - r == 0)) [[unlikely]]
      RaiseNotFinite(r);
    return Real(r);
  }
  [[noreturn]] static void RaiseNotFinite(long double r);
  [[noreturn]] static void RaiseDivisionByZero(long double dividend);

  long double value_ = 0;
};

// π to full extended precision.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Stores a real into a double: overflow beyond the double range is an error;
// values below the smallest double quietly become 0 or a denormal.
double StoreDouble(Real x);

// Sine and cosine; an angle of magnitude 2^63 or more gives 0.
//   Sin(0) -> 0, Cos(0) -> 1, Sin(9.3e18) -> 0
Real Sin(Real x);
Real Cos(Real x);
// Both at once, as cheaply as one of them.
void SinCos(Real x, Real& sine, Real& cosine);
// Both at once in double precision, for figure positions that are rounded to
// whole pixels: the extended digits cannot move a pixel, and this is about
// three times as fast on a long listing. Same 2^63 rule.
void FigureSinCos(Real x, Real& sine, Real& cosine);

// Pixel positions: 64-bit integers.
using Pixel = std::int64_t;

[[noreturn]] void RaiseRoundOutOfRange();

// Pixel rounding: to the nearest integer, ties to even.
//   Round(209.5) -> 210, Round(210.5) -> 210, Round(-0.5) -> 0, Round(-2.5) -> -2
// A value of magnitude 2^63 or more raises "Invalid floating point operation".
inline Pixel Round(Real x) {
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  if (!(x.value() < kTwoTo63 && x.value() > -kTwoTo63)) [[unlikely]]
    RaiseRoundOutOfRange();
  return static_cast<Pixel>(__builtin_llrintl(x.value()));  // default rounding: ties to even
}

// Sum of a pixel position and a small offset, saturating at the 64-bit range
// (such positions lie far outside any paint box).
//   PixelOffset(10, 15) -> 25
Pixel PixelOffset(Pixel p, int offset);

}  // namespace kestrova
