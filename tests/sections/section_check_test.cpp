// The section check of every page against oracles of its own: the fibers'
// properties from the listing's data lines, summed in two passes, and their
// plastic moduli as the least sum over the fibers' own coordinates; the exact
// shape's by numerical integration (Gauss-Legendre over rectangles and polar
// patches, and along the chords of lines for the plastic moduli); and the
// warnings each case should raise, no more.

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
#include "tests/support/plastic_oracle.h"

namespace kestrova {
namespace {

using testing::CheckPage;
using testing::PagePrint;
using testing::PlasticOracle;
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

// The fibers as the solver reads them: every data line parsed back, as
// area, coordinate 1, coordinate 2.
std::vector<std::array<long double, 3>> ListedFibers(const PagePrint& p) {
  std::vector<std::array<long double, 3>> fibers;
  for (std::size_t i = 3; i < p.lines.size(); i += 2) {
    // The last three fields: the element name may hold commas.
    const std::string& line = p.lines[i];
    const std::size_t c3 = line.rfind(',');
    const std::size_t c2 = line.rfind(',', c3 - 1);
    const std::size_t c1 = line.rfind(',', c2 - 1);
    fibers.push_back({std::strtold(line.substr(c1 + 1, c2 - c1 - 1).c_str(), nullptr),
                      std::strtold(line.substr(c2 + 1, c3 - c2 - 1).c_str(), nullptr),
                      std::strtold(line.substr(c3 + 1).c_str(), nullptr)});
  }
  return fibers;
}

SectionProperties FibersOfListing(const PagePrint& p) {
  Moments m;
  for (const auto& [a, x1, x2] : ListedFibers(p)) m.Add(a, x1, x2);
  return m.Properties();
}

// Axis 1 measures along x2, axis 2 along x1.
long double FibersZ(const PagePrint& p, int axis) {
  std::vector<std::array<long double, 2>> area_and_x;
  for (const auto& [a, x1, x2] : ListedFibers(p)) area_and_x.push_back({a, axis == 1 ? x2 : x1});
  return PlasticOracle::FibersZ(area_and_x);
}

// A shape spelled out for both integrations.
struct ShapeOracles {
  Moments moments;
  PlasticOracle plastic;
};

void Rect(ShapeOracles& s, double w, double h, double c1, double c2, double theta = 0) {
  IntegrateRectangle(s.moments, w, h, c1, c2, theta);
  s.plastic.Rectangle(w, h, c1, c2, theta);
}

void Bar(ShapeOracles& s, double area, double x1, double x2) {
  IntegrateBar(s.moments, area, x1, x2);
  s.plastic.Disc(std::sqrt((long double)area / std::numbers::pi_v<long double>), x1, x2);
}

struct CheckCase {
  std::string name;
  std::string page;
  std::map<std::string, std::string> fields;
  std::vector<std::string> codes;  // the warnings' codes, in order
  // Spells out the shape the fields describe; nullptr: no exact shape.
  void (*shape)(ShapeOracles&) = nullptr;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Each shape spelled out again from the page's description, with the fields' numbers.
void Ring(ShapeOracles& m, double D, double t, double c1 = 0, double c2 = 0) {
  IntegrateRing(m.moments, D / 2 - t, D / 2, c1, c2);
  m.plastic.Disc(D / 2, c1, c2);
  m.plastic.Disc(D / 2 - t, c1, c2, -1);
}
void Box(ShapeOracles& m, double a, double b, double t) {
  Rect(m, a, t, 0, (b - t) / 2);
  Rect(m, a, t, 0, -(b - t) / 2);
  Rect(m, t, b - 2 * t, (a - t) / 2, 0);
  Rect(m, t, b - 2 * t, -(a - t) / 2, 0);
}
void ISection(ShapeOracles& m, double b1, double t1, double b2, double t2, double h, double t3) {
  Rect(m, b1, t1, 0, (h + t1) / 2);
  Rect(m, b2, t2, 0, -(h + t2) / 2);
  Rect(m, t3, h, 0, 0);
}
void CircleBars(ShapeOracles& m, double D, double A, int n) {
  for (int i = 0; i < n; ++i) {
    Bar(m, A, D / 2 * std::cos(2 * kPi * i / n), D / 2 * std::sin(2 * kPi * i / n));
  }
}
void RowBars(ShapeOracles& m, double d, double A, int n, double theta_degrees) {
  const double th = theta_degrees * kPi / 180;
  for (int i = 0; i < n; ++i) {
    const double s = (i - (n - 1) / 2.0) * d;
    Bar(m, A, s * std::cos(th), s * std::sin(th));
  }
}

const CheckCase kCases[] = {
    {"PipeInitial", "pipe", {}, {}, [](ShapeOracles& m) { Ring(m, 200, 10); }},
    {"PipeOneFiber",
     "pipe",
     {{"n", "1"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { Ring(m, 200, 10); }},
    // Two fibers on axis 2: Z2 is the warning's; Z1 is 57 % over.
    {"PipeTwoFibers",
     "pipe",
     {{"n", "2"}},
     {"too-few-fibers", "plastic-coarse"},
     [](ShapeOracles& m) { Ring(m, 200, 10); }},
    // I is right from n = 3 on; Z is 9 % and 22 % off.
    {"PipeThreeFibers",
     "pipe",
     {{"n", "3"}},
     {"plastic-coarse", "plastic-coarse"},
     [](ShapeOracles& m) { Ring(m, 200, 10); }},
    {"PipeFourFibers",
     "pipe",
     {{"n", "4"}},
     {"plastic-coarse", "plastic-coarse"},
     [](ShapeOracles& m) { Ring(m, 200, 10); }},
    {"PipeHundredFibers", "pipe", {{"n", "100"}}, {}, [](ShapeOracles& m) { Ring(m, 200, 10); }},
    {"PipeThick", "pipe", {{"t", "50"}}, {"thick-wall"}, [](ShapeOracles& m) { Ring(m, 200, 50); }},
    // t^2 / ((D - t)^2 + t^2) is 0.95 % at t = 18 and 1.06 % at t = 19.
    {"PipeThickNearMiss", "pipe", {{"t", "18"}}, {}, [](ShapeOracles& m) { Ring(m, 200, 18); }},
    {"PipeThickJustOver",
     "pipe",
     {{"t", "19"}},
     {"thick-wall"},
     [](ShapeOracles& m) { Ring(m, 200, 19); }},
    {"PipeSolid",
     "pipe",
     {{"t", "100"}},
     {"no-bore", "thick-wall"},
     [](ShapeOracles& m) { Ring(m, 200, 100); }},
    {"PipeNegativeWall", "pipe", {{"t", "-10"}}, {"no-shape", "area-not-positive"}},
    {"PipeFarFromOrigin",
     "pipe",
     {{"c1", "100000"}, {"c2", "-250000"}},
     {},
     [](ShapeOracles& m) { Ring(m, 200, 10, 100000, -250000); }},
    {"BoxInitial", "box", {}, {}, [](ShapeOracles& m) { Box(m, 200, 200, 10); }},
    {"BoxOblong",
     "box",
     {{"a", "300"}, {"b", "120"}, {"t", "8"}, {"n1", "7"}, {"n2", "3"}},
     {},
     [](ShapeOracles& m) { Box(m, 300, 120, 8); }},
    {"BoxWallsMeet",
     "box",
     {{"t", "100"}},
     {"walls-overlap", "area-not-positive", "too-few-fibers"},
     [](ShapeOracles& m) { Rect(m, 200, 200, 0, 0); }},
    {"BoxWallsNearMiss",
     "box",
     {{"t", "99"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { Box(m, 200, 200, 99); }},
    {"BoxWallsOverlap", "box", {{"b", "150"}, {"t", "80"}}, {"walls-overlap", "area-not-positive"}},
    // A negative count shifts the numbers after it back: rebar-010 is written twice.
    {"BoxNoSideFibers",
     "box",
     {{"n2", "-1"}},
     {"no-fibers", "numbers-wrap"},
     [](ShapeOracles& m) { Box(m, 200, 200, 10); }},
    {"ISectionInitial",
     "i-section",
     {},
     {},
     [](ShapeOracles& m) { ISection(m, 300, 10, 300, 10, 300, 10); }},
    {"ISectionFlangesCross", "i-section", {{"h", "-5"}}, {"flanges-cross", "area-not-positive"}},
    {"ISectionNoWebHeight",
     "i-section",
     {{"h", "0"}},
     {"area-not-positive", "too-few-fibers"},
     [](ShapeOracles& m) { ISection(m, 300, 10, 300, 10, 0, 10); }},
    {"ISectionWebWider",
     "i-section",
     {{"t3", "301"}},
     {"web-wider", "too-few-fibers"},
     [](ShapeOracles& m) { ISection(m, 300, 10, 300, 10, 300, 301); }},
    {"ISectionWebAsWide",
     "i-section",
     {{"t3", "300"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { ISection(m, 300, 10, 300, 10, 300, 300); }},
    {"ISectionUnequalFlanges",
     "i-section",
     {{"b1", "200"}, {"t2", "16"}},
     {"centroid-offset"},
     [](ShapeOracles& m) { ISection(m, 200, 10, 300, 16, 300, 10); }},
    // The bottom flange holds more than half the area: the plastic axis lies in it.
    {"ISectionPlasticAxisInAFlange",
     "i-section",
     {{"b1", "200"}, {"b2", "300"}, {"t2", "20"}, {"h", "400"}, {"t3", "8"}},
     {"centroid-offset"},
     [](ShapeOracles& m) { ISection(m, 200, 10, 300, 20, 400, 8); }},
    {"ISectionPlasticAxisInAThickFlange",
     "i-section",
     {{"b1", "100"}, {"b2", "300"}, {"t2", "30"}, {"h", "100"}},
     {"centroid-offset", "too-few-fibers"},
     [](ShapeOracles& m) { ISection(m, 100, 10, 300, 30, 100, 10); }},
    // b1 t1 (h + t1) = b2 t2 (h + t2): different flanges, the centroid stays.
    {"ISectionBalancedFlanges",
     "i-section",
     {{"b1", "320"}, {"t1", "10"}, {"b2", "155"}, {"t2", "20"}},
     {},
     [](ShapeOracles& m) { ISection(m, 320, 10, 155, 20, 300, 10); }},
    {"ISectionOneFiberEach",
     "i-section",
     {{"n1", "1"}, {"n2", "1"}, {"n3", "1"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { ISection(m, 300, 10, 300, 10, 300, 10); }},
    {"ISectionNoWebFibers",
     "i-section",
     {{"n3", "-2"}},
     {"no-fibers"},
     [](ShapeOracles& m) { ISection(m, 300, 10, 300, 10, 300, 10); }},
    {"PlateInitial",
     "plate",
     {},
     {"no-thickness-stiffness"},
     [](ShapeOracles& m) { Rect(m, 200, 10, 0, 0); }},
    {"PlateTheta30",
     "plate",
     {{"theta", "30"}},
     {"no-thickness-stiffness"},
     [](ShapeOracles& m) { Rect(m, 200, 10, 0, 0, kPi / 6); }},
    // Along the width the strips miss 1/n^2 of I22: every page warns past 2 %.
    {"PlateOneStrip",
     "plate",
     {{"n", "1"}},
     {"no-thickness-stiffness", "too-few-fibers"},
     [](ShapeOracles& m) { Rect(m, 200, 10, 0, 0); }},
    {"PlateTwoStrips",
     "plate",
     {{"n", "2"}},
     {"no-thickness-stiffness", "too-few-fibers"},
     [](ShapeOracles& m) { Rect(m, 200, 10, 0, 0); }},
    {"PlateSevenStripsJustOver",
     "plate",
     {{"n", "7"}},
     {"no-thickness-stiffness", "too-few-fibers"},
     [](ShapeOracles& m) { Rect(m, 200, 10, 0, 0); }},
    {"PlateEightStripsJustUnder",
     "plate",
     {{"n", "8"}},
     {"no-thickness-stiffness"},
     [](ShapeOracles& m) { Rect(m, 200, 10, 0, 0); }},
    {"PlateInMetres",
     "plate",
     {{"a", "0.2"}, {"t", "0.0045"}, {"n", "200"}},
     {"no-thickness-stiffness", "area-precision", "plastic-coarse"},
     [](ShapeOracles& m) { Rect(m, 0.2, 0.0045, 0, 0); }},
    {"PlateInMillimetres",
     "plate",
     {{"a", "200"}, {"t", "4.5"}, {"n", "200"}},
     {"no-thickness-stiffness"},
     [](ShapeOracles& m) { Rect(m, 200, 4.5, 0, 0); }},
    {"CircleInitial", "circle", {}, {}, [](ShapeOracles& m) { CircleBars(m, 200, 314.2, 20); }},
    {"CircleOneBar",
     "circle",
     {{"n", "1"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { CircleBars(m, 200, 314.2, 1); }},
    {"CircleTwoBars",
     "circle",
     {{"n", "2"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { CircleBars(m, 200, 314.2, 2); }},
    // The chord D sin(pi/n) is 20.23 at n = 31 and 19.6 at n = 32; the bar is 20.0013 across.
    {"CircleBarsNearMiss",
     "circle",
     {{"n", "31"}},
     {},
     [](ShapeOracles& m) { CircleBars(m, 200, 314.2, 31); }},
    {"CircleBarsOverlap",
     "circle",
     {{"n", "32"}},
     {"bars-overlap"},
     [](ShapeOracles& m) { CircleBars(m, 200, 314.2, 32); }},
    {"CircleNoBars", "circle", {{"n", "-3"}}, {"no-fibers"}},
    // Bars on axis 1: I11 and Z1 are their own, which their fibers lack.
    {"RowInitial",
     "row",
     {},
     {"too-few-fibers"},
     [](ShapeOracles& m) { RowBars(m, 20, 314.2, 10, 0); }},
    // Turned, the bars' own inertia is 2.9 % of I11.
    {"RowTheta30",
     "row",
     {{"theta", "30"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { RowBars(m, 20, 314.2, 10, 30); }},
    {"RowBarsOverlap",
     "row",
     {{"d", "19.97"}},
     {"bars-overlap", "too-few-fibers"},
     [](ShapeOracles& m) { RowBars(m, 19.97, 314.2, 10, 0); }},
    {"RowBarsNearMiss",
     "row",
     {{"d", "19.99"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { RowBars(m, 19.99, 314.2, 10, 0); }},
    {"RowNoBars", "row", {{"n", "0"}}, {"no-fibers"}},
    {"RowNumbersPassTheTop",
     "row",
     {{"start", "2147483640"}},
     {"numbers-wrap", "too-few-fibers"},
     [](ShapeOracles& m) { RowBars(m, 20, 314.2, 10, 0); }},
    // One fiber has no I or Z of its own, the bar has A^2/(4 pi) and d^3/6 on each axis:
    // one warning says so.
    {"PointInitial", "point", {}, {"too-few-fibers"}, [](ShapeOracles& m) { Bar(m, 20, 0, 0); }},
    // A 10 mm bar in metres: 7.853982e-5 m^2 is written 7.9E-5 (+0.59 %).
    {"PointBarInMetres",
     "point",
     {{"A", "0.00007853982"}},
     {"area-precision", "too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 0.00007853982, 0, 0); }},
    {"PointBarInCentimetres",
     "point",
     {{"A", "0.7853982"}},
     {"too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 0.7853982, 0, 0); }},
    {"PointBelowTheLastDecimal",
     "point",
     {{"A", "0.0000004"}},
     {"area-precision", "area-not-positive"},
     [](ShapeOracles& m) { Bar(m, 4e-7, 0, 0); }},
    {"PointNegativeArea", "point", {{"A", "-1"}}, {"no-shape", "area-not-positive"}},
    {"PointStartsAtZero",
     "point",
     {{"start", "0"}},
     {"numbers-wrap", "too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 20, 0, 0); }},
    {"PointElementWithComma",
     "point",
     {{"element", "set,2"}},
     {"name-comma", "too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 20, 0, 0); }},
    {"PointEmptyMaterial",
     "point",
     {{"material", ""}},
     {"name-comma", "too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 20, 0, 0); }},
    {"PointMaterialNotAscii",
     "point",
     {{"material", "Stahl-\xC3\xBC"}},
     {"name-not-ascii", "too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 20, 0, 0); }},
    {"PointElementWithTab",
     "point",
     {{"element", "a\tb"}},
     {"name-not-ascii", "too-few-fibers"},
     [](ShapeOracles& m) { Bar(m, 20, 0, 0); }},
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
  const PagePrint p = CheckPage(c.page, c.fields);
  ASSERT_EQ(p.result.end, PrintEnd::kCompleted) << p.result.message;
  const SectionCheck& check = p.check;

  EXPECT_EQ(check.fiber_count, static_cast<std::int64_t>(p.lines.size() - 2) / 2);
  ASSERT_TRUE(check.fibers);
  if (check.fiber_count > 0 && FibersOfListing(p).A != 0) {
    ExpectProperties(*check.fibers, FibersOfListing(p), "fibers");
  }
  for (const int axis : {1, 2}) {
    const double got = axis == 1 ? check.fibers->Z1 : check.fibers->Z2;
    const long double want = FibersZ(p, axis);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << "fibers Z" << axis;
    } else {
      EXPECT_NEAR(got, want, 1e-12 * want + 1e-300) << "fibers Z" << axis;
    }
  }
  if (c.shape != nullptr) {
    ASSERT_TRUE(check.exact);
    ShapeOracles m;
    c.shape(m);
    SectionProperties want = m.moments.Properties();
    // The integration is about the origin; the pages put the shape at the base point.
    ExpectProperties(*check.exact, want, "exact");
    const long double Z1 = m.plastic.EqualAreaLine(1).Z, Z2 = m.plastic.EqualAreaLine(2).Z;
    EXPECT_NEAR(check.exact->Z1, Z1, 1e-9 * std::max(Z1, Z2)) << "exact Z1";
    EXPECT_NEAR(check.exact->Z2, Z2, 1e-9 * std::max(Z1, Z2)) << "exact Z2";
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
    const PagePrint p = CheckPage(row.page);
    const SectionCheck& check = p.check;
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

// Z1 and Z2 worked by hand, each against the fibers as written; the error in
// percent to three decimals as the table shows it.
struct PlasticFigures {
  const char* name;
  const char* page;
  std::map<std::string, std::string> fields;
  int axis;
  double exact, fibers, error_percent;
};

TEST(SectionCheck, PlasticModuliWorkedByHand) {
  const PlasticFigures rows[] = {
      // (200^3 - 180^3) / 6; 298.4513 * 95 * 4 (sin 9 + sin 27 + ... + sin 81 degrees)
      {"pipe", "pipe", {}, 1, 361333.3333, 362488.8363, 0.320},
      // (200 * 200^2 - 180 * 180^2) / 4; walls 2 * 2000 * 95, sides 2 * 180 * 2 * 225
      {"box", "box", {}, 1, 542000, 542000, 0},
      // flanges 2 * 3000 * 155, web 10 * 300^2 / 4
      {"i-section", "i-section", {}, 1, 1155000, 1155000, 0},
      // flanges 2 * 10 * 300^2 / 4, web 300 * 10^2 / 4, which its fibers on one line lack
      {"i-section", "i-section", {}, 2, 457500, 450000, -1.639},
      // across the width t a^2 / 4: the strips' midpoints give it exactly
      {"plate", "plate", {}, 2, 100000, 100000, 0},
      // across the thickness a t^2 / 4: fibers on the middle line give 0
      {"plate", "plate", {}, 1, 5000, 0, -100},
      {"pipe, n 4", "pipe", {{"n", "4"}}, 1, 361333.3333, 400970.1838, 10.970},
      {"pipe, n 100", "pipe", {{"n", "100"}}, 1, 361333.3333, 361059.3861, -0.076},
      // A 11200, half 5600: top 2000 and web 3200 leave 400 of the bottom flange
      // above p2 = -201.333; fibers: the flange's line is the median, -210.
      {"unequal i-section",
       "i-section",
       {{"b1", "200"}, {"b2", "300"}, {"t2", "20"}, {"h", "400"}, {"t3", "8"}},
       1,
       1509466.667,
       1502000,
       -0.495},
  };
  for (const PlasticFigures& row : rows) {
    const PagePrint p = CheckPage(row.page, row.fields);
    const SectionCheck& check = p.check;
    ASSERT_TRUE(check.exact && check.fibers) << row.name;
    const double exact = row.axis == 1 ? check.exact->Z1 : check.exact->Z2;
    const double got = row.axis == 1 ? check.fibers->Z1 : check.fibers->Z2;
    EXPECT_NEAR(exact, row.exact, 5e-4) << row.name;
    EXPECT_NEAR(got, row.fibers, 5e-5) << row.name;
    EXPECT_NEAR(100 * RelativeError(got, exact), row.error_percent, 5e-4) << row.name;
  }
}

TEST(SectionCheck, NoPropertiesUnlessThePrintCompleted) {
  const std::map<std::string, std::string> fields = {{"n", "0"}};
  const PagePrint p = CheckPage("pipe", fields);
  ASSERT_EQ(p.result.end, PrintEnd::kErrorBox);
  const SectionCheck& check = p.check;
  EXPECT_FALSE(check.fibers);
  EXPECT_FALSE(check.exact);
}

}  // namespace
}  // namespace kestrova
