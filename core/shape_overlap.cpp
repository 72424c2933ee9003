/*
 * Reduces both shapes to rectangles and rounds, then tests each primitive of one against those of
 * the other, stopping at the first pair that shares area. One tolerance, taken from the larger
 * shape, serves all pairs, so a small bar against a large box is judged by the box's size.
 */
#include "core/shape_overlap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/shape_primitives.h"

namespace kestrova {
namespace {

// A share of the larger size, not a length: at size 300 the shapes must overlap by more than
// 0.0003.
constexpr double kTouching = 1e-6;

using Rect = ShapeRect;
using Round = ShapeRound;

double Distance(double a1, double a2, double b1, double b2) { return std::hypot(a1 - b1, a2 - b2); }

bool RoundsOverlap(const Round& a, const Round& b, double tolerance) {
  const double d = Distance(a.c1, a.c2, b.c1, b.c2);
  if (!(d < a.outer + b.outer - tolerance)) return false;
  // One lies whole in the other's hole.
  if (d + a.outer <= b.inner + tolerance || d + b.outer <= a.inner + tolerance) return false;
  return true;
}

bool RectRoundOverlap(const Rect& r, const Round& round, double tolerance) {
  // The round's centre in the rectangle's own axes.
  const double d1 = round.c1 - r.c1, d2 = round.c2 - r.c2;
  const double u = d1 * r.cos + d2 * r.sin, v = -d1 * r.sin + d2 * r.cos;
  // The gap from the rectangle to the round's centre along each axis, 0 where the centre lies
  // within that extent.
  const double du = std::max(0.0, std::fabs(u) - r.half_width);
  const double dv = std::max(0.0, std::fabs(v) - r.half_height);
  if (!(std::hypot(du, dv) < round.outer - tolerance)) return false;
  double x[4], y[4];
  Corners(r, x, y);
  // Distance from a point peaks at a corner, so four corners settle whether the whole rectangle
  // fits the hole.
  double farthest = 0;
  for (int i = 0; i < 4; ++i) {
    farthest = std::max(farthest, Distance(x[i], y[i], round.c1, round.c2));
  }
  // The rectangle lies whole in the round's hole.
  return farthest > round.inner + tolerance;
}

// Convex shapes are apart exactly when their shadows on some edge normal are, so one separating
// axis of the four is enough.
bool RectsOverlap(const Rect& a, const Rect& b, double tolerance) {
  double ax[4], ay[4], bx[4], by[4];
  Corners(a, ax, ay);
  Corners(b, bx, by);
  const double axes[4][2] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
  for (const auto& axis : axes) {
    double a_lo = INFINITY, a_hi = -INFINITY, b_lo = INFINITY, b_hi = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      const double pa = ax[i] * axis[0] + ay[i] * axis[1];
      const double pb = bx[i] * axis[0] + by[i] * axis[1];
      a_lo = std::min(a_lo, pa);
      a_hi = std::max(a_hi, pa);
      b_lo = std::min(b_lo, pb);
      b_hi = std::max(b_hi, pb);
    }
    if (!(std::min(a_hi, b_hi) - std::max(a_lo, b_lo) > tolerance)) return false;
  }
  return true;
}

}  // namespace

bool ShapesOverlap(std::span<const ShapePiece> a, std::span<const ShapePiece> b) {
  const ShapePrimitives pa = PrimitivesOf(a), pb = PrimitivesOf(b);
  const double tolerance = kTouching * std::max(pa.size, pb.size);
  for (const Rect& ra : pa.rects) {
    for (const Rect& rb : pb.rects) {
      if (RectsOverlap(ra, rb, tolerance)) return true;
    }
    for (const Round& rb : pb.rounds) {
      if (RectRoundOverlap(ra, rb, tolerance)) return true;
    }
  }
  for (const Round& ra : pa.rounds) {
    for (const Rect& rb : pb.rects) {
      if (RectRoundOverlap(rb, ra, tolerance)) return true;
    }
    for (const Round& rb : pb.rounds) {
      if (RoundsOverlap(ra, rb, tolerance)) return true;
    }
  }
  return false;
}

}  // namespace kestrova
