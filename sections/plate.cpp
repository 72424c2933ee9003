// Plate: a strip of width a and thickness t centred on the base point, its
// width direction turned by θ degrees from axis 1 towards axis 2, cut across
// its width into n strips of equal width; each fiber sits at the centre of its
// strip, numbered from the end at −a/2.

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

namespace kestrova {

void PlateGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double a = in.Real("a");
  const double t = in.Real("t");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  if (t > a) in.ShowInputErrorDialog("a");

  const double theta_r = StoreDouble(Real(kPi) * common.theta / 180);
  const double area = StoreDouble(Real(a) * t / n);
  listing.ExpectFibers(FibersOf(n));

  const Real cos_t = Cos(theta_r);
  const Real sin_t = Sin(theta_r);
  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);
  const Pixel x1 = Round(Real(cx) - Real(100) * cos_t + Real(15) * sin_t);
  const Pixel y1 = Round(Real(cy) + Real(100) * sin_t + Real(15) * cos_t);
  const Pixel x2 = Round(Real(cx) + Real(100) * cos_t + Real(15) * sin_t);
  const Pixel y2 = Round(Real(cy) - Real(100) * sin_t + Real(15) * cos_t);
  const Pixel x3 = Round(Real(cx) + Real(100) * cos_t - Real(15) * sin_t);
  const Pixel y3 = Round(Real(cy) - Real(100) * sin_t - Real(15) * cos_t);
  const Pixel x4 = Round(Real(cx) - Real(100) * cos_t - Real(15) * sin_t);
  const Pixel y4 = Round(Real(cy) + Real(100) * sin_t - Real(15) * cos_t);
  figure.MoveTo(x1, y1);
  figure.LineTo(x2, y2);
  figure.LineTo(x3, y3);
  figure.LineTo(x4, y4);
  figure.LineTo(x1, y1);

  listing.AppendListingHeader();
  figure.ExpectSteps(3 * FibersOf(n));
  for (std::int64_t i = 0; i < n; ++i) {
    const Real s = ((Real(i) / n + Real(0.5) / n) - 0.5) * a;
    const Fiber fiber{FiberNumber(common.start, i), area, StoreDouble(cos_t * s + common.c1),
                      StoreDouble(sin_t * s + common.c2)};
    listing.AppendFiberLines(fiber, common.element, common.material);

    // Mark i crosses the plate where strip i begins; 200 × i is exact in 64 bits.
    figure.SetPenWidth(2);
    const Real k = Real(200 * i) / n - 100;
    figure.MoveTo(Round(Real(cx) + k * cos_t + Real(15) * sin_t),
                  Round(Real(cy) - k * sin_t + Real(15) * cos_t));
    figure.LineTo(Round(Real(cx) + k * cos_t - Real(15) * sin_t),
                  Round(Real(cy) - k * sin_t - Real(15) * cos_t));
  }
}

}  // namespace kestrova

namespace kestrova {

// The a x t rectangle turned by theta: with Iu = t a^3/12 along the width and
// Iv = a t^3/12 across it, I22 = cos^2 Iu + sin^2 Iv, I11 = sin^2 Iu + cos^2 Iv,
// I12 = cos sin (Iu - Iv). At theta 0, Z1 = a t^2/4 across the thickness and
// Z2 = t a^2/4 across the width; turned, the check solves them on the piece.
ShapeCheck PlateShapeCheck(const PageInput& in) {
  const double a = in.Real("a");
  const double t = in.Real("t");
  const std::int32_t n = in.Integer("n");
  const CommonFiberFields common = ReadCommonFiberFields(in);
  ShapeCheck check;
  if (n < 1) {
    Warn(check, "no-fibers", "n = " + std::to_string(n) + " leaves the plate without fibers");
    NameBothAxes(check);
  }
  if (a < 0 || t < 0) {
    Warn(check, "no-shape",
         "a = " + Num(a) + ", t = " + Num(t) + ": a negative width or thickness");
    return check;
  }
  const double Iu = t * a * a * a / 12;
  const double Iv = a * t * t * t / 12;
  Warn(check, "no-thickness-stiffness",
       "the fibers lie on the middle line: the plate's own a t^3/12 = " + Num(Iv) +
           " across its thickness is missing whatever n is");
  const double angle = common.theta * std::numbers::pi / 180;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // The thickness shows across axis 1 unless the plate stands along axis 2,
  // and across axis 2 unless it lies along axis 1; lying along an axis, the
  // warning names the axis the thickness lies across.
  const bool across1 = std::fabs(c) > 1e-9, across2 = std::fabs(s) > 1e-9;
  check.axis_named[0] = check.axis_named[0] || !across2;
  check.axis_named[1] = check.axis_named[1] || !across1;
  check.exact = SectionProperties{a * t,
                                  common.c1,
                                  common.c2,
                                  s * s * Iu + c * c * Iv,
                                  c * c * Iu + s * s * Iv,
                                  c * s * (Iu - Iv)};
  if (c == 1 && s == 0) {
    check.exact->Z1 = a * t * t / 4;
    check.exact->Z2 = t * a * a / 4;
  }
  check.pieces = {WithFibers(RectanglePiece(a, t, common.c1, common.c2, c, s),
                             "the plate's fibers lie on its middle line", across1, across2)};
  return check;
}

}  // namespace kestrova
