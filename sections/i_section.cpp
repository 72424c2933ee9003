// I-section: a top flange b1 x t1, a bottom flange b2 x t2 and a web of clear
// height h and thickness t3 between them. The base point is the middle of the
// web, whatever the flanges are, so unequal flanges leave it off the centroid.
// Fibers: the top flange left to right (n1), the bottom flange left to right
// (n2), then the web bottom to top (n3), each at the middle of its segment.

#include <cstdint>
#include <string>

#include "core/real.h"
#include "sections/common_fiber_fields.h"
#include "sections/fiber_number.h"
#include "sections/generators.h"
#include "sections/shape_terms.h"

namespace kestrova {
namespace {

struct FigureScales {
  double first = 1;
  double second = 1;
  double third = 1;
};

// The largest of the three gets 1 and the others their ratio to it; on a tie
// the earlier one counts as the largest. A largest value of 0 fails on the
// first ratio, which is why each ratio is its own statement.
FigureScales ScalesOf(double first, double second, double third) {
  FigureScales s;
  if (first >= second && first >= third) {
    s.second = StoreDouble(Real(second) / first);
    s.third = StoreDouble(Real(third) / first);
  } else if (second >= first && second >= third) {
    s.first = StoreDouble(Real(first) / second);
    s.third = StoreDouble(Real(third) / second);
  } else {
    // Fields read as finite numbers, so the third is the largest here.
    s.first = StoreDouble(Real(first) / third);
    s.second = StoreDouble(Real(second) / third);
  }
  return s;
}

}  // namespace

void ISectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double b1 = in.Real("b1");
  const double t1 = in.Real("t1");
  const double b2 = in.Real("b2");
  const double t2 = in.Real("t2");
  const double h = in.Real("h");
  const double t3 = in.Real("t3");
  const std::int32_t n1 = in.Integer("n1");
  const std::int32_t n2 = in.Integer("n2");
  const std::int32_t n3 = in.Integer("n3");
  const CommonFiberFields common = ReadCommonFiberFields(in);

  // Lengths and thicknesses are drawn to two different scales: the largest of
  // b1, b2, h spans 200 pixels and the thickest plate 15.
  const FigureScales lengths = ScalesOf(b1, b2, h);
  const FigureScales thicknesses = ScalesOf(t1, t2, t3);
  const double sB1 = lengths.first, sB2 = lengths.second, sH = lengths.third;
  const double sT1 = thicknesses.first, sT2 = thicknesses.second, sT3 = thicknesses.third;

  const double area1 = StoreDouble(Real(b1) * t1 / n1);
  const double area2 = StoreDouble(Real(b2) * t2 / n2);
  const double area3 = StoreDouble(Real(h) * t3 / n3);
  listing.ExpectFibers(FibersOf(n1) + FibersOf(n2) + FibersOf(n3));

  const Pixel cx = figure.CenterX();
  const Pixel cy = figure.CenterY();
  const Real web_top = Real(cy) - Real(100) * sH;
  const Real web_bottom = Real(cy) + Real(100) * sH;

  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);
  const Pixel top_left = Round(Real(cx) - Real(100) * sB1);
  const Pixel top_upper = Round(web_top - Real(15) * sT1);
  const Pixel top_right = Round(Real(cx) + Real(100) * sB1);
  const Pixel top_lower = Round(web_top);
  figure.Rectangle(top_left, top_upper, top_right, top_lower);

  const Pixel bottom_left = Round(Real(cx) - Real(100) * sB2);
  const Pixel bottom_upper = Round(web_bottom);
  const Pixel bottom_right = Round(Real(cx) + Real(100) * sB2);
  const Pixel bottom_lower = Round(web_bottom + Real(15) * sT2);
  figure.Rectangle(bottom_left, bottom_upper, bottom_right, bottom_lower);

  const Pixel web_left = Round(Real(cx) - Real(7.5) * sT3);
  const Pixel web_right = Round(Real(cx) + Real(7.5) * sT3);
  figure.Rectangle(web_left, top_lower, web_right, bottom_upper);
  figure.SetPenWidth(2);

  listing.AppendListingHeader();
  const auto write = [&](std::int64_t offset, double area, double coordinate1, double coordinate2) {
    listing.AppendFiberLines({FiberNumber(common.start, offset), area, coordinate1, coordinate2},
                             common.element, common.material);
  };
  // Marks cross each plate at the start of a segment; i * 200 is an exact
  // integer product (64-bit, so it cannot wrap for any count).
  const auto mark = [&figure](Pixel x1, Pixel y1, Pixel x2, Pixel y2) {
    figure.MoveTo(x1, y1);
    figure.LineTo(x2, y2);
  };

  figure.ExpectSteps(2 * (FibersOf(n1) + FibersOf(n2) + FibersOf(n3)));
  for (std::int64_t i = 0; i < n1; ++i) {
    const double coordinate1 =
        StoreDouble(((Real(i) / n1 + Real(0.5) / n1) - 0.5) * b1 + common.c1);
    const double coordinate2 = StoreDouble((Real(h) + t1) / 2 + common.c2);
    write(i, area1, coordinate1, coordinate2);
    const Pixel x = Round((Real(cx) - Real(100) * sB1) + Real(i * 200) * sB1 / n1);
    mark(x, top_upper, x, top_lower);
  }

  // Negative counts give no fibers yet still shift the numbers after them.
  const std::int64_t bottom_offset = n1;
  for (std::int64_t i = 0; i < n2; ++i) {
    const double coordinate1 =
        StoreDouble(((Real(i) / n2 + Real(0.5) / n2) - 0.5) * b2 + common.c1);
    const double coordinate2 = StoreDouble((Real(h) + t2) / -2 + common.c2);
    write(i + bottom_offset, area2, coordinate1, coordinate2);
    const Pixel x = Round((Real(cx) - Real(100) * sB2) + Real(i * 200) * sB2 / n2);
    mark(x, bottom_upper, x, bottom_lower);
  }

  // The web is listed bottom to top but marked from its top end down.
  const std::int64_t web_offset = std::int64_t{n1} + n2;
  for (std::int64_t i = 0; i < n3; ++i) {
    const double coordinate2 = StoreDouble(((Real(i) / n3 + Real(0.5) / n3) - 0.5) * h + common.c2);
    write(i + web_offset, area3, common.c1, coordinate2);
    const Pixel y = Round(web_top + Real(i * 200) * sH / n3);
    mark(web_left, y, web_right, y);
  }
}

}  // namespace kestrova

namespace kestrova {
namespace {

// The integral of |y - p| over a band lo < y < hi of width w.
double BandMoment(double w, double lo, double hi, double p) {
  if (p <= lo) return w * (hi - lo) * ((lo + hi) / 2 - p);
  if (p >= hi) return w * (hi - lo) * (p - (lo + hi) / 2);
  return w * ((hi - p) * (hi - p) + (p - lo) * (p - lo)) / 2;
}

}  // namespace

// Three rectangles: the top flange b1 x t1 above the web, the bottom flange
// b2 x t2 below it, the web t3 x h centred on the base point. All three are
// centred on axis 2, so Z2 = (t1 b1^2 + t2 b2^2 + h t3^2) / 4. The line that
// halves the area for Z1 lies in the bottom flange when that flange holds
// half the area, in the top flange when it does, else in the web:
//   b1 200, t1 10, b2 300, t2 20, h 400, t3 8: A 11200, the bottom flange
//   holds 6000, so p2 = -200 - 20 + 5600 / 300 = -201.33 and Z1 = 1509466.7
ShapeCheck ISectionShapeCheck(const PageInput& in) {
  const double b1 = in.Real("b1");
  const double t1 = in.Real("t1");
  const double b2 = in.Real("b2");
  const double t2 = in.Real("t2");
  const double h = in.Real("h");
  const double t3 = in.Real("t3");
  const std::int32_t n[3] = {in.Integer("n1"), in.Integer("n2"), in.Integer("n3")};
  const CommonFiberFields common = ReadCommonFiberFields(in);
  ShapeCheck check;
  const char* parts[3] = {"the top flange", "the bottom flange", "the web"};
  for (int i = 0; i < 3; ++i) {
    if (n[i] < 1) {
      Warn(check, "no-fibers",
           "n" + std::to_string(i + 1) + " = " + std::to_string(n[i]) + " leaves " + parts[i] +
               " without fibers");
      NameBothAxes(check);
    }
  }
  if (h < 0) {
    Warn(check, "flanges-cross", "h = " + Num(h) + ": the flanges cross each other");
    return check;
  }
  if (b1 < 0 || t1 < 0 || b2 < 0 || t2 < 0 || t3 < 0) {
    Warn(check, "no-shape", "a negative width or thickness describes no I-section");
    return check;
  }
  if (t3 > b1 || t3 > b2) {
    Warn(check, "web-wider",
         "t3 = " + Num(t3) + " is wider than " + (t3 > b1 ? "b1 = " + Num(b1) : "b2 = " + Num(b2)) +
             ": the web stands out past the flange");
  }
  SectionProperties shape =
      Combined(RectangleAt(b1, t1, common.c1, common.c2 + (h + t1) / 2),
               Combined(RectangleAt(b2, t2, common.c1, common.c2 - (h + t2) / 2),
                        RectangleAt(t3, h, common.c1, common.c2)));
  if (shape.A <= 0) return check;
  // Centred parts: the axis-2 position is the base point's exactly.
  shape.c1 = common.c1;
  const double offset = shape.c2 - common.c2;
  if (std::fabs(offset) > 1e-9 * (h + t1 + t2)) {
    Warn(check, "centroid-offset",
         "unequal flanges put the centroid " + Num(std::fabs(offset)) +
             (offset > 0 ? " above" : " below") +
             " the base point along axis 2 (c2 = " + Num(shape.c2) + ")");
  }
  const double half = shape.A / 2;
  const double bottom = b2 * t2, web = t3 * h;
  double p = 0;  // from the base point
  if (bottom >= half) {
    p = -h / 2 - t2 + half / b2;
  } else if (bottom + web >= half) {
    p = -h / 2 + (half - bottom) / t3;
  } else {
    p = h / 2 + (half - bottom - web) / b1;
  }
  shape.Z1 = BandMoment(b1, h / 2, h / 2 + t1, p) + BandMoment(b2, -h / 2 - t2, -h / 2, p) +
             BandMoment(t3, -h / 2, h / 2, p);
  shape.Z2 = (t1 * b1 * b1 + t2 * b2 * b2 + h * t3 * t3) / 4;
  check.exact = shape;
  check.pieces = {WithFibers(RectanglePiece(b1, t1, common.c1, common.c2 + (h + t1) / 2),
                             "the top flange's fibers lie on one line", true, false),
                  WithFibers(RectanglePiece(b2, t2, common.c1, common.c2 - (h + t2) / 2),
                             "the bottom flange's fibers lie on one line", true, false),
                  WithFibers(RectanglePiece(t3, h, common.c1, common.c2),
                             "the web's fibers lie on one line", false, true)};
  return check;
}

}  // namespace kestrova
