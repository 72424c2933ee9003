#pragma once
// The plastic moduli by an integration of their own, for tests: nothing here
// is shared with core/shape_pieces or core/equal_area_line.
//
// A shape is convex polygons and discs, each added or taken away. A line
// parallel to an axis cuts a chord from each; the area below the line and
// the integral of |x - line| dA are integrated along the chords with
// Gauss-Legendre, between the heights where a polygon's chord bends (where
// it is linear, so the rule is exact) and, for a disc, in the angle about
// its centre (where the integrand is smooth). The equal-area line is found
// by bisection.
//
//   PlasticOracle shape;  shape.Rectangle(200, 10, 0, 0);
//   shape.EqualAreaLine(1) -> {0, 5000}
//
// The fibers: Z is the least of sum a_i |x_i - x_j| over the fibers' own
// coordinates x_j, found by trying each one (the sum is convex and bends
// only there).

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kestrova::testing {

class PlasticOracle {
 public:
  using Real = long double;

  // A w x h rectangle centred on (c1, c2), its w side turned by theta
  // (radians) from axis 1.
  void Rectangle(Real w, Real h, Real c1, Real c2, Real theta = 0, Real sign = 1) {
    const Real c = std::cos(theta), s = std::sin(theta);
    Region region;
    region.sign = sign;
    for (const auto& [u, v] : {std::pair{-w / 2, -h / 2}, std::pair{w / 2, -h / 2},
                               std::pair{w / 2, h / 2}, std::pair{-w / 2, h / 2}}) {
      region.corners.push_back({c1 + u * c - v * s, c2 + u * s + v * c});
    }
    regions_.push_back(region);
  }
  void Disc(Real r, Real c1, Real c2, Real sign = 1) {
    Region region;
    region.disc = {c1, c2};
    region.r = r;
    region.sign = sign;
    regions_.push_back(region);
  }

  // Axis 1: the line x2 = y; axis 2: x1 = y.
  Real AreaBelow(int axis, Real y) const {
    Real sum = 0;
    for (const Region& region : regions_) sum += region.sign * Integral(region, axis, y, false);
    return sum;
  }
  Real Moment(int axis, Real y) const {
    Real sum = 0;
    for (const Region& region : regions_) sum += region.sign * Integral(region, axis, y, true);
    return sum;
  }

  struct Line {
    Real at = std::numeric_limits<Real>::quiet_NaN();
    Real Z = std::numeric_limits<Real>::quiet_NaN();
  };
  Line EqualAreaLine(int axis) const {
    Real lo = std::numeric_limits<Real>::infinity(), hi = -lo;
    for (const Region& region : regions_) {
      const auto [a, b] = Extent(region, axis);
      lo = std::min(lo, a);
      hi = std::max(hi, b);
    }
    const Real half = AreaBelow(axis, hi) / 2;
    if (!(half > 0)) return {};
    for (int i = 0; i < 200; ++i) {
      const Real mid = (lo + hi) / 2;
      (AreaBelow(axis, mid) < half ? lo : hi) = mid;
    }
    return {(lo + hi) / 2, Moment(axis, (lo + hi) / 2)};
  }

  // The fibers: areas and the coordinate across the axis.
  static Real FibersZ(const std::vector<std::array<Real, 2>>& area_and_x) {
    Real total = 0;
    for (const auto& [a, x] : area_and_x) {
      if (a < 0) return std::numeric_limits<Real>::quiet_NaN();
      total += a;
    }
    if (!(total > 0)) return std::numeric_limits<Real>::quiet_NaN();
    Real least = std::numeric_limits<Real>::infinity();
    for (const auto& [unused, p] : area_and_x) {
      Real z = 0;
      for (const auto& [a, x] : area_and_x) z += a * std::fabs(x - p);
      least = std::min(least, z);
    }
    return least;
  }

 private:
  using Point = std::array<Real, 2>;
  struct Region {
    std::vector<Point> corners;  // empty for a disc
    Point disc{};
    Real r = 0;
    Real sign = 1;
  };

  // Coordinate `along` is the one the line fixes; the other runs along it.
  static int Along(int axis) { return axis == 1 ? 1 : 0; }

  static std::pair<Real, Real> Extent(const Region& region, int axis) {
    const int k = Along(axis);
    if (region.corners.empty()) return {region.disc[k] - region.r, region.disc[k] + region.r};
    Real lo = region.corners[0][k], hi = lo;
    for (const Point& p : region.corners) {
      lo = std::min(lo, p[k]);
      hi = std::max(hi, p[k]);
    }
    return {lo, hi};
  }

  // The chord the line at height y cuts from a convex polygon.
  static Real Chord(const std::vector<Point>& corners, int k, Real y) {
    Real lo = std::numeric_limits<Real>::infinity(), hi = -lo;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      if ((a[k] - y) * (b[k] - y) > 0 || a[k] == b[k]) continue;
      const Real t = (y - a[k]) / (b[k] - a[k]);
      const Real x = a[1 - k] + t * (b[1 - k] - a[1 - k]);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    return hi > lo ? hi - lo : 0;
  }

  // Gauss-Legendre, 5 points, of f over [a, b].
  template <typename F>
  static Real Gauss(F f, Real a, Real b) {
    static constexpr Real x[5] = {
        0, 0.5384693101056830910363144207002088L, -0.5384693101056830910363144207002088L,
        0.9061798459386639927976268782993929L, -0.9061798459386639927976268782993929L};
    static constexpr Real w[5] = {
        0.5688888888888888888888888888888889L, 0.4786286704993664680412915148356382L,
        0.4786286704993664680412915148356382L, 0.2369268850561890875142640407582797L,
        0.2369268850561890875142640407582797L};
    Real sum = 0;
    for (int i = 0; i < 5; ++i) sum += w[i] * f((a + b) / 2 + x[i] * (b - a) / 2);
    return sum * (b - a) / 2;
  }

  // The area below y (moment false), or the integral of |x - y| dA.
  static Real Integral(const Region& region, int axis, Real y, bool moment) {
    const int k = Along(axis);
    if (region.corners.empty()) {
      // x = centre + r sin(phi): dA = 2 r^2 cos^2(phi) dphi, smooth in phi on
      // either side of the line.
      const Real pi = std::numbers::pi_v<Real>;
      const Real c = region.disc[k], r = region.r;
      if (!(r > 0)) return 0;
      const Real cut = std::asin(std::clamp((y - c) / r, Real(-1), Real(1)));
      const auto f = [&](Real phi) {
        const Real area = 2 * r * r * std::cos(phi) * std::cos(phi);
        return moment ? area * std::fabs(c + r * std::sin(phi) - y) : area;
      };
      Real sum = 0;
      constexpr int kPanels = 32;
      const Real ends[3] = {-pi / 2, cut, pi / 2};
      for (int side = 0; side < (moment ? 2 : 1); ++side) {
        const Real a = ends[side], b = ends[side + 1];
        for (int i = 0; i < kPanels; ++i) {
          sum += Gauss(f, a + (b - a) * i / kPanels, a + (b - a) * (i + 1) / kPanels);
        }
      }
      return sum;
    }
    std::vector<Real> heights;
    for (const Point& p : region.corners) heights.push_back(p[k]);
    heights.push_back(y);
    std::sort(heights.begin(), heights.end());
    const auto [lo, hi] = Extent(region, axis);
    Real sum = 0;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
      const Real a = std::max(heights[i], lo), b = std::min(heights[i + 1], hi);
      if (!(b > a) || (!moment && a >= y)) continue;
      sum += Gauss(
          [&](Real t) {
            const Real chord = Chord(region.corners, k, t);
            return moment ? chord * std::fabs(t - y) : chord;
          },
          a, b);
    }
    return sum;
  }

  std::vector<Region> regions_;
};

}  // namespace kestrova::testing
