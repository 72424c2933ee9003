// Reinforcement circle: n bars of area A on a circle of diameter D about the
// base point, the first on the side of growing coordinate 1, the others
// counter-clockwise at equal angles (no half step, unlike the pipe).

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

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
  figure.ExpectSteps(FibersOf(n));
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

namespace kestrova {

// n round bars of area A at angles 2 pi i / n on the circle of diameter D:
// sum cos^2 = sum sin^2 = n/2 and sum cos sin = 0 for n >= 3; two bars lie on
// axis 1, one sits at (R, 0).
ShapeCheck ReinforceCircleShapeCheck(const PageInput& in) {
  const double D = in.Real("D");
  const double A = in.Real("A");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  ShapeCheck check;
  if (n < 1) {
    Warn(check, "no-fibers", "n = " + std::to_string(n) + " leaves the circle without bars");
    return check;
  }
  if (n <= 2) {
    Warn(check, "too-few-fibers",
         n == 1 ? "n = 1: one bar at (" + Num(common.c1 + D / 2) + ", " + Num(common.c2) +
                      ") is no circle, its centroid is off the base point"
                : "n = 2: both bars lie on axis 1, so I11 has only the bars' own part");
    if (n == 1) {
      NameBothAxes(check);
    } else {
      check.axis_named[0] = true;
    }
  }
  if (A < 0) {
    Warn(check, "no-shape", "A = " + Num(A) + ": a bar's area cannot be negative");
    return check;
  }
  const double R = D / 2;
  const double own = n * BarOwnInertia(A);
  if (n >= 2) {
    const double spacing = n == 2 ? std::fabs(D) : std::fabs(D) * std::sin(std::numbers::pi / n);
    if (BarsOverlap(spacing, BarDiameter(A))) {
      Warn(check, "bars-overlap",
           "the bar spacing " + Num(spacing) + " is less than the bar diameter " +
               Num(BarDiameter(A)));
    }
  }
  if (n == 1) {
    check.exact = SectionProperties{A, common.c1 + R, common.c2, own, own, 0};
  } else if (n == 2) {
    check.exact = SectionProperties{2 * A, common.c1, common.c2, own, 2 * A * R * R + own, 0};
  } else {
    const double I = n * A * R * R / 2 + own;
    check.exact = SectionProperties{n * A, common.c1, common.c2, I, I, 0};
  }
  check.pieces = {WithFibers(BarRingPiece(n, BarDiameter(A) / 2, R, common.c1, common.c2),
                             "the bars' fibers sit at their centres", true, true)};
  return check;
}

}  // namespace kestrova
