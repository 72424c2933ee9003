// The base point's label covers no mark: on the pages whose fibers stand on
// the base point or pass by it (I-section, plate, row, point) it moves to
// the nearest free place; where it was free (pipe) it stays.

#include "core/label_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kestrova {
namespace {

struct LabelCase {
  const char* name;
  std::vector<FiberPoint> fibers;
  bool stays;  // at its first place, (bx + 7, by + 16)
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

std::vector<FiberPoint> Line(int n, double area, double x0, double y0, double dx, double dy) {
  std::vector<FiberPoint> fibers;
  for (int i = 0; i < n; ++i) fibers.push_back({area, x0 + i * dx, y0 + i * dy});
  return fibers;
}

std::vector<FiberPoint> ISection() {
  std::vector<FiberPoint> fibers = Line(10, 300, -135, 155, 30, 0);
  for (const FiberPoint& f : Line(10, 300, -135, -155, 30, 0)) fibers.push_back(f);
  for (const FiberPoint& f : Line(10, 300, 0, 135, 0, -30)) fibers.push_back(f);
  return fibers;
}

std::vector<FiberPoint> Ring() {
  std::vector<FiberPoint> fibers;
  for (int i = 0; i < 20; ++i) {
    const double a = (i + 0.5) * 2 * 3.141592653589793 / 20;
    fibers.push_back({298.45, 95 * std::cos(a), 95 * std::sin(a)});
  }
  return fibers;
}

const LabelCase kCases[] = {
    {"PointsOneDotFillsThePicture", {{20, 0, 0}}, false},
    {"PlateAlongAxis1", Line(10, 200, -90, 0, 20, 0), false},
    {"RowAlongAxis1", Line(10, 314.2, -90, 0, 20, 0), false},
    {"ISectionsWebOnAxis2", ISection(), false},
    {"PipesRingLeavesItFree", Ring(), true},
};

class BaseLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(BaseLabel, CoversNoMark) {
  const LabelCase& c = GetParam();
  const int width = 472, height = 400;
  const SectionPicture p = DrawSectionPicture(c.fibers, "rebar-001", 0, 0, width, height);
  const PictureMark* label = nullptr;
  double bx = 0, by = 0;
  for (const PictureMark& m : p.marks) {
    if (m.kind == PictureMarkKind::kText && m.text == "base point") label = &m;
    if (m.kind == PictureMarkKind::kCross && m.rgb == 0x000000) bx = m.x1, by = m.y1;
  }
  ASSERT_NE(label, nullptr);
  // The text's box: 6.5 pixels a letter, 11 above the baseline, 3 below.
  const double x0 = label->x1, x1 = label->x1 + 6.5 * 10, y0 = label->y1 - 11, y1 = label->y1 + 3;
  EXPECT_GE(x0, 0);
  EXPECT_LE(x1, width);
  EXPECT_GE(y0, 0);
  EXPECT_LE(y1, height);
  for (const PictureMark& m : p.marks) {
    if (m.kind != PictureMarkKind::kDot) continue;
    const double nx = std::clamp(m.x1, x0, x1), ny = std::clamp(m.y1, y0, y1);
    EXPECT_GT(std::hypot(nx - m.x1, ny - m.y1), m.r) << "a dot at " << m.x1 << ", " << m.y1;
  }
  // Nor across an axis through the base point.
  EXPECT_TRUE(x0 > bx || x1 < bx) << x0 << " .. " << x1;
  EXPECT_TRUE(y0 > by || y1 < by) << y0 << " .. " << y1;
  if (c.stays) {
    EXPECT_EQ(label->x1, bx + 7);
    EXPECT_EQ(label->y1, by + 16);
  } else {
    // Near: within half the picture (the point's dot fills all but the margins).
    EXPECT_LT(std::hypot(std::max({x0 - bx, bx - x1, 0.0}), std::max({y0 - by, by - y1, 0.0})),
              width / 2.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, BaseLabel, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeLabelPlace, NowhereFreeIsNothing) {
  const std::vector<PictureMark> marks = {{PictureMarkKind::kDot, 50, 50, 0, 0, 200, 0x0000FF, {}}};
  EXPECT_FALSE(FreeLabelPlace(marks, marks.size(), 100, 100, "base point", 50, 50, {57, 66}));
}

}  // namespace
}  // namespace kestrova
