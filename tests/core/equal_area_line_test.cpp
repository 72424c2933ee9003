// The fibers' equal-area line and plastic modulus: worked cases, ties that
// rounding would split, and random sets against the least sum over the
// fibers' own coordinates.

#include "core/equal_area_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/plastic_oracle.h"

namespace kestrova {
namespace {

const double kNaN = std::nan("");

struct LineCase {
  std::string name;
  std::vector<PlasticPoint> points;  // area, x1, x2
  int axis;
  double at, Z;  // NaN: not given
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// An unequal I-section's fibers: the bottom flange alone holds more than half.
std::vector<PlasticPoint> UnequalISection() {
  std::vector<PlasticPoint> points = {{6000, 0, -210}, {2000, 0, 205}};
  for (int i = 0; i < 10; ++i) points.push_back({320, 0, -180.0 + 40 * i});
  return points;
}

const LineCase kCases[] = {
    {"ThreeEqualFibersTakeTheMiddleOne", {{1, 0, 0}, {1, 0, 1}, {1, 0, 5}}, 1, 1, 5},
    // The centroid is at -75.9; the median is the flange.
    {"MedianNotCentroid", UnequalISection(), 1, -210, 1502000},
    {"AHeavyFiberHoldsTheLine", {{1, 0, 0}, {10, 0, 1}, {1, 0, 2}}, 1, 1, 2},
    // Below x2 = 1 lie 1 + 1 = 2 of 4: the line may be anywhere up to the next fiber.
    {"HalfEndsAtAFiberLeavesAGap", {{1, 0, 0}, {1, 0, 1}, {2, 0, 2}}, 1, 1.5, 3},
    {"ASymmetricPairSplitsInTheMiddle", {{1, 0, -1}, {1, 0, 1}}, 1, 0, 2},
    // 0.1 + 0.2 is not 0.3 in doubles; as typed they halve the area.
    {"ATieRoundingWouldSplit", {{0.1, 0, -1}, {0.2, 0, -0.5}, {0.3, 0, 1}}, 1, 0.25, 0.5},
    {"AFiberWithoutAreaIsNoFiber", {{1, 0, -1}, {0, 0, 0.7}, {1, 0, 1}}, 1, 0, 2},
    {"OneFiberHasNoModulus", {{5, 3, 7}}, 1, 7, 0},
    {"AxisTwoMeasuresAlongX1", {{1, -2, 100}, {1, 2, -100}}, 2, 0, 4},
    {"FibersAtOnePlace", {{2, 0, 4}, {3, 0, 4}}, 1, 4, 0},
    {"NegativeAreaGivesNone", {{1, 0, 0}, {-1, 0, 1}, {1, 0, 2}}, 1, kNaN, kNaN},
    {"NoAreaGivesNone", {{0, 0, 0}, {0, 0, 1}}, 1, kNaN, kNaN},
    {"NoFibersGiveNone", {}, 1, kNaN, kNaN},
    {"ACoordinateNotFiniteGivesNone", {{1, 0, 0}, {1, 0, kNaN}}, 1, kNaN, kNaN},
};

class EqualAreaLineCase : public ::testing::TestWithParam<LineCase> {};

TEST_P(EqualAreaLineCase, LineAndModulus) {
  const LineCase& c = GetParam();
  std::vector<PlasticPoint> points = c.points;
  const EqualAreaLine line = EqualAreaLineOf(points, c.axis);
  if (std::isnan(c.Z)) {
    EXPECT_TRUE(std::isnan(line.at));
    EXPECT_TRUE(std::isnan(line.Z));
    return;
  }
  EXPECT_DOUBLE_EQ(line.at, c.at);
  EXPECT_DOUBLE_EQ(line.Z, c.Z);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualAreaLineCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A pipe's 20 fibers as written (six decimals), symmetric about x2 = 0:
// whatever order they come in, the line is 0 exactly, between the two
// nearest fibers.
TEST(EqualAreaLine, SymmetricFibersInAnyOrderHaveTheLineOnTheAxis) {
  const auto written = [](double x) { return std::round(x * 1e6) / 1e6; };
  std::vector<PlasticPoint> points;
  for (int i = 0; i < 20; ++i) {
    const double angle = (i + 0.5) * 2 * 3.141592653589793 / 20;
    points.push_back({298.451302, written(95 * std::cos(angle)), written(95 * std::sin(angle))});
  }
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(points.begin(), points.end(), random);
    std::vector<PlasticPoint> copy = points;
    EXPECT_EQ(EqualAreaLineOf(copy, 1).at, 0) << round;
  }
}

// Random fibers, many on shared coordinates: Z is the least sum, and the line
// leaves at most half the area on either side.
TEST(EqualAreaLine, RandomFibersAgainstTheLeastSum) {
  std::mt19937 random(2024);
  for (int round = 0; round < 300; ++round) {
    const int n = 1 + static_cast<int>(random() % 60);
    std::vector<PlasticPoint> points;
    std::vector<std::array<long double, 2>> oracle;
    for (int i = 0; i < n; ++i) {
      const double area = 1 + static_cast<double>(random() % 5);
      const double x = static_cast<double>(static_cast<int>(random() % 21) - 10) / 4;
      points.push_back({area, x, -x});
      oracle.push_back({area, x});
    }
    std::vector<PlasticPoint> copy = points;
    const EqualAreaLine line = EqualAreaLineOf(copy, 2);
    const long double want = testing::PlasticOracle::FibersZ(oracle);
    EXPECT_NEAR(line.Z, want, 1e-12 * want) << round;
    double below = 0, above = 0, total = 0;
    for (const PlasticPoint& p : points) {
      total += p.area;
      if (p.x1 < line.at) below += p.area;
      if (p.x1 > line.at) above += p.area;
    }
    EXPECT_LE(below, total / 2) << round;
    EXPECT_LE(above, total / 2) << round;
  }
}

// The line as a plain sort finds it: the least coordinate whose fibers above
// it hold at most half (and 1e-12 of the whole), then the gap beside it when
// a side holds just half; Z summed in the fibers' order.
EqualAreaLine SortedReference(const std::vector<PlasticPoint>& points, int axis) {
  const auto key = [axis](const PlasticPoint& p) { return axis == 1 ? p.x2 : p.x1; };
  long double total = 0;
  for (const PlasticPoint& p : points) {
    if (!(p.area >= 0) || !std::isfinite(p.area) || !std::isfinite(key(p))) return {};
    total += p.area;
  }
  if (!(total > 0)) return {};
  const long double tie = 1e-12L * total;
  std::vector<PlasticPoint> sorted = points;
  std::sort(sorted.begin(), sorted.end(),
            [&](const PlasticPoint& a, const PlasticPoint& b) { return key(a) < key(b); });
  double pivot = key(sorted.back());
  long double above = 0;
  for (std::size_t i = sorted.size(); i-- > 0;) {
    if (i + 1 < sorted.size() && key(sorted[i]) != key(sorted[i + 1])) {
      if (above > total / 2 + tie) break;
      pivot = key(sorted[i]);
    }
    above += sorted[i].area;
  }
  long double below = 0, at = 0;
  above = 0;
  std::vector<double> lower, upper;
  for (const PlasticPoint& p : points) {
    if (key(p) < pivot) below += p.area;
    if (key(p) > pivot) above += p.area;
    if (key(p) == pivot) at += p.area;
    if (p.area > 0 && key(p) < pivot) lower.push_back(key(p));
    if (p.area > 0 && key(p) > pivot) upper.push_back(key(p));
  }
  double from = pivot, to = pivot;
  if (std::fabs(below - (above + at)) <= tie && !lower.empty())
    from = *std::max_element(lower.begin(), lower.end());
  if (std::fabs(above - (below + at)) <= tie && !upper.empty())
    to = *std::min_element(upper.begin(), upper.end());
  EqualAreaLine line;
  line.at = from == to ? from : from + (to - from) / 2;
  long double z = 0;
  for (const PlasticPoint& p : points)
    z += p.area * std::fabs(static_cast<long double>(key(p)) - line.at);
  line.Z = static_cast<double>(z);
  return line;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// The line itself: at a coordinate 0 that is written -0 as well, either sign.
bool SameLine(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Random sets large enough to be bucketed, some passes over: coordinates on a
// few values (ties), spread, packed into a sliver beside far outliers, or
// over the whole range of doubles; areas equal, zero or now and then
// negative. The line and Z agree with the sort's to the bit.
TEST(EqualAreaLine, AgreesToTheBitWithASortedReference) {
  std::mt19937_64 random(11);
  const auto uniform = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  for (int round = 0; round < 160; ++round) {
    const int n = round % 4 == 0 ? 1 + static_cast<int>(random() % 40)
                                 : 1 + static_cast<int>(random() % 30000);
    const int layout = round % 5;
    std::vector<PlasticPoint> points;
    for (int i = 0; i < n; ++i) {
      double area = round % 3 == 0 ? 2.5 : uniform(0, 10);
      if (random() % 7 == 0) area = 0;
      if (round % 16 == 5 && i == n / 2) area = -1;
      double x = 0;
      switch (layout) {
        case 0:
          x = static_cast<double>(static_cast<int>(random() % 9) - 4) / 8;
          break;
        case 1:
          x = uniform(-100, 100);
          break;
        case 2:
          x = random() % 50 == 0 ? uniform(-1e6, 1e6) : 1 + uniform(0, 1e-9);
          break;
        case 3:
          x = std::ldexp(uniform(-1, 1), static_cast<int>(random() % 2000) - 1000);
          break;
        default:
          x = std::round(uniform(-1000, 1000)) / 4;
          break;
      }
      points.push_back({area, x, -x});
    }
    for (const int axis : {1, 2}) {
      const EqualAreaLine want = SortedReference(points, axis);
      const EqualAreaLine got = EqualAreaLineOf(points, axis);
      EXPECT_TRUE(SameLine(got.at, want.at))
          << round << " " << axis << ": " << got.at << " " << want.at;
      EXPECT_TRUE(SameBits(got.Z, want.Z))
          << round << " " << axis << ": " << got.Z << " " << want.Z;
    }
  }
}

}  // namespace
}  // namespace kestrova
