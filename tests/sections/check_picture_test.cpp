// The exact shape drawn beneath the fibers on every page: the outline's
// extent, read back through the picture's scale, is the exact shape's own
// (taken here from the pieces, bar by bar); a shape that is not real draws
// nothing and says why in one line; outlines come before every mark.

#include "core/check_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>

#include "core/composite_file.h"
#include "core/composite_picture.h"
#include "sections/page_table.h"
#include "tests/support/page_print.h"

namespace kestrova {
namespace {

struct Extent {
  double lo1 = std::numeric_limits<double>::infinity(), hi1 = -lo1, lo2 = lo1, hi2 = -lo1;
  void Take(double c1, double c2, double r) {
    lo1 = std::min(lo1, c1 - r);
    hi1 = std::max(hi1, c1 + r);
    lo2 = std::min(lo2, c2 - r);
    hi2 = std::max(hi2, c2 + r);
  }
};

// The pieces' extent from their own fields, not from the picture's figures.
Extent PiecesExtent(const std::vector<ShapePiece>& pieces) {
  Extent e;
  for (const ShapePiece& p : pieces) {
    switch (p.kind) {
      case ShapePiece::Kind::kRectangle: {
        const double h1 = std::fabs(p.width / 2 * p.cos) + std::fabs(p.height / 2 * p.sin);
        const double h2 = std::fabs(p.width / 2 * p.sin) + std::fabs(p.height / 2 * p.cos);
        e.Take(p.c1 - h1, p.c2 - h2, 0);
        e.Take(p.c1 + h1, p.c2 + h2, 0);
        break;
      }
      case ShapePiece::Kind::kDisc:
        if (!p.hole) e.Take(p.c1, p.c2, p.radius);
        break;
      case ShapePiece::Kind::kBarRow:
        for (std::int64_t i = 0; i < p.count; ++i) {
          const double s =
              (static_cast<double>(i) - (static_cast<double>(p.count) - 1) / 2) * p.spacing;
          e.Take(p.c1 + s * p.cos, p.c2 + s * p.sin, p.radius);
        }
        break;
      case ShapePiece::Kind::kBarRing:
        for (std::int64_t i = 0; i < p.count; ++i) {
          const double a =
              2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(p.count);
          e.Take(p.c1 + p.ring_radius * std::cos(a), p.c2 + p.ring_radius * std::sin(a), p.radius);
        }
        break;
    }
  }
  return e;
}

// The outline's extent in pixels.
Extent OutlineExtent(const PictureOutline& outline) {
  Extent e;
  for (const auto& c : outline.rects) {
    for (int k = 0; k < 4; ++k) e.Take(c[2 * k], c[2 * k + 1], 0);
  }
  for (const auto& r : outline.rounds) e.Take(r[0], r[1], r[2]);
  return e;
}

struct ShapeCase {
  const char* what;
  const char* page;
  std::map<std::string, std::string> fields;
  std::size_t rects, rounds;  // in the outline
};

class CheckPictureShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CheckPictureShape, OutlineExtentIsTheExactShapes) {
  const ShapeCase& c = GetParam();
  const testing::PagePrint print = testing::CheckPage(c.page, c.fields);
  const SectionCheck& check = print.check;
  ASSERT_FALSE(check.shape.empty()) << c.what;
  const PictureShapes shapes = CheckPictureShapes(check);
  EXPECT_EQ(shapes.note, "");
  // A fiber far off keeps the picture from fitting the shape alone.
  const std::vector<FiberPoint> fibers = {{1, check.base1 + 1000, check.base2 + 700}};
  const SectionPicture picture =
      DrawSectionPicture(fibers, "rebar-001", check.base1, check.base2, 480, 400, {}, {}, shapes);
  ASSERT_EQ(picture.outlines.size(), 1u) << c.what;
  EXPECT_EQ(picture.outlines[0].rects.size(), c.rects) << c.what;
  EXPECT_EQ(picture.outlines[0].rounds.size(), c.rounds) << c.what;
  const Extent px = OutlineExtent(picture.outlines[0]);
  const Extent exact = PiecesExtent(check.shape);
  // Pixels back to lengths: x = x0 + c1 s, y = y0 - c2 s, with the base
  // point's pixel as the origin (the axes' crossing).
  const double s = picture.scale, x0 = picture.marks[1].x1 - check.base1 * s,
               y0 = picture.marks[0].y1 + check.base2 * s;
  const double tolerance = 1e-9 * (exact.hi1 - exact.lo1 + exact.hi2 - exact.lo2);
  EXPECT_NEAR((px.lo1 - x0) / s, exact.lo1, tolerance) << c.what;
  EXPECT_NEAR((px.hi1 - x0) / s, exact.hi1, tolerance) << c.what;
  EXPECT_NEAR((y0 - px.hi2) / s, exact.lo2, tolerance) << c.what;
  EXPECT_NEAR((y0 - px.lo2) / s, exact.hi2, tolerance) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, CheckPictureShape,
    ::testing::Values(ShapeCase{"pipe: the disc less its bore, one annulus", "pipe", {}, 0, 1},
                      ShapeCase{"pipe off the origin", "pipe", {{"c1", "40"}, {"c2", "-25"}}, 0, 1},
                      ShapeCase{"box: its four walls", "box", {}, 4, 0},
                      ShapeCase{"i-section: two flanges and the web", "i-section", {}, 3, 0},
                      ShapeCase{"plate as written", "plate", {}, 1, 0},
                      ShapeCase{"plate turned by 37 degrees", "plate", {{"theta", "37"}}, 1, 0},
                      ShapeCase{"circle: each bar's true circle", "circle", {}, 0, 20},
                      ShapeCase{"circle: 7 bars, no bar on axis 2", "circle", {{"n", "7"}}, 0, 7},
                      ShapeCase{"row: each bar's true circle", "row", {}, 0, 10},
                      ShapeCase{"point: its one bar", "point", {}, 0, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct MissingCase {
  const char* page;
  std::map<std::string, std::string> fields;
  std::string note;
};

// Nothing is drawn of a shape that is not real, and one line says why.
TEST(CheckPicture, AShapeNotRealIsNotDrawnAndTheLineSaysWhy) {
  const MissingCase cases[] = {
      {"pipe", {{"t", "-1"}}, "exact shape not drawn: no-shape"},
      {"box", {{"a", "30"}, {"b", "30"}, {"t", "20"}}, "exact shape not drawn: walls-overlap"},
      {"pipe", {{"t", "150"}}, "exact shape not drawn: no-bore"},
      {"i-section", {{"h", "-10"}}, "exact shape not drawn: flanges-cross"},
      {"row", {{"A", "-1"}}, "exact shape not drawn: no-shape"},
      {"pipe", {{"n", "0"}}, "exact shape not drawn: the Print did not complete"},
  };
  for (const MissingCase& c : cases) {
    const testing::PagePrint print = testing::CheckPage(c.page, c.fields);
    const PictureShapes shapes = CheckPictureShapes(print.check);
    EXPECT_EQ(shapes.note, c.note) << c.page;
    const SectionPicture picture =
        DrawSectionPicture({{1, 0, 0}}, "rebar-001", 0, 0, 480, 400, {}, {}, shapes);
    EXPECT_TRUE(picture.outlines.empty()) << c.page;
    const auto line = std::find_if(picture.marks.begin(), picture.marks.end(),
                                   [&](const PictureMark& m) { return m.text == c.note; });
    EXPECT_NE(line, picture.marks.end()) << c.page;
  }
}

// In the SVG the outline comes before every mark: the dots are drawn over it.
TEST(CheckPicture, SvgDrawsTheOutlineFirst) {
  const testing::PagePrint print = testing::CheckPage("i-section");
  const SectionPicture picture =
      DrawSectionPicture({{100, 0, 95}, {100, 20, 95}}, "rebar-001", 0, 0, 480, 400, {}, {},
                         CheckPictureShapes(print.check));
  const std::string svg = SectionPictureSvg(picture);
  const std::size_t outline = svg.find("fill=\"#5A7896\" fill-opacity=\"0.16\"");
  ASSERT_NE(outline, std::string::npos);
  EXPECT_LT(outline, svg.find("<circle"));
  EXPECT_LT(outline, svg.find("<text"));
}

struct SharedCase {
  const char* what;
  const char* file;
  std::vector<std::pair<std::size_t, std::size_t>> shared;  // the parts hatched
  std::string note;
  bool warned;  // parts-overlap (on the extents where a part has no shape)
};

// A composite: each part's outline in its colour, shared area hatched
// exactly where parts-overlap says the shapes share it.
TEST(CompositePicture, OutlinesInThePartsColoursAndSharedAreaHatched) {
  const SharedCase cases[] = {
      {"bars in the box's hollow", "box a=300 b=300 t=20\ncircle D=200 n=8\n", {}, "", false},
      {"bars across the wall", "box a=300 b=300 t=20\ncircle D=280 n=8\n", {{0, 1}}, "", true},
      {"a pipe across the wall, round the bars",
       "box a=300 b=300 t=20\ncircle D=200 n=8\npipe D=280 t=20\n",
       {{0, 2}},
       "",
       true},
      {"parts without a shape",
       "box a=30 b=30 t=20\npoint\npipe t=-1\n",
       {},
       "part 1 (box): exact shape not drawn: walls-overlap, 1 more part not drawn",
       true},
  };
  for (const SharedCase& c : cases) {
    const Composite composite = ReadCompositeFile(c.file, Pages(), ".");
    StringListingSink sink;
    CompositePrintOptions options;
    options.keep_fibers = true;
    options.check = true;
    const CompositePrint print = RunCompositePrint(composite, sink, options);
    const CompositePictureInput input = CompositePictureOf(composite, print);
    EXPECT_EQ(input.shapes.note, c.note) << c.what;
    const SectionPicture picture = DrawCompositePicture(input, 480, 480);
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < print.parts.size(); ++i) {
      if (print.parts[i].shape.empty()) continue;
      ASSERT_LT(drawn, picture.outlines.size()) << c.what;
      EXPECT_EQ(picture.outlines[drawn++].rgb, PartColor(i)) << c.what;
    }
    EXPECT_EQ(drawn, picture.outlines.size()) << c.what;
    EXPECT_EQ(input.shapes.shared, c.shared) << c.what;
    EXPECT_EQ(picture.hatching.empty(), c.shared.empty()) << c.what;
    bool warned = false;
    for (const CompositeWarning& w : print.warnings) warned = warned || w.code == "parts-overlap";
    EXPECT_EQ(warned, c.warned) << c.what;
  }
}

}  // namespace
}  // namespace kestrova
