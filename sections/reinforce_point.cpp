// Reinforcement point: one bar of area A at the base point. Its figure is one
// thick dot in the middle of the box, drawn after the listing.

#include "core/real.h"
#include "sections/generators.h"

namespace kestrova {

void ReinforcePointGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double A = in.Real("A");
  const double c1 = in.Real("c1");
  const double c2 = in.Real("c2");
  const std::string element = in.Name("element");
  const std::string material = in.Name("material");
  const std::int32_t start = in.Integer("start");
  listing.ExpectFibers(1);

  listing.AppendListingHeader();
  listing.AppendFiberLines(Fiber{start, A, c1, c2}, element, material);

  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(10);
  figure.Ellipse(cx - 5, cy - 5, cx + 5, cy + 5);
}

}  // namespace kestrova
