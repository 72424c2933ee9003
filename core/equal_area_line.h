#pragma once
// The plastic modulus of fibers: the line that halves their area (a weighted
// median of their coordinates, not the centroid), then the sum of
// a_i |x_i - p| about it. Axis 1 takes the line x2 = p and gives Z1; axis 2
// takes x1 = p and gives Z2.
//
//   areas 1, 1, 1 at x2 0, 1, 5          -> p 1, Z1 = 1 + 4 = 5
//   areas 6000 at -210, 2000 at 205,
//     ten of 320 from -180 to 180        -> p -210 (the heavy flange holds the half)
//   areas 1, 1, 2 at x2 0, 1, 2          -> below x2 = 1 lies 1, above 2: every p in
//                                           [1, 2] halves the area; p 1.5, Z1 3
//   equal areas at -1 and 1              -> p 0, Z1 = 2 a
//
// Ties are exact: where the areas on the two sides of a gap between fibers
// agree to 1e-12 of the whole (a symmetric section), p is the middle of the
// gap, whatever order rounding summed them in. Z is the same anywhere in the
// gap. A fiber of area 0 is no fiber here. NaN (both) where the area is not
// positive, or an area is negative or not finite, or a coordinate is not
// finite.

#include <array>
#include <limits>
#include <span>

namespace kestrova {

struct PlasticPoint {
  double area = 0, x1 = 0, x2 = 0;
};

struct EqualAreaLine {
  double at = std::numeric_limits<double>::quiet_NaN();
  double Z = std::numeric_limits<double>::quiet_NaN();
};

// A few passes over the points, which stay in place: the area is bucketed by
// coordinate until the bucket over the half is few enough fibers to sort.
// Z is summed in the points' order.
EqualAreaLine EqualAreaLineOf(std::span<const PlasticPoint> points, int axis);
// Both axes' lines, {axis 1, axis 2}, in passes shared where they can be.
std::array<EqualAreaLine, 2> EqualAreaLinesOf(std::span<const PlasticPoint> points);

}  // namespace kestrova
