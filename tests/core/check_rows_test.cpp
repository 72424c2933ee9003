// The one table of check rows the report, the windows and the JSON are made
// from: each row's fibers' value, exact value and error.

#include "core/check_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {
namespace {

const double kNan = std::nan("");

struct RowCase {
  const char* name;
  SectionProperties fibers;
  std::optional<SectionProperties> exact;
  const char* row;
  double want_fibers, want_exact, want_error;  // NaN: NaN wanted
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

const SectionProperties kSquare{100, 0, 0, 10000, 10000, 0, 1000, 1000};
const SectionProperties kOblong{100, 1, 2, 90, 10, 0, 7, 8};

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
};

class CheckRowsTest : public ::testing::TestWithParam<RowCase> {};

void ExpectSame(double got, double want, const char* what) {
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << what << " " << got;
  } else {
    EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::fabs(want))) << what;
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
  for (const CheckRow& r : rows) {
    if (std::string(r.name.name) == c.row) row = &r;
  }
  ASSERT_NE(row, nullptr);
  ExpectSame(row->fibers, c.want_fibers, "fibers");
  ExpectSame(row->exact, c.want_exact, "exact");
  ExpectSame(row->error, c.want_error, "error");
}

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

TEST(CheckRows, NoneWithoutTheFibersProperties) {
  SectionCheck check;
  check.end = PrintEnd::kCancelled;
  EXPECT_TRUE(CheckRows(check).empty());
}

}  // namespace
}  // namespace kestrova
