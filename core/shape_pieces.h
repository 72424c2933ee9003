#pragma once
// The exact shape of a section as pieces, each with closed forms for its area
// on the low side of a line and for the integral of the distance to the line:
// rectangles turned by any angle, round discs (an annulus is a disc less a
// hole), and rows and rings of equal round bars. From them, the equal-area
// line and the plastic modulus of any shape the pages describe.
//
// Axis 1 takes the line x2 = at (distances along x2, Z1); axis 2 takes x1 = at
// (Z2).
//
//   RectanglePiece(200, 10, 0, 0)             Z1 = 200 * 10^2 / 4 = 5000 about x2 = 0,
//                                             Z2 = 10 * 200^2 / 4 = 100000
//   DiscPiece(10, 0, 0)                       Z1 = Z2 = 4/3 * 10^3 = 1333.33 (d^3 / 6)
//   DiscPiece(100, ...) and the hole
//     DiscPiece(90, ...)                      (200^3 - 180^3) / 6 = 361333.3
//   BarRowPiece(10, 10, 20, 0, 0, 1, 0)       ten bars on axis 1: Z1 = 10 * 1333.33
//
// A row's or ring's bars cost O(1) plus the bars the line cuts, whatever
// their number.

#include <cstdint>
#include <span>
#include <string>

#include "core/equal_area_line.h"

namespace kestrova {

struct ShapePiece {
  enum class Kind { kRectangle, kDisc, kBarRow, kBarRing };
  Kind kind = Kind::kRectangle;
  double c1 = 0, c2 = 0;  // the centre
  // Rectangle: width along the direction (cos, sin) from axis 1, height
  // across it. Row: its bars run along (cos, sin).
  double width = 0, height = 0;
  double cos = 1, sin = 0;
  double radius = 0;       // a disc's; each bar's of a row or ring
  std::int64_t count = 1;  // the bars of a row or ring
  double spacing = 0;      // a row's, centre to centre
  double ring_radius = 0;  // a ring's; bar i at angle 2 pi i / count from axis 1
  bool hole = false;       // taken away from the pieces it lies in
  // For the check's messages: what this piece's fibers are ("the web's fibers
  // lie on one line"), and across which axis they leave its extent
  // unsampled ([0] axis 1: their x2 is one; [1] axis 2: their x1 is one). A
  // line through the piece there gives an error more fibers do not shrink.
  std::string fibers;
  bool fibers_on_line[2] = {false, false};
};

ShapePiece RectanglePiece(double width, double height, double c1, double c2, double cos = 1,
                          double sin = 0);
ShapePiece DiscPiece(double radius, double c1, double c2);
// count bars of the given radius, centre to centre `spacing`, centred on (c1, c2).
ShapePiece BarRowPiece(std::int64_t count, double radius, double spacing, double c1, double c2,
                       double cos, double sin);
// count bars of the given radius on a circle of radius ring_radius about (c1, c2).
ShapePiece BarRingPiece(std::int64_t count, double radius, double ring_radius, double c1,
                        double c2);

// The area of the pieces on the low side of the line (holes count negative).
double AreaBelow(std::span<const ShapePiece> pieces, int axis, double at);
// The integral of |x - at| dA over the pieces: Z when `at` halves the area.
double DistanceMoment(std::span<const ShapePiece> pieces, int axis, double at);
// The line that halves the area, solved to 1e-12 of the pieces' extent (the
// middle of a gap where no area lies), and Z about it. NaN where the pieces
// have no area.
EqualAreaLine EqualAreaLineOf(std::span<const ShapePiece> pieces, int axis);
// Whether the line passes through the piece's inside (through a bar of a row
// or ring).
bool LineCrosses(const ShapePiece& piece, int axis, double at);

}  // namespace kestrova
