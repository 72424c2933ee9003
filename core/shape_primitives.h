#pragma once
// An exact shape (core/shape_pieces.h) as the two figures it is made of, the
// same for the overlap test (core/shape_overlap.h) and the section picture's
// outline: turned rectangles, and rounds (a disc, or an annulus where a hole
// shares its centre). A row or ring of bars is its bars, a round each, up to
// kBarsCompared; past that the band they lie in (a ring's annulus, a row's
// rectangle). Holes elsewhere, and pieces of no size, give nothing.
//
//   {DiscPiece(100, 0, 0), hole DiscPiece(90, 0, 0)}  -> rounds {0, 0, 100, 90}
//   {RectanglePiece(200, 10, 0, 50)}                  -> rects {0, 50, 100, 5, 1, 0}
//   {BarRingPiece(4, 10, 100, 0, 0)}                  -> rounds {100, 0, 10, 0},
//                                                        {0, 100, 10, 0}, ...

#include <cstdint>
#include <span>
#include <vector>

#include "core/shape_pieces.h"

namespace kestrova {

inline constexpr std::int64_t kBarsCompared = 4096;

// Its own axes run along (cos, sin) from axis 1 and across it.
struct ShapeRect {
  double c1, c2, half_width, half_height, cos, sin;
};
struct ShapeRound {
  double c1, c2, outer, inner;
};

struct ShapePrimitives {
  std::vector<ShapeRect> rects;
  std::vector<ShapeRound> rounds;
  double size = 0;  // the largest piece's
};

ShapePrimitives PrimitivesOf(std::span<const ShapePiece> pieces);

// The rectangle's corners, going round it.
void Corners(const ShapeRect& r, double (&x)[4], double (&y)[4]);

}  // namespace kestrova
