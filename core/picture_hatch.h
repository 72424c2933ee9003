#pragma once
// The hatching of the area two exact shapes share, in a section picture's
// pixels (core/section_picture.h): lines running up to the right, x + y = c
// for c a multiple of `spacing`, cut to where both outlines lie. Each outline
// is the union of its rectangles and rounds (an annulus's bore is outside).
//
//   a square 0..10 x 0..10 and a disc of radius 5 about (10, 5), spacing 6:
//     the lines x + y = 6, 12, 18 within x >= 5.. of the square's right half
//     where the disc reaches, each cut at the square's edge and the circle
//   two outlines that only touch: no lines
//
// A segment is {x1, y1, x2, y2}.

#include <array>
#include <vector>

#include "core/section_picture.h"

namespace kestrova {

std::vector<std::array<double, 4>> HatchShared(const PictureOutline& a, const PictureOutline& b,
                                               int width, int height, double spacing = 6);

}  // namespace kestrova
