// Reinforcement row: n bars of area A at spacing d on a straight line centred
// on the base point, turned by θ degrees from axis 1 towards axis 2; bar 0 is
// the end at −L/2.

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

namespace kestrova {

void ReinforceRowGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double d = in.Real("d");
  const double A = in.Real("A");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);

  const double theta_r = StoreDouble(Real(kPi) * common.theta / 180);
  const std::int64_t gaps = std::int64_t{n} - 1;
  const double L = StoreDouble(Real(gaps) * d);
  const double area = A;
  listing.ExpectFibers(FibersOf(n));

  const Real cos_t = Cos(theta_r);
  const Real sin_t = Sin(theta_r);
  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);

  listing.AppendListingHeader();
  figure.ExpectSteps(FibersOf(n));
  for (std::int64_t i = 0; i < n; ++i) {
    const Real s = Real(i) * d + Real(L) / -2;
    const Fiber fiber{FiberNumber(common.start, i), area, StoreDouble(cos_t * s + common.c1),
                      StoreDouble(sin_t * s + common.c2)};
    listing.AppendFiberLines(fiber, common.element, common.material);

    // The dots spread over 200 pixels whatever d is; a row of one bar has no
    // spread, so its dot stands at the centre, where the base point is drawn.
    const Real k = gaps == 0 ? Real(0) : Real(200 * i) / Real(gaps) - 100;
    const Real x = Real(cx) + k * cos_t;
    const Real y = Real(cy) - k * sin_t;
    figure.Ellipse(Round(x - 2), Round(y - 2), Round(x + 2), Round(y + 2));
  }
}

}  // namespace kestrova

namespace kestrova {

// n round bars of area A at spacing d along the direction theta: about the
// middle, sum s^2 = d^2 n (n^2 - 1) / 12 along the row.
ShapeCheck ReinforceRowShapeCheck(const PageInput& in) {
  const double d = in.Real("d");
  const double A = in.Real("A");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  ShapeCheck check;
  if (n < 1) {
    Warn(check, "no-fibers", "n = " + std::to_string(n) + " leaves the row without bars");
    return check;
  }
  if (A < 0) {
    Warn(check, "no-shape", "A = " + Num(A) + ": a bar's area cannot be negative");
    return check;
  }
  if (n >= 2 && BarsOverlap(std::fabs(d), BarDiameter(A))) {
    Warn(check, "bars-overlap",
         "the bar spacing " + Num(std::fabs(d)) + " is less than the bar diameter " +
             Num(BarDiameter(A)));
  }
  const double count = n;
  const double Iu = A * d * d * count * (count * count - 1) / 12;
  const double own = count * BarOwnInertia(A);
  const double angle = common.theta * std::numbers::pi / 180;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  check.exact = SectionProperties{count * A,        common.c1,        common.c2,
                                  s * s * Iu + own, c * c * Iu + own, c * s * Iu};
  check.pieces = {WithFibers(BarRowPiece(n, BarDiameter(A) / 2, d, common.c1, common.c2, c, s),
                             "the bars' fibers sit at their centres", true, true)};
  return check;
}

}  // namespace kestrova
