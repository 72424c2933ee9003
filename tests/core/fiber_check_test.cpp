// The fibers' plastic moduli in FiberCheck: kept up to kPlasticFibersKept
// fibers, whether the count was announced or not; past it, not given.

#include "core/fiber_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kestrova {
namespace {

// count fibers of area 1 at x2 = +-1 alternately, x1 = 0: Z1 = count.
SectionProperties Told(std::int64_t count, std::int64_t announced, bool plastic = true) {
  FiberCheck check(plastic);
  if (announced >= 0) check.OnExpect(announced);
  for (std::int64_t i = 0; i < count; ++i) {
    const bool up = i % 2 == 0;
    FiberTexts texts;
    texts.number = "1";
    texts.area = "1";
    texts.coordinate1 = "0";
    texts.coordinate2 = up ? "1" : "-1";
    check.OnFiber({static_cast<std::int32_t>(i + 1), 1, 0, up ? 1.0 : -1.0}, texts);
  }
  return check.Properties();
}

TEST(FiberCheck, PlasticModuliUpToTheLimit) {
  const std::int64_t limit = FiberCheck::kPlasticFibersKept;
  struct Row {
    const char* what;
    std::int64_t count, announced;
    bool given;
  };
  const Row rows[] = {
      {"a few, not announced", 6, -1, true},
      {"a few, announced", 6, 6, true},
      {"the limit, not announced", limit, -1, true},
      {"the limit, announced", limit, limit, true},
      {"one over, not announced", limit + 1, -1, false},
      {"announced over the limit", 6, limit + 1, false},
  };
  for (const Row& row : rows) {
    const SectionProperties p = Told(row.count, row.announced);
    EXPECT_EQ(p.A, static_cast<double>(row.count)) << row.what;
    if (row.given) {
      EXPECT_EQ(p.Z1, static_cast<double>(row.count)) << row.what;
      EXPECT_EQ(p.Z2, 0) << row.what;
    } else {
      EXPECT_TRUE(std::isnan(p.Z1) && std::isnan(p.Z2)) << row.what;
    }
  }
  EXPECT_TRUE(std::isnan(Told(6, 6, /*plastic=*/false).Z1));
}

}  // namespace
}  // namespace kestrova
