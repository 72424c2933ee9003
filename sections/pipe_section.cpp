// Pipe section: a tube of outer diameter D and wall t around the base point,
// cut into n equal sectors; each fiber sits on the mid-wall circle in the
// middle of its sector, the first half a sector past axis 1, counter-clockwise.

#include "core/number_text.h"
#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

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
  figure.ExpectSteps(4 * FibersOf(n));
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

namespace kestrova {

// The annulus D, D - 2t about the base point. With m = D - t the mid-wall
// diameter, A = pi m t and I = pi m t (m^2 + t^2) / 8, while n >= 3 fibers on
// the mid-wall circle give pi m t m^2 / 8: short by t^2 / (m^2 + t^2) for
// any n. Z = (D^3 - (D - 2t)^3) / 6 = t (m^2 + t^2 / 3) about any diameter;
// the fibers tend to m^2 t.
ShapeCheck PipeShapeCheck(const PageInput& in) {
  const double D = in.Real("D");
  const double t = in.Real("t");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  ShapeCheck check;
  if (n < 1) {
    Warn(check, "no-fibers", "n = " + std::to_string(n) + " leaves the pipe without fibers");
    NameBothAxes(check);
  } else if (n <= 2) {
    Warn(check, "too-few-fibers",
         n == 1
             ? "n = 1: the one fiber puts the centroid " + Num((D - t) / 2) + " off the base point"
             : "n = 2: both fibers lie on axis 2, so I22 of the fibers is 0");
    if (n == 1) {
      NameBothAxes(check);
    } else {
      check.axis_named[1] = true;
    }
  }
  if (t <= 0 || D <= 0) {
    Warn(check, "no-shape",
         "D = " + Num(D) + ", t = " + Num(t) + ": a pipe needs a positive diameter and wall");
    return check;
  }
  if (2 * t >= D) {
    Warn(check, "no-bore",
         "2t = " + Num(2 * t) + " >= D = " + Num(D) +
             (2 * t == D ? ": a solid bar, no bore" : ": the inner diameter is negative"));
    if (2 * t > D) return check;
  }
  const double m = D - t;
  const double I = std::numbers::pi * m * t * (m * m + t * t) / 8;
  const double Z = t * (m * m + t * t / 3);
  check.exact = SectionProperties{std::numbers::pi * m * t, common.c1, common.c2, I, I, 0, Z, Z};
  check.pieces = {WithFibers(DiscPiece(D / 2, common.c1, common.c2),
                             "the fibers lie on the mid-wall circle", true, true),
                  AsHole(DiscPiece(D / 2 - t, common.c1, common.c2))};
  const double short_by = t * t / (m * m + t * t);
  if (short_by > 0.01) {
    Warn(check, "thick-wall",
         "t/D = " + Num(t / D) + ": fibers on the mid-wall circle understate I by " +
             MessagePercent(short_by).substr(1) + " whatever n is");
    NameBothAxes(check);
  }
  return check;
}

}  // namespace kestrova
