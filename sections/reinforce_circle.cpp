// Reinforcement circle: n bars of area A on a circle of diameter D about the
// base point, the first on the side of growing coordinate 1, the others
// counter-clockwise at equal angles (no half step, unlike the pipe).

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"

namespace kestrova {

void ReinforceCircleGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double D = in.Real("D");
  const double A = in.Real("A");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);

  const double R = StoreDouble(Real(D) / 2);
  const double delta = StoreDouble(Real(2) * kPi / n);
  const double area = A;
  listing.ExpectFibers(FibersOf(n));

  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);

  listing.AppendListingHeader();
  for (std::int64_t i = 0; i < n; ++i) {
    const Real angle = Real(i) * delta;
    Real sine, cosine;
    SinCos(angle, sine, cosine);
    const Fiber fiber{FiberNumber(common.start, i), area, StoreDouble(cosine * R + common.c1),
                      StoreDouble(sine * R + common.c2)};
    listing.AppendFiberLines(fiber, common.element, common.material);

    // The dot's box comes lower right corner first. Its angle is -angle
    // exactly, whose cosine and sine are cosine and -sine.
    const Real x = Real(cx) + Real(100) * cosine;
    const Real y = Real(cy) - Real(100) * -sine;
    figure.Ellipse(Round(x + 2), Round(y + 2), Round(x - 2), Round(y - 2));
  }
}

}  // namespace kestrova
