#pragma once
// Replays a recorded check figure onto a painter, as the paint box shows it:
// blue pen over the face colour, outlines centred on the shape's border,
// right and bottom edges exclusive, the end pixel of a thin line left out,
// everything clipped to the box.
//
// Coordinates may be anything a generator can compute (64-bit pixels): every
// shape is cut to the box in doubles before it reaches the painter, so a
// line from (-10^15, 5) to (10^15, 5) paints as the box-wide row it is.

#include <QColor>
#include <QSize>
#include <vector>

#include "core/check_figure.h"

class QPainter;

namespace kestrova {

// Paints `steps` in the box (0, 0)-(size) of `painter`'s device, shapes
// filled with `face`. The painter's pen, brush and clip are restored after.
// The paint box passes a transparent face onto a layer painted in Source mode,
// so that its fills show the ground under the box.
void PaintFigure(QPainter& painter, const std::vector<FigureStep>& steps, QSize size, QColor face);

// Cuts the segment (x0, y0)-(x1, y1) to the rectangle [left, right] x
// [top, bottom]; false when nothing of it is inside.
//   ClipSegment(-1e15, 5, 1e15, 5, 0, 0, 220, 250) -> (0, 5)-(220, 5)
struct Segment {
  double x0, y0, x1, y1;
};
bool ClipSegment(Segment& s, double left, double top, double right, double bottom);

}  // namespace kestrova
