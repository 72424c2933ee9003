// Box section: a rectangular tube of outer length a (along axis 1), outer
// width b (along axis 2) and one wall thickness t, centred on the base point.
// The top and bottom walls take the full length in n1 fibers each; the side
// walls fill the clear width b - 2t between them in n2 fibers each. Fibers run
// clockwise round the box from the left end of the top wall, each at the
// middle of its segment on the wall's centre line.

#include <cstdint>
#include <string>

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

namespace kestrova {

void BoxSectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double a = in.Real("a");
  const double b = in.Real("b");
  const double t = in.Real("t");
  const std::int32_t n1 = in.Integer("n1");
  const std::int32_t n2 = in.Integer("n2");
  const CommonFiberFields common = ReadCommonFiberFields(in);

  // Only a wall thicker than a side is refused; the check comes after every
  // field has been read, so a bad text anywhere is reported first.
  if (t > a || t > b) in.ShowInputErrorDialog("a");

  const double bi = StoreDouble(Real(b) - Real(2) * t);
  const double area1 = StoreDouble(Real(a) * t / n1);
  const double area2 = StoreDouble(Real(bi) * t / n2);
  listing.ExpectFibers(2 * FibersOf(n1) + 2 * FibersOf(n2));

  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);

  // The figure keeps a : b and gives the longer side 200 pixels. b = 0 fails
  // here, after the pen is set and before anything is drawn.
  double sx = 1;
  double sy = 1;
  if (Real(a) / b > Real(1)) {
    sy = StoreDouble(Real(b) / a);
  } else {
    sx = StoreDouble(Real(a) / b);
  }
  const Pixel left = Round(Real(cx) - Real(100) * sx);
  const Pixel top = Round(Real(cy) - Real(100) * sy);
  const Pixel right = Round(Real(cx) + Real(100) * sx);
  const Pixel bottom = Round(Real(cy) + Real(100) * sy);

  // Walls are drawn 15 pixels thick whatever t is.
  figure.Rectangle(left, top, right, bottom);
  figure.Rectangle(PixelOffset(left, 15), PixelOffset(top, 15), PixelOffset(right, -15),
                   PixelOffset(bottom, -15));
  figure.MoveTo(left, PixelOffset(bottom, -15));
  figure.LineTo(PixelOffset(right, -1), PixelOffset(bottom, -15));
  figure.MoveTo(left, PixelOffset(top, 15));
  figure.LineTo(PixelOffset(right, -1), PixelOffset(top, 15));

  listing.AppendListingHeader();

  // Each mark crosses its wall at the start of the fiber's segment, in the
  // listing's direction; the far end of a wall gets none.
  const auto mark = [&figure](Pixel x1, Pixel y1, Pixel x2, Pixel y2) {
    figure.SetPenColor(kFigureBlue);
    figure.SetPenWidth(2);
    figure.MoveTo(x1, y1);
    figure.LineTo(x2, y2);
  };
  const auto write = [&](std::int64_t offset, double area, double coordinate1, double coordinate2) {
    listing.AppendFiberLines({FiberNumber(common.start, offset), area, coordinate1, coordinate2},
                             common.element, common.material);
  };

  // Negative counts give no fibers yet still shift the numbers after them.
  const std::int64_t right_offset = std::int64_t{n1};
  const std::int64_t bottom_offset = std::int64_t{n1} + n2;
  const std::int64_t left_offset = 2 * std::int64_t{n1} + n2;

  figure.ExpectSteps(4 * (2 * FibersOf(n1) + 2 * FibersOf(n2)));
  for (std::int64_t i = 0; i < n1; ++i) {
    const double coordinate1 =
        StoreDouble(((Real(a) - Real(a) / n1) / -2 + common.c1) + Real(i) * a / n1);
    const double coordinate2 = StoreDouble((Real(b) - t) / 2 + common.c2);
    write(i, area1, coordinate1, coordinate2);
    const Pixel x = Round((Real(cx) - Real(100) * sx) + Real(i) * sx * 200 / n1);
    mark(x, top, x, PixelOffset(top, 15));
  }

  for (std::int64_t i = 0; i < n2; ++i) {
    const double coordinate1 = StoreDouble((Real(a) - t) / 2 + common.c1);
    const double coordinate2 =
        StoreDouble(((Real(bi) - Real(bi) / n2) / 2 + common.c2) - Real(i) * bi / n2);
    write(i + right_offset, area2, coordinate1, coordinate2);
    const Pixel y =
        Round(((Real(cy) - Real(100) * sy) + 15) + Real(i) * (Real(200) * sy - 30) / n2);
    mark(right, y, PixelOffset(right, -15), y);
  }

  for (std::int64_t i = 0; i < n1; ++i) {
    const double coordinate1 =
        StoreDouble(((Real(a) - Real(a) / n1) / 2 + common.c1) - Real(i) * a / n1);
    const double coordinate2 = StoreDouble((Real(b) - t) / -2 + common.c2);
    write(i + bottom_offset, area1, coordinate1, coordinate2);
    const Pixel x = Round((Real(cx) + Real(100) * sx) - Real(i) * sx * 200 / n1);
    mark(x, bottom, x, PixelOffset(bottom, -15));
  }

  for (std::int64_t i = 0; i < n2; ++i) {
    const double coordinate1 = StoreDouble((Real(a) - t) / -2 + common.c1);
    const double coordinate2 =
        StoreDouble(((Real(bi) - Real(bi) / n2) / -2 + common.c2) + Real(i) * bi / n2);
    write(i + left_offset, area2, coordinate1, coordinate2);
    const Pixel y =
        Round(((Real(cy) + Real(100) * sy) - 15) - Real(i) * (Real(200) * sy - 30) / n2);
    mark(left, y, PixelOffset(left, 15), y);
  }
}

}  // namespace kestrova

namespace kestrova {

// The outer a x b rectangle less the inner (a - 2t) x (b - 2t), about the
// base point: Z1 = (a b^2 - (a - 2t)(b - 2t)^2) / 4, Z2 the same with a and b
// swapped. As pieces, the four walls as the fibers divide them.
ShapeCheck BoxShapeCheck(const PageInput& in) {
  const double a = in.Real("a");
  const double b = in.Real("b");
  const double t = in.Real("t");
  const std::int32_t n1 = in.Integer("n1");
  const std::int32_t n2 = in.Integer("n2");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  ShapeCheck check;
  if (n1 < 1) {
    Warn(check, "no-fibers",
         "n1 = " + std::to_string(n1) + " leaves the top and bottom walls without fibers");
    NameBothAxes(check);
  }
  if (n2 < 1) {
    Warn(check, "no-fibers",
         "n2 = " + std::to_string(n2) + " leaves the side walls without fibers");
    NameBothAxes(check);
  }
  if (a <= 0 || b <= 0 || t <= 0) {
    Warn(check, "no-shape",
         "a = " + Num(a) + ", b = " + Num(b) + ", t = " + Num(t) +
             ": a box needs a positive length, width and wall");
    return check;
  }
  if (2 * t >= a || 2 * t >= b) {
    Warn(check, "walls-overlap",
         "2t = " + Num(2 * t) + " >= " + (2 * t >= a ? "a = " + Num(a) : "b = " + Num(b)) +
             (2 * t > a || 2 * t > b ? ": the walls overlap" : ": the walls meet, no hollow"));
    if (2 * t > a || 2 * t > b) return check;
  }
  const SectionProperties outer = RectangleAt(a, b, common.c1, common.c2);
  const SectionProperties inner = RectangleAt(a - 2 * t, b - 2 * t, common.c1, common.c2);
  check.exact = SectionProperties{outer.A - inner.A,
                                  common.c1,
                                  common.c2,
                                  outer.I11 - inner.I11,
                                  outer.I22 - inner.I22,
                                  0,
                                  (a * b * b - (a - 2 * t) * (b - 2 * t) * (b - 2 * t)) / 4,
                                  (b * a * a - (b - 2 * t) * (a - 2 * t) * (a - 2 * t)) / 4};
  const double wall1 = (b - t) / 2, wall2 = (a - t) / 2;
  check.pieces = {WithFibers(RectanglePiece(a, t, common.c1, common.c2 + wall1),
                             "the top wall's fibers lie on one line", true, false),
                  WithFibers(RectanglePiece(a, t, common.c1, common.c2 - wall1),
                             "the bottom wall's fibers lie on one line", true, false),
                  WithFibers(RectanglePiece(t, b - 2 * t, common.c1 + wall2, common.c2),
                             "the right wall's fibers lie on one line", false, true),
                  WithFibers(RectanglePiece(t, b - 2 * t, common.c1 - wall2, common.c2),
                             "the left wall's fibers lie on one line", false, true)};
  return check;
}

}  // namespace kestrova
