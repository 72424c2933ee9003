#include "core/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrova {
namespace {

TEST(AreaSums, FourFibersAboutTheirCentre) {
  AreaSums sums;
  for (const double x1 : {-10.0, 10.0}) {
    for (const double x2 : {-10.0, 10.0}) sums.Add(25, x1, x2);
  }
  const SectionProperties p = sums.Properties();
  EXPECT_EQ(p.A, 100);
  EXPECT_EQ(p.c1, 0);
  EXPECT_EQ(p.c2, 0);
  EXPECT_EQ(p.I11, 10000);
  EXPECT_EQ(p.I22, 10000);
  EXPECT_EQ(p.I12, 0);
}

// Summed about the origin, x^2 near 1e16 would leave no digits of a 1 mm spread.
TEST(AreaSums, ASectionFarFromTheOriginKeepsItsMoments) {
  AreaSums sums;
  sums.Add(1, 1e8 - 0.5, 2e8);
  sums.Add(1, 1e8 + 0.5, 2e8 + 1);
  const SectionProperties p = sums.Properties();
  EXPECT_EQ(p.c1, 1e8);
  EXPECT_EQ(p.c2, 2e8 + 0.5);
  EXPECT_EQ(p.I22, 0.5);
  EXPECT_EQ(p.I11, 0.5);
  EXPECT_EQ(p.I12, 0.5);
}

TEST(AreaSums, NoAreaLeavesNoCentroid) {
  AreaSums sums;
  sums.Add(0, 3, 4);
  EXPECT_EQ(sums.Properties().A, 0);
  EXPECT_TRUE(std::isnan(sums.Properties().c1));
  EXPECT_TRUE(std::isnan(AreaSums().Properties().I11));
}

struct PrincipalRow {
  double I11, I22, I12;
  double I1, I2, alpha;  // alpha NaN: no axis
};

TEST(PrincipalOf, ValuesAndAngle) {
  const double nan = std::nan("");
  const PrincipalRow rows[] = {
      {100, 100, 50, 150, 50, -45},  // the axis of I1 runs from axis 1 towards -axis 2
      {100, 100, -50, 150, 50, 45},
      {4, 1, 0, 4, 1, 0},
      {1, 4, 0, 4, 1, 90},   // (-90, 90]: never -90
      {7, 7, 0, 7, 7, nan},  // a ring: every axis is principal
      // a strip turned by 30 degrees: its stiff axis is at 30 - 90
      {0.25 * 12, 0.75 * 12, std::sqrt(3.0) / 4 * 12, 12, 0, -60},
  };
  for (const PrincipalRow& row : rows) {
    const PrincipalMoments p = PrincipalOf({1, 0, 0, row.I11, row.I22, row.I12});
    EXPECT_NEAR(p.I1, row.I1, 1e-12 * row.I1) << row.I11 << " " << row.I22 << " " << row.I12;
    EXPECT_NEAR(p.I2, row.I2, 1e-12 * row.I1);
    if (std::isnan(row.alpha)) {
      EXPECT_TRUE(std::isnan(p.alpha_degrees));
    } else {
      EXPECT_NEAR(p.alpha_degrees, row.alpha, 1e-9);
    }
  }
}

TEST(Combined, TwoBarsMoveToTheirCommonCentroid) {
  const SectionProperties left{2, -1, 0, 3, 5, 0};
  const SectionProperties right{2, 1, 2, 3, 5, 0};
  const SectionProperties both = Combined(left, right);
  EXPECT_EQ(both.A, 4);
  EXPECT_EQ(both.c1, 0);
  EXPECT_EQ(both.c2, 1);
  EXPECT_EQ(both.I11, 6 + 4);  // own parts and 2 * 1^2 each
  EXPECT_EQ(both.I22, 10 + 4);
  EXPECT_EQ(both.I12, 4);  // 2 * (-1)(-1) + 2 * (1)(1)
  EXPECT_EQ(Combined(SectionProperties{}, right).c2, 2);
}

TEST(RelativeError, NotGivenAgainstZero) {
  EXPECT_DOUBLE_EQ(RelativeError(99, 100), -0.01);
  EXPECT_DOUBLE_EQ(RelativeError(-99, -100), 0.01);
  EXPECT_TRUE(std::isnan(RelativeError(1, 0)));
}

}  // namespace
}  // namespace kestrova
