// Pipe section: a tube of outer diameter D and wall t around the base point,
// cut into n equal sectors; each fiber sits on the mid-wall circle in the
// middle of its sector, the first half a sector past axis 1, counter-clockwise.

#include "core/number_text.h"
#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"

namespace kestrova {

void PipeSectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double D = in.Real("D");
  const double t = in.Real("t");
  const double r = StoreDouble((Real(D) - t) / 2);
  if (t > D) in.ShowInputErrorDialog("D");

  const std::int32_t n = in.Integer("n");
  const double delta = StoreDouble(Real(2) * kPi / n);
  const double area = StoreDouble(((Real(D) * t - Real(t) * t) * kPi) / n);

  const CommonFiberFields common = ReadCommonFiberFields(in);
  listing.ExpectFibers(FibersOf(n));

  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);
  figure.Ellipse(cx - 100, cy - 100, cx + 100, cy + 100);
  figure.Ellipse(cx - 90, cy - 90, cx + 90, cy + 90);

  listing.AppendListingHeader();
  const Real half_delta = Real(delta) / 2;
  for (std::int64_t i = 0; i < n; ++i) {
    const Real theta = Real(i) * delta + half_delta;
    Real sin_theta, cos_theta;
    SinCos(theta, sin_theta, cos_theta);
    const Fiber fiber{FiberNumber(common.start, i), area,
                      StoreDouble(Real(r) * cos_theta + common.c1),
                      StoreDouble(Real(r) * sin_theta + common.c2)};
    listing.AppendFiberLines(fiber, common.element, common.material);

    figure.SetPenColor(kFigureBlue);
    figure.SetPenWidth(2);
    const Real phi = Real(i) * -Real(delta);
    Real sin_phi, cos_phi;
    FigureSinCos(phi, sin_phi, cos_phi);
    figure.MoveTo(Round(Real(cx) + Real(100) * cos_phi), Round(Real(cy) - Real(100) * sin_phi));
    figure.LineTo(Round(Real(cx) + Real(90) * cos_phi), Round(Real(cy) - Real(90) * sin_phi));
  }
}

}  // namespace kestrova
