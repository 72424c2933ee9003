#include "core/section_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrova {
namespace {

TEST(RoundLength, OneTwoOrFiveTimesAPowerOfTen) {
  const std::pair<double, double> rows[] = {{37, 20},   {0.6, 0.5},     {100, 100},
                                            {99.9, 50}, {1.9e-3, 1e-3}, {0, 0}};
  for (const auto& [at_most, length] : rows) {
    EXPECT_DOUBLE_EQ(RoundLength(at_most), length) << at_most;
  }
}

int CountOf(const SectionPicture& picture, PictureMarkKind kind) {
  int count = 0;
  for (const PictureMark& m : picture.marks) count += m.kind == kind;
  return count;
}

// Two fibers 100 apart fill the room between the margins on one scale for
// both axes; dots are true size while they are large enough to see.
TEST(SectionPicture, OneScaleAndTrueSizeDots) {
  const std::vector<FiberPoint> fibers = {{std::numbers::pi * 4, -50, 0},
                                          {std::numbers::pi * 16, 50, 0}};
  const SectionPicture p = DrawSectionPicture(fibers, "rebar-001", 0, 0, 472, 400);
  // Extent: -52 to 54 along axis 1 (the dots' radii 2 and 4).
  EXPECT_DOUBLE_EQ(p.scale, (472 - 72) / 106.0);
  EXPECT_EQ(p.dot_factor, 1);
  std::vector<PictureMark> dots;
  for (const PictureMark& m : p.marks) {
    if (m.kind == PictureMarkKind::kDot) dots.push_back(m);
  }
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_NEAR(dots[0].r, 2 * p.scale, 1e-12);
  EXPECT_NEAR(dots[1].r, 4 * p.scale, 1e-12);
  EXPECT_NEAR(dots[1].x1 - dots[0].x1, 100 * p.scale, 1e-9);
  EXPECT_EQ(dots[0].y1, dots[1].y1);
  EXPECT_EQ(CountOf(p, PictureMarkKind::kRing), 2);  // fiber 1 and the base point
}

// Many small fibers: all dots grow by one factor, areas stay proportional.
TEST(SectionPicture, SmallDotsGrowTogether) {
  std::vector<FiberPoint> fibers;
  for (int i = 0; i < 1000; ++i) fibers.push_back({i % 2 ? 1e-6 : 4e-6, double(i), 0});
  const SectionPicture p = DrawSectionPicture(fibers, "rebar-001", 0, 0, 400, 300);
  EXPECT_GT(p.dot_factor, 1);
  double small = 0, large = 0;
  for (const PictureMark& m : p.marks) {
    if (m.kind != PictureMarkKind::kDot) continue;
    (m.r > 1 ? large : small) = m.r;
  }
  EXPECT_NEAR(large, 1.5, 1e-9);
  EXPECT_NEAR(large / small, 2, 1e-9);
}

TEST(SectionPicture, FibersWithoutAreaAreCrosses) {
  const SectionPicture p =
      DrawSectionPicture({{0, 1, 1}, {-2, 2, 2}, {3, 3, 3}}, "rebar-001", 0, 0, 300, 300);
  EXPECT_EQ(CountOf(p, PictureMarkKind::kDot), 1);
  EXPECT_EQ(CountOf(p, PictureMarkKind::kCross), 3);  // two fibers and the base point
}

TEST(SectionPicture, SvgHasTheSizeAndEveryDot) {
  const SectionPicture p = DrawSectionPicture({{1, 0, 0}, {1, 10, 0}}, "r<1>", 0, 0, 200, 100);
  const std::string svg = SectionPictureSvg(p);
  EXPECT_TRUE(
      svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" "
                      "height=\"100\""));
  EXPECT_NE(svg.find(">r&lt;1&gt;</text>"), std::string::npos);
  std::size_t dots = 0;
  for (std::size_t at = svg.find("fill=\"#0000FF\""); at != std::string::npos;
       at = svg.find("fill=\"#0000FF\"", at + 1)) {
    ++dots;
  }
  EXPECT_EQ(dots, 2u);
}

}  // namespace
}  // namespace kestrova
