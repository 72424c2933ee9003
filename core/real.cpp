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

void SinCos(Real x, Real& sine, Real& cosine) {
  const long double v = x.value();
  if (!(std::fabs(v) < kTwoTo63)) {
    sine = cosine = Real(0);
    return;
  }
#if defined(__x86_64__) || defined(__i386__)
  // The x87 unit's own sine and cosine of the extended value: the generic
  // extended-precision library routine reduces every argument beyond pi/4 the
  // slow way, which would dominate a long listing.
  long double s, c;
  __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(v));
  sine = Real(s);
  cosine = Real(c);
#else
  sine = Real(std::sin(v));
  cosine = Real(std::cos(v));
#endif
}

Real Sin(Real x) {
  Real sine, cosine;
  SinCos(x, sine, cosine);
  return sine;
}

Real Cos(Real x) {
  Real sine, cosine;
  SinCos(x, sine, cosine);
  return cosine;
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
