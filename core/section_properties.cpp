/*
 * Sums point areas into a section's area, centroid and second moments, joins two such results and
 * finds principal values. AreaSums takes one point at a time, and Properties leaves its sums
 * unchanged, so it can be read between additions. Its result has the form that Combined and
 * PrincipalOf take.
 */
#include "core/section_properties.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace kestrova {

PrincipalMoments PrincipalOf(const SectionProperties& p) {
  const double mean = (p.I11 + p.I22) / 2;
  const double radius = std::hypot((p.I11 - p.I22) / 2, p.I12);
  // Equal principal values leave no axis: rounding noise would pick one.
  if (!(radius > 1e-6 * std::fabs(mean))) {
    return {mean + radius, mean - radius, std::numeric_limits<double>::quiet_NaN()};
  }
  double alpha = std::atan2(-2 * p.I12, p.I11 - p.I22) * 90 / std::numbers::pi;
  // -90 and 90 are the same axis. I11 1, I22 4, I12 0 gives atan2(-0.0, -3), hence -90, which
  // becomes 90.
  if (alpha <= -90) alpha += 180;
  // Adding 0.0 turns an alpha of -0.0 into 0.
  return {mean + radius, mean - radius, alpha + 0.0};
}

SectionProperties Combined(const SectionProperties& a, const SectionProperties& b) {
  // A part of area 0 may carry a NaN centroid, which would spoil the weighted mean.
  if (a.A == 0) return b;
  if (b.A == 0) return a;
  SectionProperties s;
  s.A = a.A + b.A;
  s.c1 = (a.A * a.c1 + b.A * b.c1) / s.A;
  s.c2 = (a.A * a.c2 + b.A * b.c2) / s.A;
  for (const SectionProperties* part : {&a, &b}) {
    const double d1 = part->c1 - s.c1;
    const double d2 = part->c2 - s.c2;
    s.I11 += part->I11 + part->A * d2 * d2;
    s.I22 += part->I22 + part->A * d1 * d1;
    s.I12 += part->I12 + part->A * d1 * d2;
  }
  return s;
}

double RelativeError(double fibers, double exact) {
  if (exact == 0) return std::numeric_limits<double>::quiet_NaN();
  return (fibers - exact) / std::fabs(exact);
}

void AreaSums::Add(double area, double x1, double x2) {
  if (count_++ == 0) {
    ref1_ = x1;
    ref2_ = x2;
  }
  const double d1 = x1 - ref1_;
  const double d2 = x2 - ref2_;
  a_ += area;
  s1_ += area * d1;
  s2_ += area * d2;
  s11_ += area * d2 * d2;
  s22_ += area * d1 * d1;
  s12_ += area * d1 * d2;
}

SectionProperties AreaSums::Properties() const {
  SectionProperties p;
  p.A = a_;
  if (a_ == 0) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    p.c1 = p.c2 = p.I11 = p.I22 = p.I12 = nan;
    return p;
  }
  const double m1 = s1_ / a_;
  const double m2 = s2_ / a_;
  p.c1 = ref1_ + m1;
  p.c2 = ref2_ + m2;
  // Unit areas at x2 0 and 2: s11_ 4, m2 1, so I11 is 4 - 2 = 2.
  p.I11 = s11_ - a_ * m2 * m2;
  p.I22 = s22_ - a_ * m1 * m1;
  p.I12 = s12_ - a_ * m1 * m2;
  return p;
}

}  // namespace kestrova
