#pragma once
// The properties of a section, in the listing's axes: the area, the centroid,
// the second moments about the centroid and the plastic moduli.
//
//   I11 = integral of x2^2 dA (bending about axis 1), I22 = that of x1^2,
//   I12 = that of x1*x2, each about the centroid (c1, c2).
//   Z1 = integral of |x2 - p2| dA about the line x2 = p2 that halves the area
//   (bending about axis 1, fully yielded); Z2 = that of |x1 - p1|. p2 is a
//   median, not the centroid: an unequal I-section has them apart.
//
//   four fibers of area 25 at (+-10, +-10): A 100, c (0, 0), I11 = I22 = 10000, I12 0,
//   Z1 = Z2 = 1000
//
// Principal values: I1, I2 = (I11 + I22)/2 +- sqrt(((I11 - I22)/2)^2 + I12^2);
// alpha, from axis 1 towards axis 2 in degrees (-90, 90], is where the axis of
// I1, the larger, lies: tan 2 alpha = -2 I12 / (I11 - I22).
// alpha is NaN where I1 and I2 agree to 1e-6 (a ring, a square): no axis is
// preferred.
//   I11 100, I22 100, I12 50 -> I1 150, I2 50, alpha -45
//   I11 1, I22 4, I12 0 -> I1 4, I2 1, alpha 90

#include <limits>

namespace kestrova {

struct SectionProperties {
  double A = 0;
  double c1 = 0, c2 = 0;
  double I11 = 0, I22 = 0, I12 = 0;
  // NaN where not known: a sum of moments (Combined, AreaSums) cannot give them.
  double Z1 = std::numeric_limits<double>::quiet_NaN();
  double Z2 = std::numeric_limits<double>::quiet_NaN();
};

struct PrincipalMoments {
  double I1 = 0, I2 = 0;
  double alpha_degrees = 0;
};
PrincipalMoments PrincipalOf(const SectionProperties& p);

// Two parts taken together: areas add, the centroid is their weighted mean and
// each part's moments are moved to it (parallel axes). A part of area 0 adds
// nothing, and the other comes back whole. Of two parts with area, Z1 and Z2
// are NaN: the parts' values do not give the equal-area line of the whole.
SectionProperties Combined(const SectionProperties& a, const SectionProperties& b);

// (fibers - exact) / |exact|, or NaN where exact is 0 (no error is given).
//   RelativeError(99, 100) -> -0.01; RelativeError(1, 0) -> NaN
double RelativeError(double fibers, double exact);

// Sums of point areas, kept about a reference point (the first one added) so
// that a section far from the origin loses no digits; the shift to the
// centroid happens once, in Properties(). A total area of 0 leaves the
// centroid and moments NaN.
class AreaSums {
 public:
  void Add(double area, double x1, double x2);
  SectionProperties Properties() const;
  long long count() const { return count_; }

 private:
  double ref1_ = 0, ref2_ = 0;
  double a_ = 0, s1_ = 0, s2_ = 0, s11_ = 0, s22_ = 0, s12_ = 0;
  long long count_ = 0;
};

}  // namespace kestrova
