/*
 * Finds room for a text label among the marks of a picture. FreeLabelPlace first fills a coarse
 * grid of taken cells from the raster and the marks, then tests the label's box against it: the
 * caller's first choice, and after that each place on a regular grid, keeping the nearest free
 * one. The grid has to be complete before the first test, as a mark added later would not be seen.
 */
#include "core/label_place.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr double kCell = 3;
constexpr double kLetter = 6.5, kAbove = 11, kBelow = 3;

class Occupancy {
 public:
  Occupancy(int width, int height)
      : columns_(std::max(1, static_cast<int>(std::ceil(width / kCell)))),
        rows_(std::max(1, static_cast<int>(std::ceil(height / kCell)))),
        taken_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

  void TakeRect(double x0, double y0, double x1, double y1) {
    const int c0 = Column(x0), c1 = Column(x1), r0 = Row(y0), r1 = Row(y1);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) taken_[Index(c, r)] = 1;
    }
  }
  // Tests each cell of the disc's bounding box by its nearest point, so the box's corners can stay
  // free. For centre 15, 15 and radius 8 the cell from 6 to 9 on both axes has its nearest point
  // at 9, 9, about 8.49 away, and is not taken.
  void TakeDisc(double x, double y, double radius) {
    const int c0 = Column(x - radius), c1 = Column(x + radius);
    const int r0 = Row(y - radius), r1 = Row(y + radius);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        // The cell's nearest point to the centre.
        const double nx = std::clamp(x, c * kCell, (c + 1) * kCell);
        const double ny = std::clamp(y, r * kCell, (r + 1) * kCell);
        if (std::hypot(nx - x, ny - y) <= radius) taken_[Index(c, r)] = 1;
      }
    }
  }
  void TakeSegment(double x0, double y0, double x1, double y1) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Points lie at most half a cell apart, so a length of 10 gives 7 steps. The minimum of 1
    // keeps the division by steps valid for a segment of no length.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2))));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      TakeRect(x0 + t * (x1 - x0), y0 + t * (y1 - y0), x0 + t * (x1 - x0), y0 + t * (y1 - y0));
    }
  }
  bool Free(double x0, double y0, double x1, double y1) const {
    const int c0 = Column(x0), c1 = Column(x1), r0 = Row(y0), r1 = Row(y1);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        if (taken_[Index(c, r)]) return false;
      }
    }
    return true;
  }

 private:
  int Column(double x) const {
    // Places outside the picture count as the nearest edge cell, which keeps the index in range.
    return std::clamp(static_cast<int>(std::floor(x / kCell)), 0, columns_ - 1);
  }
  int Row(double y) const {
    return std::clamp(static_cast<int>(std::floor(y / kCell)), 0, rows_ - 1);
  }
  std::size_t Index(int c, int r) const {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(c);
  }

  int columns_, rows_;
  std::vector<unsigned char> taken_;
};

// Counts bytes, so a UTF-8 letter of several bytes is given more width.
double TextWidth(std::string_view text) { return kLetter * static_cast<double>(text.size()); }

}  // namespace

std::optional<LabelPlace> FreeLabelPlace(const std::vector<PictureMark>& marks, std::size_t own,
                                         int width, int height, std::string_view text,
                                         double near_x, double near_y, LabelPlace first,
                                         const PictureRaster* raster) {
  Occupancy occupancy(width, height);
  if (raster != nullptr && !raster->coverage.empty() && raster->width > 0) {
    // One scale serves both axes, so the raster must have the picture's proportions.
    const double pixel = static_cast<double>(width) / raster->width;
    for (int y = 0; y < raster->height; ++y) {
      for (int x = 0; x < raster->width; ++x) {
        if (raster->coverage[static_cast<std::size_t>(y) * raster->width + x] != 0) {
          occupancy.TakeRect(x * pixel, y * pixel, (x + 1) * pixel, (y + 1) * pixel);
        }
      }
    }
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const PictureMark& m = marks[i];
    if (i == own || !std::isfinite(m.x1) || !std::isfinite(m.y1)) continue;
    switch (m.kind) {
      case PictureMarkKind::kDot:
      // A ring is taken as a full disc, its inside included, so no label is put within it.
      case PictureMarkKind::kRing:
        occupancy.TakeDisc(m.x1, m.y1, m.r + 1);
        break;
      case PictureMarkKind::kCross:
        occupancy.TakeRect(m.x1 - m.r, m.y1 - m.r, m.x1 + m.r, m.y1 + m.r);
        break;
      case PictureMarkKind::kLine:
      case PictureMarkKind::kArrow:
        if (std::isfinite(m.x2) && std::isfinite(m.y2))
          occupancy.TakeSegment(m.x1, m.y1, m.x2, m.y2);
        break;
      case PictureMarkKind::kText:
        occupancy.TakeRect(m.x1, m.y1 - kAbove, m.x1 + TextWidth(m.text), m.y1 + kBelow);
        break;
    }
  }
  const double w = TextWidth(text);
  // The bounds need their own test, because Free moves outside coordinates to the edge cells and
  // could find them free.
  const auto inside = [&](double x, double y) {
    return x >= 0 && x + w <= width && y - kAbove >= 0 && y + kBelow <= height;
  };
  if (inside(first.x, first.y) &&
      occupancy.Free(first.x, first.y - kAbove, first.x + w, first.y + kBelow)) {
    return first;
  }
  // Else the place on a grid of cells whose box comes nearest the point.
  std::optional<LabelPlace> best;
  double best_distance = INFINITY;
  // The baseline starts at kAbove so that the first row's box touches the picture's top. A text
  // wider than the picture never enters the inner loop, and the result stays empty.
  for (double y = kAbove; y + kBelow <= height; y += kCell) {
    for (double x = 0; x + w <= width; x += kCell) {
      // The distance runs from the point to the label's box and is 0 on an axis where the box
      // spans the point. With the point at 50, 50 and a width of 26, the place 48, 62 scores 1 +
      // 0.5 = 1.5 and 51, 62 scores about 1.41, so the second wins.
      const double dx = std::max({x - near_x, near_x - (x + w), 0.0});
      const double dy = std::max({(y - kAbove) - near_y, near_y - (y + kBelow), 0.0});
      // Right of and below the point first, as the label has always stood.
      const double distance = std::hypot(dx, dy) + (x < near_x ? 0.5 : 0) + (y < near_y ? 0.25 : 0);
      // Equal distances keep the earlier place, the higher one and then the one further left. This
      // cheap test comes first to spare the scan of cells in Free.
      if (distance >= best_distance) continue;
      if (!occupancy.Free(x, y - kAbove, x + w, y + kBelow)) continue;
      best_distance = distance;
      best = LabelPlace{x, y};
    }
  }
  return best;
}

}  // namespace kestrova
