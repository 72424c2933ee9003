// Reinforcement point: one bar of area A at the base point. Its figure is one
// thick dot in the middle of the box, drawn after the listing.

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

namespace kestrova {

void ReinforcePointGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double A = in.Real("A");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  listing.ExpectFibers(1);

  listing.AppendListingHeader();
  listing.AppendFiberLines(Fiber{common.start, A, common.c1, common.c2}, common.element,
                           common.material);

  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(10);
  figure.Ellipse(cx - 5, cy - 5, cx + 5, cy + 5);
}

}  // namespace kestrova

namespace kestrova {

// One round bar at the base point: only its own inertia, which the one fiber lacks.
ShapeCheck ReinforcePointShapeCheck(const PageInput& in) {
  const double A = in.Real("A");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  if (A < 0) return NoShape("no-shape", "A = " + Num(A) + ": a bar's area cannot be negative");
  ShapeCheck check;
  check.exact = SectionProperties{A, common.c1, common.c2, BarOwnInertia(A), BarOwnInertia(A), 0};
  check.pieces = {WithFibers(DiscPiece(BarDiameter(A) / 2, common.c1, common.c2),
                             "the bar's fiber sits at its centre", true, true)};
  return check;
}

}  // namespace kestrova
