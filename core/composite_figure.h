#pragma once
// The figure of a composite: every part to one true scale, as an SVG image.
//
// Axis 1 runs to the right and axis 2 upwards, both drawn through the origin
// and labelled "1" and "2". Each fiber is a disc of its own area (a fiber of
// area 314.2 is a disc 20.0 across, at the figure's scale), at least one
// pixel across; each part has its own colour, its base point a cross, and its
// first fiber a ring labelled with its number. A scale bar of a round length
// stands in the lower left corner.
//
//   CompositeFigureSvg(print, 480, 480) -> "<?xml ...><svg ... width=\"480\" ..."
// Needs the fibers kept (CompositePrintOptions::keep_fibers). A print
// without fibers gives the axes alone.

#include <string>

#include "core/composite.h"

namespace kestrova {

// Where the world (axis 1, axis 2) lands in the image: x = left + scale * (c1
// - min1), y = bottom - scale * (c2 - min2).
struct CompositeFigureScale {
  double scale = 1;  // pixels per length unit
  double min1 = 0, min2 = 0;
  double left = 0, bottom = 0;
  double X(double c1) const { return left + scale * (c1 - min1); }
  double Y(double c2) const { return bottom - scale * (c2 - min2); }
};

CompositeFigureScale FitCompositeFigure(const CompositePrint& print, int width, int height);

std::string CompositeFigureSvg(const CompositePrint& print, int width, int height);

// The colour of part i (0xRRGGBB), cycling through eight.
std::uint32_t PartColor(std::size_t index);

}  // namespace kestrova
