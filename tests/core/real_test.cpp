/*
 * Pins down the arithmetic behind a Print's numbers: Real computes in the extended range,
 * StoreDouble narrows a result to double and Round turns it into a 64-bit Pixel. Results that do
 * not fit raise an error at the step where they stop fitting, except that PixelOffset saturates
 * and underflow passes quietly.
 */
#include "core/real.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/print_error_matchers.h"

namespace kestrova {
namespace {

TEST(Real, DivisionErrors) {
  EXPECT_PRINT_ERROR(Real(1) / 0, "Floating point division by zero");
  EXPECT_PRINT_ERROR(Real(-3) / 0, "Floating point division by zero");
  EXPECT_PRINT_ERROR(Real(0) / 0, "Invalid floating point operation");
  EXPECT_PRINT_ERROR(Real(-0.0) / Real(-0.0), "Invalid floating point operation");
  EXPECT_EQ((Real(1) / 4).value(), 0.25L);
}

TEST(Real, ExtendedIntermediatesOverflowOnlyWhenStored) {
  const Real big = Real(1e300) * 1e300;  // beyond double, fine in extended
  // 1e600 is too large for a double (limit about 1.8e308) but not for extended, so the error comes
  // from the store, not the product; dividing first brings the value back into range.
  EXPECT_PRINT_ERROR(StoreDouble(big), "Floating point overflow");
  EXPECT_EQ(StoreDouble(big / 1e300), 1e300);
  EXPECT_PRINT_ERROR(StoreDouble(Real(std::numeric_limits<double>::max()) * 2),
                     "Floating point overflow");
  const Real huge = Real(1e4000L);
  EXPECT_PRINT_ERROR(huge * huge, "Floating point overflow");
  EXPECT_PRINT_ERROR(Real(1e4932L) + Real(1e4932L), "Floating point overflow");
}

TEST(Real, UnderflowIsQuiet) {
  EXPECT_EQ(StoreDouble(Real(1e-300) * 1e-300), 0.0);
  EXPECT_GT(StoreDouble(Real(1e-300) * 1e-10), 0.0);  // a denormal
}

TEST(Real, SineAndCosineGiveZeroFromTwoToThe63) {
  EXPECT_EQ(Sin(Real(0)).value(), 0);
  EXPECT_EQ(Cos(Real(0)).value(), 1);
  EXPECT_EQ(Sin(Real(9223372036854775808.0L)).value(), 0);
  EXPECT_EQ(Cos(Real(-9223372036854775808.0L)).value(), 0);
  EXPECT_EQ(Cos(Real(1e300)).value(), 0);
  EXPECT_NE(Cos(Real(9223372036854775000.0L)).value(), 0);  // just below: computed
}

// Halves go to the even neighbour: 124.5 gives 124 and 125.5 gives 126, so adding a half and
// truncating would fail here.
TEST(Real, RoundTiesToEven) {
  struct Case {
    long double value;
    Pixel pixel;
  } const cases[] = {
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {-0.5L, 0},
      {124.5L, 124},
      {125.5L, 126},
      {209.5L, 210},
      {210.5L, 210},
      {82.5L, 82},
      {167.5L, 168},
      {25.5L, 26},
      {102.5L, 102},
      {117.5L, 118},
      {0.49999999999999999L, 0},
      {-1e18L, -1000000000000000000LL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Round(Real(c.value)), c.pixel) << static_cast<double>(c.value);
}

TEST(Real, RoundBeyondInt64IsInvalid) {
  EXPECT_PRINT_ERROR(Round(Real(9223372036854775808.0L)), "Invalid floating point operation");
  EXPECT_PRINT_ERROR(Round(Real(-1e19L)), "Invalid floating point operation");
  // A 64-bit significand holds 2^63 - 1 exactly; a double would round it up to 2^63 and raise the
  // error.
  EXPECT_EQ(Round(Real(9223372036854775807.0L)), std::numeric_limits<Pixel>::max());
}

TEST(Real, PixelOffsetSaturates) {
  EXPECT_EQ(PixelOffset(10, 15), 25);
  EXPECT_EQ(PixelOffset(std::numeric_limits<Pixel>::max() - 3, 15),
            std::numeric_limits<Pixel>::max());
  EXPECT_EQ(PixelOffset(std::numeric_limits<Pixel>::min() + 3, -15),
            std::numeric_limits<Pixel>::min());
}

}  // namespace
}  // namespace kestrova
