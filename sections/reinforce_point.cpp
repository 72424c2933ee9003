// Reinforcement point: one bar of area A at the base point. Its figure is one
// thick dot in the middle of the box, drawn after the listing.

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/generators.h"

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
