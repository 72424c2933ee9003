// The section check of every page against oracles of its own: the fibers'
// properties from the listing's data lines, summed in two passes; the exact
// shape's by numerical integration (Gauss-Legendre over rectangles and polar
// patches); and the warnings each case should raise, no more.

#include "core/section_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "sections/page_table.h"
#include "tests/support/page_print.h"

namespace kestrova {
namespace {

using testing::PagePrint;
using testing::PrintPage;
constexpr double kPi = std::numbers::pi;

// Raw moments about the origin in long double; Properties() moves them to the centroid.
struct Moments {
  long double a = 0, s1 = 0, s2 = 0, s11 = 0, s22 = 0, s12 = 0;
  void Add(long double w, long double x1, long double x2) {
    a += w;
    s1 += w * x1;
    s2 += w * x2;
    s11 += w * x2 * x2;
    s22 += w * x1 * x1;
    s12 += w * x1 * x2;
  }
  SectionProperties Properties() const {
    const long double m1 = s1 / a, m2 = s2 / a;
    return {double(a),
            double(m1),
            double(m2),
            double(s11 - a * m2 * m2),
            double(s22 - a * m1 * m1),
            double(s12 - a * m1 * m2)};
  }
};

// Three-point Gauss-Legendre on [0, 1].
constexpr std::array<long double, 3> kNodes = {0.1127016653792583114820734600217600L, 0.5L,
                                               0.8872983346207416885179265399782400L};
constexpr std::array<long double, 3> kWeights = {5.0L / 18, 8.0L / 18, 5.0L / 18};

// A w x h rectangle centred on (c1, c2), its w side turned by theta from axis 1.
void IntegrateRectangle(Moments& m, double w, double h, double c1, double c2, double theta = 0) {
  const long double c = std::cos((long double)theta), s = std::sin((long double)theta);
  constexpr int kCells = 8;
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      for (int p = 0; p < 3; ++p) {
        for (int q = 0; q < 3; ++q) {
          const long double u = ((i + kNodes[p]) / kCells - 0.5L) * w;
          const long double v = ((j + kNodes[q]) / kCells - 0.5L) * h;
          const long double weight = kWeights[p] * kWeights[q] * w * h / (kCells * kCells);
          m.Add(weight, c1 + u * c - v * s, c2 + u * s + v * c);
        }
      }
    }
  }
}

// The ring between radii r0 and r1 about (c1, c2), in polar cells.
void IntegrateRing(Moments& m, double r0, double r1, double c1, double c2) {
  constexpr int kRadial = 4, kAngular = 64;
  for (int i = 0; i < kRadial; ++i) {
    for (int j = 0; j < kAngular; ++j) {
      for (int p = 0; p < 3; ++p) {
        for (int q = 0; q < 3; ++q) {
          const long double r = r0 + (i + kNodes[p]) / kRadial * (r1 - r0);
          const long double phi = (j + kNodes[q]) / kAngular * 2 * std::numbers::pi_v<long double>;
          const long double weight = kWeights[p] * kWeights[q] * r * (r1 - r0) / kRadial * 2 *
                                     std::numbers::pi_v<long double> / kAngular;
          m.Add(weight, c1 + r * std::cos(phi), c2 + r * std::sin(phi));
        }
      }
    }
  }
}

void IntegrateBar(Moments& m, double area, double x1, double x2) {
  IntegrateRing(m, 0, std::sqrt(area / kPi), x1, x2);
}

// The fibers as the solver reads them: every data line parsed back.
SectionProperties FibersOfListing(const PagePrint& p) {
  Moments m;
  for (std::size_t i = 3; i < p.lines.size(); i += 2) {
    // The last three fields: the element name may hold commas.
    const std::string& line = p.lines[i];
    const std::size_t c3 = line.rfind(',');
    const std::size_t c2 = line.rfind(',', c3 - 1);
    const std::size_t c1 = line.rfind(',', c2 - 1);
    m.Add(std::strtold(line.substr(c1 + 1, c2 - c1 - 1).c_str(), nullptr),
          std::strtold(line.substr(c2 + 1, c3 - c2 - 1).c_str(), nullptr),
          std::strtold(line.substr(c3 + 1).c_str(), nullptr));
  }
  return m.Properties();
}

struct CheckCase {
  std::string name;
  std::string page;
  std::map<std::string, std::string> fields;
  std::vector<std::string> codes;  // the warnings' codes, in order
  // Integrates the shape the fields describe; nullptr: no exact shape.
  void (*shape)(Moments&) = nullptr;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Each shape spelled out again from the page's description, with the fields' numbers.
void Ring(Moments& m, double D, double t, double c1 = 0, double c2 = 0) {
  IntegrateRing(m, D / 2 - t, D / 2, c1, c2);
}
void Box(Moments& m, double a, double b, double t) {
  IntegrateRectangle(m, a, t, 0, (b - t) / 2);
  IntegrateRectangle(m, a, t, 0, -(b - t) / 2);
  IntegrateRectangle(m, t, b - 2 * t, (a - t) / 2, 0);
  IntegrateRectangle(m, t, b - 2 * t, -(a - t) / 2, 0);
}
void ISection(Moments& m, double b1, double t1, double b2, double t2, double h, double t3) {
  IntegrateRectangle(m, b1, t1, 0, (h + t1) / 2);
  IntegrateRectangle(m, b2, t2, 0, -(h + t2) / 2);
  IntegrateRectangle(m, t3, h, 0, 0);
}
void CircleBars(Moments& m, double D, double A, int n) {
  for (int i = 0; i < n; ++i) {
    IntegrateBar(m, A, D / 2 * std::cos(2 * kPi * i / n), D / 2 * std::sin(2 * kPi * i / n));
  }
}
void RowBars(Moments& m, double d, double A, int n, double theta_degrees) {
  const double th = theta_degrees * kPi / 180;
  for (int i = 0; i < n; ++i) {
    const double s = (i - (n - 1) / 2.0) * d;
    IntegrateBar(m, A, s * std::cos(th), s * std::sin(th));
  }
}

const CheckCase kCases[] = {
    {"PipeInitial", "pipe", {}, {}, [](Moments& m) { Ring(m, 200, 10); }},
    {"PipeOneFiber",
     "pipe",
     {{"n", "1"}},
     {"too-few-fibers"},
     [](Moments& m) { Ring(m, 200, 10); }},
    {"PipeTwoFibers",
     "pipe",
     {{"n", "2"}},
     {"too-few-fibers"},
     [](Moments& m) { Ring(m, 200, 10); }},
    {"PipeThreeFibers", "pipe", {{"n", "3"}}, {}, [](Moments& m) { Ring(m, 200, 10); }},
    {"PipeThick", "pipe", {{"t", "50"}}, {"thick-wall"}, [](Moments& m) { Ring(m, 200, 50); }},
    // t^2 / ((D - t)^2 + t^2) is 0.95 % at t = 18 and 1.06 % at t = 19.
    {"PipeThickNearMiss", "pipe", {{"t", "18"}}, {}, [](Moments& m) { Ring(m, 200, 18); }},
    {"PipeThickJustOver",
     "pipe",
     {{"t", "19"}},
     {"thick-wall"},
     [](Moments& m) { Ring(m, 200, 19); }},
    {"PipeSolid",
     "pipe",
     {{"t", "100"}},
     {"no-bore", "thick-wall"},
     [](Moments& m) { Ring(m, 200, 100); }},
    {"PipeNegativeWall", "pipe", {{"t", "-10"}}, {"no-shape", "area-not-positive"}},
    {"PipeFarFromOrigin",
     "pipe",
     {{"c1", "100000"}, {"c2", "-250000"}},
     {},
     [](Moments& m) { Ring(m, 200, 10, 100000, -250000); }},
    {"BoxInitial", "box", {}, {}, [](Moments& m) { Box(m, 200, 200, 10); }},
    {"BoxOblong",
     "box",
     {{"a", "300"}, {"b", "120"}, {"t", "8"}, {"n1", "7"}, {"n2", "3"}},
     {},
     [](Moments& m) { Box(m, 300, 120, 8); }},
    {"BoxWallsMeet",
     "box",
     {{"t", "100"}},
     {"walls-overlap", "area-not-positive"},
     [](Moments& m) { IntegrateRectangle(m, 200, 200, 0, 0); }},
    {"BoxWallsNearMiss", "box", {{"t", "99"}}, {}, [](Moments& m) { Box(m, 200, 200, 99); }},
    {"BoxWallsOverlap", "box", {{"b", "150"}, {"t", "80"}}, {"walls-overlap", "area-not-positive"}},
    // A negative count shifts the numbers after it back: rebar-010 is written twice.
    {"BoxNoSideFibers",
     "box",
     {{"n2", "-1"}},
     {"no-fibers", "numbers-wrap"},
     [](Moments& m) { Box(m, 200, 200, 10); }},
    {"ISectionInitial",
     "i-section",
     {},
     {},
     [](Moments& m) { ISection(m, 300, 10, 300, 10, 300, 10); }},
    {"ISectionFlangesCross", "i-section", {{"h", "-5"}}, {"flanges-cross", "area-not-positive"}},
    {"ISectionNoWebHeight",
     "i-section",
     {{"h", "0"}},
     {"area-not-positive"},
     [](Moments& m) { ISection(m, 300, 10, 300, 10, 0, 10); }},
    {"ISectionWebWider",
     "i-section",
     {{"t3", "301"}},
     {"web-wider"},
     [](Moments& m) { ISection(m, 300, 10, 300, 10, 300, 301); }},
    {"ISectionWebAsWide",
     "i-section",
     {{"t3", "300"}},
     {},
     [](Moments& m) { ISection(m, 300, 10, 300, 10, 300, 300); }},
    {"ISectionUnequalFlanges",
     "i-section",
     {{"b1", "200"}, {"t2", "16"}},
     {"centroid-offset"},
     [](Moments& m) { ISection(m, 200, 10, 300, 16, 300, 10); }},
    // b1 t1 (h + t1) = b2 t2 (h + t2): different flanges, the centroid stays.
    {"ISectionBalancedFlanges",
     "i-section",
     {{"b1", "320"}, {"t1", "10"}, {"b2", "155"}, {"t2", "20"}},
     {},
     [](Moments& m) { ISection(m, 320, 10, 155, 20, 300, 10); }},
    {"ISectionNoWebFibers",
     "i-section",
     {{"n3", "-2"}},
     {"no-fibers"},
     [](Moments& m) { ISection(m, 300, 10, 300, 10, 300, 10); }},
    {"PlateInitial",
     "plate",
     {},
     {"no-thickness-stiffness"},
     [](Moments& m) { IntegrateRectangle(m, 200, 10, 0, 0); }},
    {"PlateTheta30",
     "plate",
     {{"theta", "30"}},
     {"no-thickness-stiffness"},
     [](Moments& m) { IntegrateRectangle(m, 200, 10, 0, 0, kPi / 6); }},
    {"PlateInMetres",
     "plate",
     {{"a", "0.2"}, {"t", "0.0045"}, {"n", "200"}},
     {"no-thickness-stiffness", "area-precision"},
     [](Moments& m) { IntegrateRectangle(m, 0.2, 0.0045, 0, 0); }},
    {"PlateInMillimetres",
     "plate",
     {{"a", "200"}, {"t", "4.5"}, {"n", "200"}},
     {"no-thickness-stiffness"},
     [](Moments& m) { IntegrateRectangle(m, 200, 4.5, 0, 0); }},
    {"CircleInitial", "circle", {}, {}, [](Moments& m) { CircleBars(m, 200, 314.2, 20); }},
    {"CircleOneBar",
     "circle",
     {{"n", "1"}},
     {"too-few-fibers"},
     [](Moments& m) { CircleBars(m, 200, 314.2, 1); }},
    {"CircleTwoBars",
     "circle",
     {{"n", "2"}},
     {"too-few-fibers"},
     [](Moments& m) { CircleBars(m, 200, 314.2, 2); }},
    // The chord D sin(pi/n) is 20.23 at n = 31 and 19.6 at n = 32; the bar is 20.0013 across.
    {"CircleBarsNearMiss",
     "circle",
     {{"n", "31"}},
     {},
     [](Moments& m) { CircleBars(m, 200, 314.2, 31); }},
    {"CircleBarsOverlap",
     "circle",
     {{"n", "32"}},
     {"bars-overlap"},
     [](Moments& m) { CircleBars(m, 200, 314.2, 32); }},
    {"CircleNoBars", "circle", {{"n", "-3"}}, {"no-fibers"}},
    {"RowInitial", "row", {}, {}, [](Moments& m) { RowBars(m, 20, 314.2, 10, 0); }},
    {"RowTheta30", "row", {{"theta", "30"}}, {}, [](Moments& m) { RowBars(m, 20, 314.2, 10, 30); }},
    {"RowBarsOverlap",
     "row",
     {{"d", "19.97"}},
     {"bars-overlap"},
     [](Moments& m) { RowBars(m, 19.97, 314.2, 10, 0); }},
    {"RowBarsNearMiss",
     "row",
     {{"d", "19.99"}},
     {},
     [](Moments& m) { RowBars(m, 19.99, 314.2, 10, 0); }},
    {"RowNoBars", "row", {{"n", "0"}}, {"no-fibers"}},
    {"RowNumbersPassTheTop",
     "row",
     {{"start", "2147483640"}},
     {"numbers-wrap"},
     [](Moments& m) { RowBars(m, 20, 314.2, 10, 0); }},
    {"PointInitial", "point", {}, {}, [](Moments& m) { IntegrateBar(m, 20, 0, 0); }},
    // A 10 mm bar in metres: 7.853982e-5 m^2 is written 7.9E-5 (+0.59 %).
    {"PointBarInMetres",
     "point",
     {{"A", "0.00007853982"}},
     {"area-precision"},
     [](Moments& m) { IntegrateBar(m, 0.00007853982, 0, 0); }},
    {"PointBarInCentimetres",
     "point",
     {{"A", "0.7853982"}},
     {},
     [](Moments& m) { IntegrateBar(m, 0.7853982, 0, 0); }},
    {"PointBelowTheLastDecimal",
     "point",
     {{"A", "0.0000004"}},
     {"area-precision", "area-not-positive"},
     [](Moments& m) { IntegrateBar(m, 4e-7, 0, 0); }},
    {"PointNegativeArea", "point", {{"A", "-1"}}, {"no-shape", "area-not-positive"}},
    {"PointStartsAtZero",
     "point",
     {{"start", "0"}},
     {"numbers-wrap"},
     [](Moments& m) { IntegrateBar(m, 20, 0, 0); }},
    {"PointElementWithComma",
     "point",
     {{"element", "set,2"}},
     {"name-comma"},
     [](Moments& m) { IntegrateBar(m, 20, 0, 0); }},
    {"PointEmptyMaterial",
     "point",
     {{"material", ""}},
     {"name-comma"},
     [](Moments& m) { IntegrateBar(m, 20, 0, 0); }},
    {"PointMaterialNotAscii",
     "point",
     {{"material", "Stahl-\xC3\xBC"}},
     {"name-not-ascii"},
     [](Moments& m) { IntegrateBar(m, 20, 0, 0); }},
    {"PointElementWithTab",
     "point",
     {{"element", "a\tb"}},
     {"name-not-ascii"},
     [](Moments& m) { IntegrateBar(m, 20, 0, 0); }},
};

class SectionCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Equal to a relative 1e-9 of the section's own scale (|A| for A, the largest
// moment for moments, the largest extent for centroids).
// (A single fiber at the base point has no scale: its values must be exact.)
void ExpectProperties(const SectionProperties& got, const SectionProperties& want,
                      const char* what) {
  const double offset = std::hypot(want.c1, want.c2);
  const double moments =
      std::max({std::fabs(want.I11), std::fabs(want.I22), std::fabs(want.A) * offset * offset});
  const double length = std::sqrt(moments / std::max(std::fabs(want.A), 1e-300));
  const double place = std::max(offset, length);
  EXPECT_NEAR(got.A, want.A, 1e-9 * std::fabs(want.A)) << what;
  EXPECT_NEAR(got.c1, want.c1, 1e-9 * place) << what;
  EXPECT_NEAR(got.c2, want.c2, 1e-9 * place) << what;
  EXPECT_NEAR(got.I11, want.I11, 1e-9 * moments) << what;
  EXPECT_NEAR(got.I22, want.I22, 1e-9 * moments) << what;
  EXPECT_NEAR(got.I12, want.I12, 1e-9 * moments) << what;
}

TEST_P(SectionCheckTest, FibersExactAndWarnings) {
  const CheckCase& c = GetParam();
  FiberCheck fibers;
  PrintOptions options;
  options.observer = &fibers;
  const PagePrint p = PrintPage(c.page, c.fields, options);
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted) << p.result.message;
  const SectionCheck check =
      CheckSection(*FindPage(c.page), NamedFieldTexts(c.fields), ".", p.result, fibers);

  EXPECT_EQ(check.fiber_count, static_cast<std::int64_t>(p.lines.size() - 2) / 2);
  ASSERT_TRUE(check.fibers);
  if (check.fiber_count > 0 && FibersOfListing(p).A != 0) {
    ExpectProperties(*check.fibers, FibersOfListing(p), "fibers");
  }
  if (c.shape != nullptr) {
    ASSERT_TRUE(check.exact);
    Moments m;
    c.shape(m);
    SectionProperties want = m.Properties();
    // The integration is about the origin; the pages put the shape at the base point.
    ExpectProperties(*check.exact, want, "exact");
  } else {
    EXPECT_FALSE(check.exact);
  }
  std::vector<std::string> codes;
  for (const CheckWarning& w : check.warnings) codes.push_back(w.code);
  EXPECT_EQ(codes, c.codes);
}

INSTANTIATE_TEST_SUITE_P(Pages, SectionCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The figures worked out by hand at the initial texts: A, I11 and I22 exact,
// and the fibers' errors in percent to three decimals.
struct HandFigures {
  const char* page;
  double A, I11, I22;
  double I11_error_percent, I22_error_percent;
};

TEST(SectionCheck, HandWorkedFiguresAtTheInitialTexts) {
  const HandFigures rows[] = {
      // pi m t (m^2 + t^2) / 8 with m = 190, t = 10; fibers short by t^2 / (m^2 + t^2)
      {"pipe", 5969.026042, 27009842.84, 27009842.84, -0.276, -0.276},
      // (200^4 - 180^4) / 12
      {"box", 7600, 45853333.33, 45853333.33, -0.285, -0.356},
      {"i-section", 9000, 166700000, 45025000, -0.165, -1.055},
      // 200 * 10^3 / 12 and 10 * 200^3 / 12; strips short by 1/n^2
      {"plate", 2000, 16666.66667, 6666666.667, -100, -1.000},
      // 20 * 314.2 * 100^2 / 2 + 20 * 314.2^2 / (4 pi)
      {"circle", 6284, 31577120.37, 31577120.37, -0.498, -0.498},
      // 314.2 * 20^2 * 10 * 99 / 12 + 10 * 314.2^2 / (4 pi)
      {"row", 3142, 78560.18, 10447160.18, -100, -0.752},
  };
  for (const HandFigures& row : rows) {
    FiberCheck fibers;
    PrintOptions options;
    options.observer = &fibers;
    const PagePrint p = PrintPage(row.page, {}, options);
    const SectionCheck check =
        CheckSection(*FindPage(row.page), NamedFieldTexts(), ".", p.result, fibers);
    ASSERT_TRUE(check.exact) << row.page;
    EXPECT_NEAR(check.exact->A, row.A, 1e-6) << row.page;
    EXPECT_NEAR(check.exact->I11, row.I11, 0.01) << row.page;
    EXPECT_NEAR(check.exact->I22, row.I22, 0.01) << row.page;
    EXPECT_NEAR(100 * RelativeError(check.fibers->I11, check.exact->I11), row.I11_error_percent,
                5e-4)
        << row.page;
    EXPECT_NEAR(100 * RelativeError(check.fibers->I22, check.exact->I22), row.I22_error_percent,
                5e-4)
        << row.page;
  }
}

TEST(SectionCheck, NoPropertiesUnlessThePrintCompleted) {
  FiberCheck fibers;
  PrintOptions options;
  options.observer = &fibers;
  const std::map<std::string, std::string> fields = {{"n", "0"}};
  const PagePrint p = PrintPage("pipe", fields, options);
  ASSERT_EQ(p.result.end, PrintEnd::kErrorBox);
  const SectionCheck check =
      CheckSection(*FindPage("pipe"), NamedFieldTexts(fields), ".", p.result, fibers);
  EXPECT_FALSE(check.fibers);
  EXPECT_FALSE(check.exact);
}

}  // namespace
}  // namespace kestrova
