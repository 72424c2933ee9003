/*
 * Builds the rows that pair fibers' values with exact ones. Both sides are first cleaned of
 * rounding noise at one common scale, then the principal values are taken from the cleaned
 * properties, and the errors last. That order keeps noise from turning into an angle or a relative
 * error.
 */
#include "core/check_rows.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr double kNoise = 1e-12;

// Twice the polar radius of gyration; 0 where not known.
double ExtentOf(const SectionProperties& p) {
  // With A = 0 the quotient is infinite or NaN, and the extent becomes 0. The t = 50 pipe's fibers
  // give 2 * sqrt(132535940 / 23561.9449) = 150.
  const double extent = 2 * std::sqrt((std::fabs(p.I11) + std::fabs(p.I22)) / std::fabs(p.A));
  return std::isfinite(extent) ? extent : 0;
}

// The strict comparison leaves a value alone when the scale is 0, and lets NaN through.
double Clean(double value, double scale) { return std::fabs(value) < kNoise * scale ? 0 : value; }

SectionProperties WithoutNoise(SectionProperties p, double extent) {
  const double e2 = extent * extent, e3 = e2 * extent, e4 = e2 * e2;
  p.A = Clean(p.A, e2);
  p.c1 = Clean(p.c1, extent);
  p.c2 = Clean(p.c2, extent);
  p.I11 = Clean(p.I11, e4);
  p.I22 = Clean(p.I22, e4);
  p.I12 = Clean(p.I12, e4);
  p.Z1 = Clean(p.Z1, e3);
  p.Z2 = Clean(p.Z2, e3);
  return p;
}

// Of moments that are not negative, a principal value below 0 is rounding.
PrincipalMoments PrincipalWithoutNoise(const SectionProperties& p, double extent) {
  PrincipalMoments m = PrincipalOf(p);
  const double e4 = extent * extent * extent * extent;
  m.I1 = Clean(m.I1, e4);
  m.I2 = Clean(m.I2, e4);
  if (p.I11 >= 0 && p.I22 >= 0) {
    m.I1 = std::max(m.I1, 0.0);
    m.I2 = std::max(m.I2, 0.0);
  }
  return m;
}

}  // namespace

double AngleDifference(double fibers_degrees, double exact_degrees) {
  // fmod keeps the sign of the difference, so d lies between -180 and 180 and one shift is enough:
  // 10 - 100 = -90 becomes 90. NaN passes through.
  double d = std::fmod(fibers_degrees - exact_degrees, 180.0);
  if (d > 90) d -= 180;
  if (d <= -90) d += 180;
  return d + 0.0;  // no -0
}

std::vector<CheckRow> CheckRows(const SectionCheck& check) {
  std::vector<CheckRow> rows;
  if (!check.fibers) return rows;
  const double nan = std::nan("");
  SectionProperties f = *check.fibers;
  SectionProperties e =
      check.exact ? *check.exact : SectionProperties{nan, nan, nan, nan, nan, nan, nan, nan};
  // Without an exact shape ExtentOf(e) is 0, so the fibers' extent decides.
  const double extent = std::max(ExtentOf(f), ExtentOf(e));
  f = WithoutNoise(f, extent);
  e = WithoutNoise(e, extent);
  const PrincipalMoments pf = PrincipalWithoutNoise(f, extent);
  const PrincipalMoments pe =
      check.exact ? PrincipalWithoutNoise(e, extent) : PrincipalMoments{nan, nan, nan};
  // Must keep the order of kCheckRowNames, since the loop pairs them by index; a name added there
  // without a pair here would get zeros.
  const double values[kCheckRowCount][2] = {
      {f.A, e.A},     {f.c1, e.c1},   {f.c2, e.c2},
      {f.I11, e.I11}, {f.I22, e.I22}, {f.I12, e.I12},
      {pf.I1, pe.I1}, {pf.I2, pe.I2}, {pf.alpha_degrees, pe.alpha_degrees},
      {f.Z1, e.Z1},   {f.Z2, e.Z2}};
  rows.reserve(kCheckRowCount);
  for (int i = 0; i < kCheckRowCount; ++i) {
    const double fibers = values[i][0], exact = values[i][1];
    const CheckRowName& name = kCheckRowNames[i];
    rows.push_back({name, fibers, exact,
                    name.error == CheckError::kDegrees ? AngleDifference(fibers, exact)
                                                       : RelativeError(fibers, exact)});
  }
  return rows;
}

}  // namespace kestrova
