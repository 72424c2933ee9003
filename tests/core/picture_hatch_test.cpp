/*
 * Checks the hatching drawn where two outlines overlap. The outlines are built from rectangles and
 * rings, HatchShared returns line segments for the shared area, and Inside judges separately
 * whether points on and just beyond each segment belong to both shapes.
 */
#include "core/picture_hatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kestrova {
namespace {

PictureOutline Rect(double x0, double y0, double x1, double y1) {
  PictureOutline o;
  // Corners go round the rectangle as x, y pairs, which puts opposite corners at 0 and 2; Inside
  // relies on that.
  o.rects.push_back({x0, y0, x1, y0, x1, y1, x0, y1});
  return o;
}

PictureOutline Round(double cx, double cy, double outer, double inner = 0) {
  PictureOutline o;
  o.rounds.push_back({cx, cy, outer, inner});
  return o;
}

// An outline covers whatever any of its parts covers. Edges count as outside, so squares that only
// touch share nothing.
bool Inside(const PictureOutline& o, double x, double y) {
  for (const auto& c : o.rects) {
    // Axis-aligned here: corners 0 and 2 are opposite.
    if (x > std::min(c[0], c[4]) && x < std::max(c[0], c[4]) && y > std::min(c[1], c[5]) &&
        y < std::max(c[1], c[5])) {
      return true;
    }
  }
  for (const auto& r : o.rounds) {
    const double d = std::hypot(x - r[0], y - r[1]);
    if (d < r[2] && d > r[3]) return true;
  }
  return false;
}

struct HatchCase {
  const char* what;
  PictureOutline a, b;
  bool any;
};

// Every segment lies in both shapes (its middle and points near its ends),
// and reaches a boundary at each end (a step past it is outside one).
TEST(HatchShared, SegmentsLieInBothShapesAndEndOnTheirEdges) {
  // Two squares with a gap from x = 40 to 60. On the hatch line x + y = 60 the band reaches from x
  // = 30 to 50, but only 30 to 40 is shared, so the segment has to stop at the gap.
  PictureOutline two = Rect(0, 0, 40, 40);
  two.rects.push_back({60, 0, 100, 0, 100, 40, 60, 40});
  const HatchCase cases[] = {
      {"two squares sharing a corner region", Rect(0, 0, 50, 50), Rect(30, 30, 90, 80), true},
      {"a square and a disc across its edge", Rect(0, 0, 100, 100), Round(100, 50, 30), true},
      {"a disc in a pipe's bore", Round(50, 50, 40, 30), Round(50, 50, 20), false},
      {"a bar across a pipe's wall", Round(50, 50, 40, 30), Round(85, 50, 8), true},
      {"squares that touch", Rect(0, 0, 50, 50), Rect(50, 0, 100, 50), false},
      {"a band across two squares and the gap between", two, Rect(20, 10, 80, 30), true},
  };
  for (const HatchCase& c : cases) {
    const auto lines = HatchShared(c.a, c.b, 200, 200);
    EXPECT_EQ(!lines.empty(), c.any) << c.what;
    for (const auto& l : lines) {
      // Hatch lines run where x + y is constant, at multiples of 6, so both ends must give the
      // same sum.
      EXPECT_NEAR(l[0] + l[1], l[2] + l[3], 1e-9) << c.what;  // one hatch line
      EXPECT_EQ(std::fmod(l[0] + l[1], 6.0), 0) << c.what;
      const double dx = l[2] - l[0], dy = l[3] - l[1], length = std::hypot(dx, dy);
      ASSERT_GT(length, 0) << c.what;
      // The ends themselves lie on an edge, which Inside counts as outside, so the test points sit
      // slightly inward.
      for (const double u : {1e-6, 0.5, 1 - 1e-6}) {
        const double x = l[0] + u * dx, y = l[1] + u * dy;
        EXPECT_TRUE(Inside(c.a, x, y) && Inside(c.b, x, y)) << c.what << " at " << u;
      }
      const double ux = dx / length * 1e-6, uy = dy / length * 1e-6;
      EXPECT_FALSE(Inside(c.a, l[0] - ux, l[1] - uy) && Inside(c.b, l[0] - ux, l[1] - uy))
          << c.what;
      EXPECT_FALSE(Inside(c.a, l[2] + ux, l[3] + uy) && Inside(c.b, l[2] + ux, l[3] + uy))
          << c.what;
    }
  }
}

}  // namespace
}  // namespace kestrova
