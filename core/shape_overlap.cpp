#include "core/shape_overlap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kestrova {
namespace {

constexpr double kTouching = 1e-6;

// The two shapes everything is made of: a turned rectangle, and a round
// (a disc, or an annulus where inner > 0).
struct Rect {
  double c1, c2, half_width, half_height, cos, sin;
};
struct Round {
  double c1, c2, outer, inner;
};

struct Primitives {
  std::vector<Rect> rects;
  std::vector<Round> rounds;
  double size = 0;  // the largest piece's, for the tolerance

  void Add(const Rect& r) {
    if (!(r.half_width > 0 && r.half_height > 0)) return;
    rects.push_back(r);
    size = std::max(size, std::hypot(r.half_width, r.half_height) * 2);
  }
  void Add(const Round& r) {
    if (!(r.outer > 0)) return;
    rounds.push_back(r);
    size = std::max(size, 2 * r.outer);
  }
};

double Distance(double a1, double a2, double b1, double b2) { return std::hypot(a1 - b1, a2 - b2); }

void AddBars(Primitives& out, const ShapePiece& piece) {
  const double r = std::fabs(piece.radius);
  const std::int64_t n = piece.count;
  if (n < 1) return;
  if (piece.kind == ShapePiece::Kind::kBarRow) {
    const double half = std::fabs(piece.spacing) * (static_cast<double>(n) - 1) / 2;
    if (n > kBarsCompared) {
      out.Add(Rect{piece.c1, piece.c2, half + r, r, piece.cos, piece.sin});
      return;
    }
    for (std::int64_t i = 0; i < n; ++i) {
      const double s = static_cast<double>(i) * std::fabs(piece.spacing) - half;
      out.Add(Round{piece.c1 + s * piece.cos, piece.c2 + s * piece.sin, r, 0});
    }
    return;
  }
  const double ring = piece.ring_radius;
  if (n > kBarsCompared) {
    out.Add(Round{piece.c1, piece.c2, std::fabs(ring) + r, std::max(0.0, std::fabs(ring) - r)});
    return;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
    out.Add(Round{piece.c1 + ring * std::cos(angle), piece.c2 + ring * std::sin(angle), r, 0});
  }
}

Primitives PrimitivesOf(std::span<const ShapePiece> pieces) {
  Primitives out;
  for (const ShapePiece& piece : pieces) {
    if (piece.hole) continue;
    switch (piece.kind) {
      case ShapePiece::Kind::kRectangle:
        out.Add(Rect{piece.c1, piece.c2, std::fabs(piece.width) / 2, std::fabs(piece.height) / 2,
                     piece.cos, piece.sin});
        break;
      case ShapePiece::Kind::kDisc: {
        Round round{piece.c1, piece.c2, std::fabs(piece.radius), 0};
        for (const ShapePiece& hole : pieces) {
          if (hole.hole && hole.kind == ShapePiece::Kind::kDisc && hole.c1 == piece.c1 &&
              hole.c2 == piece.c2) {
            round.inner = std::max(round.inner, std::min(std::fabs(hole.radius), round.outer));
          }
        }
        out.Add(round);
        break;
      }
      case ShapePiece::Kind::kBarRow:
      case ShapePiece::Kind::kBarRing:
        AddBars(out, piece);
        break;
    }
  }
  return out;
}

bool RoundsOverlap(const Round& a, const Round& b, double tolerance) {
  const double d = Distance(a.c1, a.c2, b.c1, b.c2);
  if (!(d < a.outer + b.outer - tolerance)) return false;
  // One lies whole in the other's hole.
  if (d + a.outer <= b.inner + tolerance || d + b.outer <= a.inner + tolerance) return false;
  return true;
}

// The rectangle's corners.
void Corners(const Rect& r, double (&x)[4], double (&y)[4]) {
  const double u1 = r.half_width * r.cos, u2 = r.half_width * r.sin;
  const double v1 = -r.half_height * r.sin, v2 = r.half_height * r.cos;
  const double s[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    x[i] = r.c1 + s[i][0] * u1 + s[i][1] * v1;
    y[i] = r.c2 + s[i][0] * u2 + s[i][1] * v2;
  }
}

bool RectRoundOverlap(const Rect& r, const Round& round, double tolerance) {
  // The round's centre in the rectangle's own axes.
  const double d1 = round.c1 - r.c1, d2 = round.c2 - r.c2;
  const double u = d1 * r.cos + d2 * r.sin, v = -d1 * r.sin + d2 * r.cos;
  const double du = std::max(0.0, std::fabs(u) - r.half_width);
  const double dv = std::max(0.0, std::fabs(v) - r.half_height);
  if (!(std::hypot(du, dv) < round.outer - tolerance)) return false;
  double x[4], y[4];
  Corners(r, x, y);
  double farthest = 0;
  for (int i = 0; i < 4; ++i) {
    farthest = std::max(farthest, Distance(x[i], y[i], round.c1, round.c2));
  }
  // The rectangle lies whole in the round's hole.
  return farthest > round.inner + tolerance;
}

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
  const Primitives pa = PrimitivesOf(a), pb = PrimitivesOf(b);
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
