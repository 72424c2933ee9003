#include "core/real.h"

#include <cmath>
#include <limits>

namespace kestrova {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

}  // namespace

void Real::RaiseNotFinite(long double r) {
  throw PrintError(std::isnan(r) ? kInvalidOperationMessage : kOverflowMessage);
}

void Real::RaiseDivisionByZero(long double dividend) {
  throw PrintError(dividend == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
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

void RaiseRoundOutOfRange() { throw PrintError(kInvalidOperationMessage); }

void FigureSinCos(Real x, Real& sine, Real& cosine) {
  const long double v = x.value();
  if (!(std::fabs(v) < kTwoTo63)) {
    sine = cosine = Real(0);
    return;
  }
  double s, c;
  ::sincos(static_cast<double>(v), &s, &c);
  sine = Real(s);
  cosine = Real(c);
}

Pixel PixelOffset(Pixel p, int offset) {
  constexpr Pixel kMax = std::numeric_limits<Pixel>::max();
  constexpr Pixel kMin = std::numeric_limits<Pixel>::min();
  if (offset > 0 && p > kMax - offset) return kMax;
  if (offset < 0 && p < kMin - offset) return kMin;
  return p + offset;
}

}  // namespace kestrova

// Every build, the Windows one too, computes in the x87 80-bit format: the
// listings are the same bytes everywhere.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");
