#include "core/real.h"

#include <cmath>
#include <limits>

namespace kestrova {
namespace {

Real Checked(long double r) {
  if (std::isinf(r)) throw PrintError(kOverflowMessage);
  if (std::isnan(r)) throw PrintError(kInvalidOperationMessage);
  return Real(r);
}

constexpr long double kTwoTo63 = 9223372036854775808.0L;

}  // namespace

Real operator+(Real a, Real b) { return Checked(a.value_ + b.value_); }
Real operator-(Real a, Real b) { return Checked(a.value_ - b.value_); }
Real operator*(Real a, Real b) { return Checked(a.value_ * b.value_); }

Real operator/(Real a, Real b) {
  if (b.value_ == 0) {
    throw PrintError(a.value_ == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
  }
  return Checked(a.value_ / b.value_);
}

double StoreDouble(Real x) {
  const double d = static_cast<double>(x.value());
  if (std::isinf(d)) throw PrintError(kOverflowMessage);
  return d;
}

Real Sin(Real x) {
  if (!(std::fabs(x.value()) < kTwoTo63)) return Real(0);
  return Real(std::sin(x.value()));
}

Real Cos(Real x) {
  if (!(std::fabs(x.value()) < kTwoTo63)) return Real(0);
  return Real(std::cos(x.value()));
}

Pixel Round(Real x) {
  if (!(std::fabs(x.value()) < kTwoTo63)) throw PrintError(kInvalidOperationMessage);
  return static_cast<Pixel>(std::llrint(x.value()));  // default rounding: ties to even
}

Pixel PixelOffset(Pixel p, int offset) {
  constexpr Pixel kMax = std::numeric_limits<Pixel>::max();
  constexpr Pixel kMin = std::numeric_limits<Pixel>::min();
  if (offset > 0 && p > kMax - offset) return kMax;
  if (offset < 0 && p < kMin - offset) return kMin;
  return p + offset;
}

}  // namespace kestrova
