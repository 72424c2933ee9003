#pragma once
// Whether two sections' exact shapes (core/shape_pieces.h) share area:
// rectangles turned by any angle, discs and annuli (a disc less a hole about
// the same centre), and the round bars of rows and rings, each against each.
// Touching is no sharing: the shapes must reach more than 1e-6 of the larger
// one's size into each other.
//
//   a 300 x 300 box, wall 20, and 8 bars of 314.2 on a circle D = 200 about
//   its centre: the bars reach 110 from the centre, the hollow 130 -> false
//   the same bars on D = 280 (140 +- 10, across the wall at 130 .. 150) -> true
//   a pipe D = 200, t = 10 and a bar at its centre -> false (in the bore)
//   two rectangles that share an edge -> false
//
// The shapes are judged as their rectangles and rounds (core/shape_primitives.h):
// a hole is taken away only from the disc it shares a centre with (the
// pipe's bore), and a row or ring of more than kBarsCompared bars is judged
// by the band its bars lie in (the annulus of a ring, the rectangle of a row).

#include <cstdint>
#include <span>

#include "core/shape_pieces.h"
#include "core/shape_primitives.h"

namespace kestrova {

bool ShapesOverlap(std::span<const ShapePiece> a, std::span<const ShapePiece> b);

}  // namespace kestrova
