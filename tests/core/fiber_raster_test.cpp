#include "core/fiber_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/picture_svg_stream.h"

namespace kestrova {
namespace {

// Fibers given as the listing would write them: six decimals.
struct Written {
  std::vector<FiberPoint> points;  // the texts parsed back, as the picture reads them
  std::vector<std::string> texts;  // area, x1, x2 of each, in turn

  void Add(double area, double x1, double x2) {
    for (double v : {area, x1, x2}) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.6f", v);
      texts.emplace_back(buffer);
    }
    const std::size_t i = texts.size() - 3;
    points.push_back({std::stod(texts[i]), std::stod(texts[i + 1]), std::stod(texts[i + 2])});
  }
  void Tell(FiberObserver& observer) const {
    for (std::size_t k = 0; k < points.size(); ++k) {
      const std::string number = std::to_string(k + 1), name = "rebar-" + number;
      FiberTexts t{number, name, texts[3 * k], texts[3 * k + 1], texts[3 * k + 2], "e", "m"};
      observer.OnFiber(Fiber{static_cast<std::int32_t>(k + 1), 0, 0, 0}, t);
    }
  }
};

Written Ring(int n, double radius, double area) {
  Written w;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * (i + 0.5) / n;
    w.Add(area, radius * std::cos(a), radius * std::sin(a));
  }
  return w;
}

// An I-section's shape: two flanges of strips and a web, two areas.
Written ISection(int per_part) {
  Written w;
  for (int i = 0; i < per_part; ++i) w.Add(0.02, -100 + 200.0 * (i + 0.5) / per_part, 145);
  for (int i = 0; i < per_part; ++i) w.Add(0.02, -100 + 200.0 * (i + 0.5) / per_part, -145);
  for (int i = 0; i < per_part; ++i) w.Add(0.05, 0, -135 + 270.0 * (i + 0.5) / per_part);
  return w;
}

// The first fibers near one corner, the rest spread a thousand times wider:
// the grid grows many times, towards both sides.
Written Spreading(int n) {
  Written w;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double reach = i < 9000 ? 0.1 : 100;
    w.Add(1e-4, reach * std::cos(40 * t) - 30, reach * std::sin(40 * t) + 20);
  }
  return w;
}

struct RasterCase {
  const char* what;
  std::function<Written()> fibers;
};

const RasterCase kSmall[] = {
    {"a ring of 20, dots at true size", [] { return Ring(20, 95, 600); }},
    {"a ring of 1000 grown by one factor", [] { return Ring(1000, 95, 1e-3); }},
    {"areas 0 and below are crosses",
     [] {
       Written w = Ring(30, 50, 10);
       w.Add(0, 0, 0);
       w.Add(-4, 10, 10);
       return w;
     }},
    {"exactly the count kept whole", [] { return Ring(FiberRaster::kExactFibers, 95, 1e-3); }},
};

// Few fibers: the picture is DrawSectionPicture's of every fiber, mark for mark.
TEST(FiberRaster, FewFibersGiveTheSamePictureAsEveryFiber) {
  for (const RasterCase& c : kSmall) {
    const Written w = c.fibers();
    FiberRaster raster;
    w.Tell(raster);
    ASSERT_TRUE(raster.exact()) << c.what;
    const SectionPicture kept = DrawSectionPicture(raster, 3, -2, 470, 400);
    const SectionPicture every = DrawSectionPicture(w.points, "rebar-1", 3, -2, 470, 400);
    EXPECT_EQ(SectionPictureSvg(kept), SectionPictureSvg(every)) << c.what;
    EXPECT_TRUE(kept.raster.coverage.empty()) << c.what;
  }
}

const RasterCase kLarge[] = {
    {"a pipe's 10^5 fibers on one circle", [] { return Ring(100000, 95, 1e-3); }},
    {"an I-section's 3 x 40000 strips of two areas", [] { return ISection(40000); }},
    {"fibers spreading far past the first ones", [] { return Spreading(60000); }},
    {"true-size dots that overlap", [] { return Ring(20000, 95, 30); }},
};

// The coverage a dot gives where a pixel's centre lies within it (half a
// pixel of antialiasing), the pixel of its centre at least.
std::vector<bool> Covered(const SectionPicture& every) {
  std::vector<bool> covered(static_cast<std::size_t>(every.width) * every.height, false);
  const auto take = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < every.width && y < every.height)
      covered[y * every.width + x] = true;
  };
  for (std::size_t i = every.fibers_begin; i < every.fibers_end; ++i) {
    const PictureMark& m = every.marks[i];
    take(int(std::floor(m.x1)), int(std::floor(m.y1)));
    for (int y = int(m.y1 - m.r - 1); y <= int(m.y1 + m.r + 1); ++y) {
      for (int x = int(m.x1 - m.r - 1); x <= int(m.x1 + m.r + 1); ++x) {
        if (std::hypot(x + 0.5 - m.x1, y + 0.5 - m.y1) < m.r + 0.5) take(x, y);
      }
    }
  }
  return covered;
}

// Whether every pixel set in `a` has one set in `b` within a pixel of it.
int StrayPixels(const std::vector<bool>& a, const std::vector<bool>& b, int width, int height) {
  int stray = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!a[y * width + x]) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < width && ny < height && b[ny * width + nx];
        }
      }
      stray += !near;
    }
  }
  return stray;
}

// Many fibers: the same frame and the same marks, fiber 1, fiber 2 and the
// extremes marked exactly, and the raster covering the pixels the dots of
// every fiber cover, to within a pixel, nowhere else.
TEST(FiberRaster, ManyFibersKeepTheFrameTheMarkedFibersAndTheCoveredPixels) {
  for (const RasterCase& c : kLarge) {
    const Written w = c.fibers();
    FiberRaster raster;
    w.Tell(raster);
    ASSERT_FALSE(raster.exact()) << c.what;
    EXPECT_LE(raster.occupied_cells(), w.points.size()) << c.what;
    const SectionPicture kept = DrawSectionPicture(raster, 0, 0, 470, 400);
    const SectionPicture every = DrawSectionPicture(w.points, "rebar-1", 0, 0, 470, 400);
    EXPECT_EQ(kept.scale, every.scale) << c.what;
    EXPECT_EQ(kept.dot_factor, every.dot_factor) << c.what;
    EXPECT_EQ(kept.mid1, every.mid1) << c.what;
    EXPECT_EQ(kept.mid2, every.mid2) << c.what;

    // The marks before the fibers' (axes) and after them (base point, ring,
    // arrow, scale bar) are the same; the base point's label may move.
    ASSERT_EQ(kept.fibers_begin, every.fibers_begin) << c.what;
    ASSERT_EQ(kept.marks.size() - kept.fibers_end, every.marks.size() - every.fibers_end);
    for (std::size_t i = 0; i < kept.fibers_begin; ++i) {
      EXPECT_EQ(kept.marks[i].x1, every.marks[i].x1) << c.what << " mark " << i;
    }
    for (std::size_t i = kept.fibers_end, j = every.fibers_end; i < kept.marks.size(); ++i, ++j) {
      if (kept.marks[i].text == "base point") continue;
      EXPECT_EQ(kept.marks[i].kind, every.marks[j].kind) << c.what;
      EXPECT_EQ(kept.marks[i].x1, every.marks[j].x1) << c.what << " mark " << i;
      EXPECT_EQ(kept.marks[i].y2, every.marks[j].y2) << c.what << " mark " << i;
      EXPECT_EQ(kept.marks[i].r, every.marks[j].r) << c.what << " mark " << i;
    }

    // Fiber 1 and fiber 2 first, as in every fiber's picture.
    const std::vector<FiberPoint> marked = raster.Marked();
    ASSERT_GE(marked.size(), 2u) << c.what;
    EXPECT_LE(marked.size(), 7u) << c.what;
    EXPECT_EQ(kept.marks[kept.fibers_begin].x1, every.marks[every.fibers_begin].x1) << c.what;
    EXPECT_EQ(kept.marks[kept.fibers_begin + 1].y1, every.marks[every.fibers_begin + 1].y1);

    ASSERT_EQ(kept.raster.width, 470) << c.what;
    ASSERT_EQ(kept.raster.height, 400) << c.what;
    std::vector<bool> drawn(kept.raster.coverage.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = kept.raster.coverage[i] > 0;
    const std::vector<bool> covered = Covered(every);
    EXPECT_EQ(StrayPixels(drawn, covered, 470, 400), 0) << c.what << ": drawn where no dot is";
    EXPECT_EQ(StrayPixels(covered, drawn, 470, 400), 0) << c.what << ": a dot left out";
  }
}

// A million fibers on a circle take the cells of a circle, not a million.
TEST(FiberRaster, CellsFollowTheShapeNotTheCount) {
  FiberRaster raster;
  Ring(1000000, 95, 1e-4).Tell(raster);
  EXPECT_LT(raster.occupied_cells(), 20000u);
  EXPECT_EQ(raster.fibers(), 1000000);
  EXPECT_EQ(raster.first_name(), "rebar-1");
}

// The device's pixel ratio: the raster at twice the size, the frame the same.
TEST(FiberRaster, RasterAtThePixelRatio) {
  FiberRaster raster;
  Ring(20000, 95, 1e-3).Tell(raster);
  const SectionPicture one = DrawSectionPicture(raster, 0, 0, 300, 200);
  const SectionPicture two = DrawSectionPicture(raster, 0, 0, 300, 200, 2);
  EXPECT_EQ(two.raster.width, 600);
  EXPECT_EQ(two.raster.height, 400);
  EXPECT_EQ(one.scale, two.scale);
  // The top of the ring: covered at both sizes.
  const int top_one = int(one.height / 2.0 - 95 * one.scale);
  EXPECT_GT(one.raster.coverage[top_one * 300 + 150], 0);
  EXPECT_GT(two.raster.coverage[(2 * top_one + 1) * 600 + 300], 0);
}

// The streamed SVG of a picture of every fiber is SectionPictureSvg's, and
// of a raster picture, every fiber's dot in the raster picture's frame.
TEST(PictureSvgStream, EveryFiberAsTheWholePictureWritesIt) {
  for (const Written& w : {Ring(20, 95, 600), Ring(30000, 95, 1e-3)}) {
    FiberRaster raster;
    w.Tell(raster);
    const SectionPicture picture = DrawSectionPicture(raster, 0, 0, 470, 400);
    std::string streamed;
    int blocks = 0;
    PictureSvgStream svg(picture, [&](std::string_view block) {
      streamed += block;
      ++blocks;
    });
    w.Tell(svg);
    svg.Finish();
    SectionPicture whole = picture;
    whole.marks.erase(whole.marks.begin() + std::ptrdiff_t(picture.fibers_begin),
                      whole.marks.begin() + std::ptrdiff_t(picture.fibers_end));
    std::vector<PictureMark> dots;
    for (const FiberPoint& p : w.points) dots.push_back(FiberMark(picture, p));
    whole.marks.insert(whole.marks.begin() + std::ptrdiff_t(picture.fibers_begin), dots.begin(),
                       dots.end());
    EXPECT_EQ(streamed, SectionPictureSvg(whole)) << w.points.size();
    if (raster.exact()) {
      EXPECT_EQ(streamed, SectionPictureSvg(picture));
    } else {
      EXPECT_GT(blocks, 10);  // in blocks, not whole
    }
  }
}

}  // namespace
}  // namespace kestrova
