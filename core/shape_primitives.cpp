/*
 * Turns section pieces into plain rectangles and rounds, each list in the order of the pieces.
 * PrimitivesOf passes over holes as figures and looks them up again from each disc, so a hole may
 * stand before or after its disc. Every figure goes through an Add overload, which drops empty
 * ones and keeps the running size.
 */
#include "core/shape_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrova {
namespace {

void Add(ShapePrimitives& out, const ShapeRect& r) {
  // The negated test also drops a NaN size, which `<= 0` would let through.
  if (!(r.half_width > 0 && r.half_height > 0)) return;
  out.rects.push_back(r);
  out.size = std::max(out.size, std::hypot(r.half_width, r.half_height) * 2);
}

void Add(ShapePrimitives& out, const ShapeRound& r) {
  if (!(r.outer > 0)) return;
  out.rounds.push_back(r);
  out.size = std::max(out.size, 2 * r.outer);
}

void AddBars(ShapePrimitives& out, const ShapePiece& piece) {
  const double r = std::fabs(piece.radius);
  const std::int64_t n = piece.count;
  if (n < 1) return;
  if (piece.kind == ShapePiece::Kind::kBarRow) {
    // From the row's centre to an end bar's centre: ten bars 20 apart give 20 * 9 / 2 = 90, so s
    // runs from -90 to 90.
    const double half = std::fabs(piece.spacing) * (static_cast<double>(n) - 1) / 2;
    if (n > kBarsCompared) {
      Add(out, ShapeRect{piece.c1, piece.c2, half + r, r, piece.cos, piece.sin});
      return;
    }
    for (std::int64_t i = 0; i < n; ++i) {
      const double s = static_cast<double>(i) * std::fabs(piece.spacing) - half;
      Add(out, ShapeRound{piece.c1 + s * piece.cos, piece.c2 + s * piece.sin, r, 0});
    }
    return;
  }
  const double ring = piece.ring_radius;
  if (n > kBarsCompared) {
    // Bars of radius 10 on a ring of 100 give 110 and 90; the inner radius stops at 0 where bars
    // reach the centre.
    Add(out,
        ShapeRound{piece.c1, piece.c2, std::fabs(ring) + r, std::max(0.0, std::fabs(ring) - r)});
    return;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
    Add(out,
        ShapeRound{piece.c1 + ring * std::cos(angle), piece.c2 + ring * std::sin(angle), r, 0});
  }
}

}  // namespace

ShapePrimitives PrimitivesOf(std::span<const ShapePiece> pieces) {
  ShapePrimitives out;
  for (const ShapePiece& piece : pieces) {
    if (piece.hole) continue;
    switch (piece.kind) {
      case ShapePiece::Kind::kRectangle:
        Add(out, ShapeRect{piece.c1, piece.c2, std::fabs(piece.width) / 2,
                           std::fabs(piece.height) / 2, piece.cos, piece.sin});
        break;
      case ShapePiece::Kind::kDisc: {
        ShapeRound round{piece.c1, piece.c2, std::fabs(piece.radius), 0};
        // Centres must match exactly. The largest such hole counts, cut to the disc's radius so
        // that inner never exceeds outer.
        for (const ShapePiece& hole : pieces) {
          if (hole.hole && hole.kind == ShapePiece::Kind::kDisc && hole.c1 == piece.c1 &&
              hole.c2 == piece.c2) {
            round.inner = std::max(round.inner, std::min(std::fabs(hole.radius), round.outer));
          }
        }
        Add(out, round);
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

void Corners(const ShapeRect& r, double (&x)[4], double (&y)[4]) {
  const double u1 = r.half_width * r.cos, u2 = r.half_width * r.sin;
  const double v1 = -r.half_height * r.sin, v2 = r.half_height * r.cos;
  // Neighbouring rows differ in one sign, so consecutive corners share a side.
  const double s[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    x[i] = r.c1 + s[i][0] * u1 + s[i][1] * v1;
    y[i] = r.c2 + s[i][0] * u2 + s[i][1] * v2;
  }
}

}  // namespace kestrova
