// The one table of check rows the report, the windows and the JSON are made
// from: each row's fibers' value, exact value and error.

#include "core/check_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/check_report.h"

namespace kestrova {
namespace {

const double kNan = std::nan("");

// The aggregates for the properties are in the order A, c1, c2, I11, I22, I12, Z1, Z2. I1, I2 and
// alpha are not among them: their rows are worked out from the three moments.
struct RowCase {
  const char* name;
  SectionProperties fibers;
  std::optional<SectionProperties> exact;
  const char* row;
  double want_fibers, want_exact, want_error;  // NaN: NaN wanted
};

// gtest finds this by argument-dependent lookup, so it has to stay in RowCase's namespace;
// failures then show the case's name.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

const SectionProperties kSquare{100, 0, 0, 10000, 10000, 0, 1000, 1000};
const SectionProperties kOblong{100, 1, 2, 90, 10, 0, 7, 8};
const SectionProperties kPipe{5969.02604,  5.684341886e-14, 1.243449788e-14, 26935229.88,
                              26935229.88, 5.587935448e-09, 362488.8363,     362488.8363};
const SectionProperties kRing{5969.026042, 0, 0,           27009842.84,
                              27009842.84, 0, 361333.3333, 361333.3333};

// The noise limit grows with the quantity's dimension. At extent 190 it is 1.9e-10 for a centroid
// and 1e-12 * 190^4 = 1.3e-3 for a moment, so an I12 of 5.6e-9 becomes 0 and one of 1e-2 stays. In
// the modulo case the axis turns by 1e-9 / (4 - 1) radians, which is 1.9e-8 degrees; in the last
// case -45 - 90 = -135 becomes 45.
const RowCase kCases[] = {
    {"AreaRelative", {99, 0, 0, 1, 1, 0}, kSquare, "A", 99, 100, -0.01},
    {"ExactZeroGivesNoError", kOblong, kSquare, "c1", 1, 0, kNan},
    {"PlasticModulus", kOblong, kSquare, "Z2", 8, 1000, -0.992},
    // I11 100, I22 100, I12 50 -> I1 150, I2 50, alpha -45.
    {"PrincipalFromTheMoments", {1, 0, 0, 100, 100, 50}, kSquare, "I1", 150, 10000, -0.985},
    {"SmallerPrincipal", {1, 0, 0, 100, 100, 50}, kSquare, "I2", 50, 10000, -0.995},
    {"AlphaOfEqualPrincipalsIsNotGiven", kSquare, kSquare, "alpha", kNan, kNan, kNan},
    {"AlphaFromTheMoments", {1, 0, 0, 100, 100, 50}, std::nullopt, "alpha", -45, kNan, kNan},
    {"NoExactShape", kOblong, std::nullopt, "I11", 90, kNan, kNan},
    // The pipe at its initial texts (extent 190): 1e-12 of extent^k is noise, and its errors go.
    {"CentroidNoise", kPipe, kRing, "c1", 0, 0, kNan},
    {"MomentNoise", kPipe, kRing, "I12", 0, 0, kNan},
    {"AreaNoise", {1e-20, 0, 0, 0, 0, 0}, kRing, "A", 0, 5969.026042, -1},
    {"PlasticNoise", {1, 0, 0, 0, 0, 0, 1e-10, 0}, kRing, "Z1", 0, 361333.3333, -1},
    {"RealSmallValuesStay", {5969, 1e-7, 0, 27e6, 27e6, 1e-2, 1e-4}, kRing, "c1", 1e-7, 0, kNan},
    {"RealSmallMomentsStay", {5969, 1e-7, 0, 27e6, 27e6, 1e-2, 1e-4}, kRing, "I12", 1e-2, 0, kNan},
    {"RealSmallPlasticStays",
     {5969, 1e-7, 0, 27e6, 27e6, 1e-2, 1e-4},
     kRing,
     "Z1",
     1e-4,
     361333.3333,
     -1},
    // I12^2 just over I11 I22 (extent 5.3): I2 would be -0.001, above the noise.
    {"PrincipalNeverNegative",
     {1e6, 0, 0, 3e6, 4e6, 1e-3 + std::sqrt(12e12)},
     std::nullopt,
     "I2",
     0,
     kNan,
     kNan},
    // I11 < I22: the fibers' tiny I12 turns the axis to -90 + 2e-8, the exact one is at 90.
    {"AlphaIsComparedModulo180",
     {1, 0, 0, 1, 4, 1e-9},
     {{1, 0, 0, 1, 4, 0}},
     "alpha",
     -90,
     90,
     1.9098593171e-08},
    {"AlphaDifferenceInDegrees",
     {1, 0, 0, 100, 100, 50},
     {{1, 0, 0, 1, 4, 0}},
     "alpha",
     -45,
     90,
     45},
};

class CheckRowsTest : public ::testing::TestWithParam<RowCase> {};

// NaN is tested apart because it equals nothing, itself included. For other wants the tolerance is
// relative, for example 1e-4 at 100.
void ExpectSame(double got, double want, const char* what) {
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << what << " " << got;
  } else {
    // 0 is 0: rounding noise is no data.
    EXPECT_NEAR(got, want, want == 0 ? 0 : 1e-6 * std::max(1.0, std::fabs(want))) << what;
  }
}

TEST_P(CheckRowsTest, Row) {
  const RowCase& c = GetParam();
  SectionCheck check;
  check.fibers = c.fibers;
  check.exact = c.exact;
  const std::vector<CheckRow> rows = CheckRows(check);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCheckRowCount));
  const CheckRow* row = nullptr;
  // The row is found by name, so these cases do not depend on the table's order. The pointer leads
  // into rows, which must outlive it.
  for (const CheckRow& r : rows) {
    if (std::string(r.name.name) == c.row) row = &r;
  }
  ASSERT_NE(row, nullptr);
  ExpectSame(row->fibers, c.want_fibers, "fibers");
  ExpectSame(row->exact, c.want_exact, "exact");
  ExpectSame(row->error, c.want_error, "error");
}

// gtest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CheckRowsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckRows, EveryPropertyInTheTablesOrder) {
  SectionCheck check;
  check.fibers = kOblong;
  std::vector<std::string> names, labels;
  for (const CheckRow& row : CheckRows(check)) {
    names.push_back(row.name.name);
    labels.push_back(row.name.label);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "c1", "c2", "I11", "I22", "I12", "I1", "I2",
                                             "alpha", "Z1", "Z2"}));
  EXPECT_EQ(labels[8], "α°");
}

// Axes 180 degrees apart are the same, so the difference is brought into the range above -90 up to
// 90: 89 - -89 = 178 becomes -2, while 45 - -45 = 90 stays 90.
TEST(CheckRows, AngleDifferenceModulo180) {
  const struct {
    double fibers, exact, want;
  } cases[] = {{-90, 90, 0},       {90, -90, 0}, {-89, 90, 1},  {89, -89, -2},
               {-53.5, -53, -0.5}, {0, 0, 0},    {45, -45, 90}, {10, kNan, kNan}};
  for (const auto& c : cases) {
    const double got = AngleDifference(c.fibers, c.exact);
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(got)) << c.fibers;
    } else {
      EXPECT_EQ(got, c.want) << c.fibers << " " << c.exact;
      // -0 compares equal to 0, so only the sign bit can tell them apart.
      if (c.want == 0) EXPECT_FALSE(std::signbit(got)) << "no -0";
    }
  }
}

// An angle's error cell says degrees; the others a percentage.
TEST(CheckRows, ErrorCells) {
  SectionCheck check;
  // Only I12 differs, 50 against 51: -1/51 is -1.961 %. I1 is 150 against 151, -0.662 %, and I2 50
  // against 49, +2.041 %. Both axes are at -45, so the angle's error is 0. The centroids' exact
  // value is 0, which allows no percentage.
  check.fibers = SectionProperties{1, 0, 0, 100, 100, 50};
  check.exact = SectionProperties{1, 0, 0, 100, 100, 51};
  std::vector<std::string> cells;
  for (const CheckRow& row : CheckRows(check)) cells.push_back(ReportError(row));
  EXPECT_EQ(cells,
            (std::vector<std::string>{"+0.000 %", "-", "-", "+0.000 %", "+0.000 %", "-1.961 %",
                                      "-0.662 %", "+2.041 %", "+0.000 deg", "-", "-"}));
  // The sign is kept even when the digits round to zero.
  EXPECT_EQ(ReportDegrees(-0.0004), "-0.000 deg");
  EXPECT_EQ(ReportDegrees(1.5), "+1.500 deg");
  EXPECT_EQ(ReportDegrees(kNan), "-");
}

TEST(CheckRows, NoneWithoutTheFibersProperties) {
  // Nothing but the end is set, as for a print cancelled before there were properties: the table
  // is then empty, not filled with zeros.
  SectionCheck check;
  check.end = PrintEnd::kCancelled;
  EXPECT_TRUE(CheckRows(check).empty());
}

}  // namespace
}  // namespace kestrova
