/*
 * Keeps a Print's fibers for drawing: each one while they are few, then a grid of cells holding
 * the largest area in each. OnFiber parses the texts, updates the first two fibers and the
 * extremes, and stores the point in the list or the grid. The first fiber past the limit moves the
 * list into the grid, which Grow widens as needed. Draw later paints the cells into a coverage
 * raster, in the frame of a picture laid out from the fibers Marked() returns.
 */
#include "core/fiber_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/listed_fiber.h"

namespace kestrova {
namespace {

constexpr std::int64_t kCells = FiberRaster::kGridCells;

double Parse(std::string_view text) {
  return ListedValue(text, std::numeric_limits<double>::quiet_NaN());
}

// Radius of the circle with this area; 0 for an area of 0, below 0 or NaN.
double TrueRadius(double area) { return area > 0 ? std::sqrt(area / std::numbers::pi) : 0; }

// Paints shapes into the raster's coverage bytes. Overlaps keep the greater value, so the
// unordered walk over the cells cannot change the image.
class Coverage {
 public:
  explicit Coverage(PictureRaster& raster) : raster_(raster) {}

  void Take(int x, int y, double amount) {
    // The negated test drops NaN along with amounts of 0 or below, such as Disc gives for pixels
    // beyond its edge.
    if (x < 0 || y < 0 || x >= raster_.width || y >= raster_.height || !(amount > 0)) return;
    std::uint8_t& pixel =
        raster_.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(raster_.width) +
                         static_cast<std::size_t>(x)];
    const auto value = static_cast<std::uint8_t>(std::lround(std::min(amount, 1.0) * 255));
    pixel = std::max(pixel, value);
  }

  // A disc, each pixel covered as far as its centre lies inside the edge
  // (within half a pixel of it, partly).
  void Disc(double cx, double cy, double r) {
    // For r = 2, a pixel centre 1.5 away is fully covered, one 2 away half (128 of 255), one 2.5
    // away not at all. The loops are cut to the raster, so a huge disc costs no more than its
    // visible part.
    const int x0 = static_cast<int>(std::floor(cx - r - 1)), x1 = static_cast<int>(cx + r + 1);
    const int y0 = static_cast<int>(std::floor(cy - r - 1)), y1 = static_cast<int>(cy + r + 1);
    for (int y = std::max(y0, 0); y <= std::min(y1, raster_.height - 1); ++y) {
      for (int x = std::max(x0, 0); x <= std::min(x1, raster_.width - 1); ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        Take(x, y, r + 0.5 - std::sqrt(dx * dx + dy * dy));
      }
    }
  }

  // A square of `side` centred at (cx, cy), each pixel covered by its share.
  void Square(double cx, double cy, double side) {
    // Share is width times height of the overlap: with side 1 and cx 2.25 the square spans 1.75 to
    // 2.75, giving column 1 a width of 0.25 and column 2 0.75.
    const double left = cx - side / 2, top = cy - side / 2;
    for (int y = static_cast<int>(std::floor(top)); y < top + side; ++y) {
      for (int x = static_cast<int>(std::floor(left)); x < left + side; ++x) {
        const double w = std::min<double>(x + 1, left + side) - std::max<double>(x, left);
        const double h = std::min<double>(y + 1, top + side) - std::max<double>(y, top);
        Take(x, y, w * h);
      }
    }
  }

  void Cross(double cx, double cy, double half) {
    // At least four steps a pixel, so the diagonals have no gaps: half 3 gives 12 steps each way,
    // 0.25 apart.
    const int steps = std::max(1, static_cast<int>(std::ceil(4 * half)));
    for (int i = -steps; i <= steps; ++i) {
      const double d = half * i / steps;
      Take(static_cast<int>(std::floor(cx + d)), static_cast<int>(std::floor(cy + d)), 1);
      Take(static_cast<int>(std::floor(cx + d)), static_cast<int>(std::floor(cy - d)), 1);
    }
  }

 private:
  PictureRaster& raster_;
};

}  // namespace

void FiberRaster::OnFiber(const Fiber&, const FiberTexts& texts) {
  // A Print writes runs of one area: its text is read once a run.
  if (fibers_ == 0 || texts.area != last_area_text_) {
    last_area_text_ = texts.area;
    last_area_ = Parse(texts.area);
    last_radius_ = TrueRadius(last_area_);
  }
  const FiberPoint point{last_area_, Parse(texts.coordinate1), Parse(texts.coordinate2),
                         kPictureFiberColor};
  const std::int64_t index = fibers_++;
  if (index == 0) {
    first_name_ = std::string(texts.name);
    Keep(first_, index, point);
  } else if (index == 1) {
    Keep(second_, index, point);
  }
  if (std::isfinite(point.x1) && std::isfinite(point.x2)) {
    const double r = last_radius_;
    // Read before the first call below, which fills extremes_[0]. The first finite fiber thus
    // takes all five places whatever the starting bounds; afterwards only a strictly greater reach
    // replaces one, so ties stay with the earlier fiber.
    const bool none = extremes_[0].index < 0;
    const auto extreme = [&](int which, double value, double& held, bool beyond) {
      if (!none && !beyond) return;
      Keep(extremes_[which], index, point);
      held = value;
    };
    extreme(0, point.x1 - r, low1_, point.x1 - r < low1_);
    extreme(1, point.x1 + r, high1_, point.x1 + r > high1_);
    extreme(2, point.x2 - r, low2_, point.x2 - r < low2_);
    extreme(3, point.x2 + r, high2_, point.x2 + r > high2_);
    extreme(4, r, largest_, r > largest_);
  }

  if (fibers_ <= kExactFibers) {
    all_.push_back(point);
    return;
  }
  // Runs once, at fiber 8193. The grid must be laid over the kept points before they are added,
  // and they are released only then.
  if (fibers_ == kExactFibers + 1) {
    StartGrid();
    for (const FiberPoint& kept : all_) AddToGrid(kept);
    all_.clear();
    all_.shrink_to_fit();
  }
  AddToGrid(point);
}

std::vector<FiberPoint> FiberRaster::Marked() const {
  if (exact()) return all_;
  std::vector<Kept> kept = {first_, second_};
  kept.insert(kept.end(), std::begin(extremes_), std::end(extremes_));
  std::sort(kept.begin(), kept.end(),
            [](const Kept& a, const Kept& b) { return a.index < b.index; });
  std::vector<FiberPoint> points;
  std::int64_t last = -1;
  for (const Kept& k : kept) {
    // Indices ascend here, so this drops both empty places (-1) and a fiber kept for several
    // reasons: 0, 0, 0, 1, 1, 7, 7 gives 0, 1, 7.
    if (k.index <= last) continue;
    last = k.index;
    points.push_back(k.point);
  }
  return points;
}

void FiberRaster::StartGrid() {
  double lo1 = INFINITY, hi1 = -INFINITY, lo2 = INFINITY, hi2 = -INFINITY;
  for (const FiberPoint& p : all_) {
    if (!std::isfinite(p.x1) || !std::isfinite(p.x2)) continue;
    lo1 = std::min(lo1, p.x1);
    hi1 = std::max(hi1, p.x1);
    lo2 = std::min(lo2, p.x2);
    hi2 = std::max(hi2, p.x2);
  }
  if (!(lo1 <= hi1)) return;  // none finite yet: the first finite fiber starts it
  // Sets a least side of 1e-9 of the coordinates' size, so that fibers all at one point still get
  // a cell above 0; a cell_ of 0 means no grid yet.
  const double magnitude =
      std::max({1.0, std::fabs(lo1), std::fabs(hi1), std::fabs(lo2), std::fabs(hi2)});
  // A little over the extent, so that its far edges fall inside.
  const double side = std::max(std::max(hi1 - lo1, hi2 - lo2) * (1 + 1.0 / 64), 1e-9 * magnitude);
  cell_ = side / kCells;
  per_cell_ = 1 / cell_;
  // The grid is centred on the extent: centres from 0 to 640 give side 650 and origin -5.
  origin1_ = (lo1 + hi1) / 2 - side / 2;
  origin2_ = (lo2 + hi2) / 2 - side / 2;
}

void FiberRaster::AddToGrid(const FiberPoint& point) {
  if (!std::isfinite(point.x1) || !std::isfinite(point.x2)) return;
  if (cell_ == 0) {
    // StartGrid reads its extent from all_, so the point is lent to it there. This cannot disturb
    // OnFiber's loop over all_: a finite point in that list would already have set cell_.
    all_ = {point};
    StartGrid();
    all_.clear();
  }
  // Cells counted from the origin; past the origin a cell's number is the
  // whole part, which the conversion takes without a call to floor.
  double i = (point.x1 - origin1_) * per_cell_, j = (point.x2 - origin2_) * per_cell_;
  if (!(i >= 0 && i < kCells && j >= 0 && j < kCells)) {
    Grow(point.x1, point.x2);
    // Grow stops short where doubling would overflow, so the position is clamped to keep the key
    // within the grid.
    i = std::clamp((point.x1 - origin1_) * per_cell_, 0.0, double(kCells - 1));
    j = std::clamp((point.x2 - origin2_) * per_cell_, 0.0, double(kCells - 1));
  }
  // Row by row: i 3, j 2 gives 3 + 2 * 4096 = 8195. The largest key is 16777215, so 0xFFFFFFFF can
  // stand for no cell.
  const auto key = static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(j) * kCells;
  const auto area = static_cast<float>(point.area > 0 ? point.area : 0);
  // Neighbouring fibers often share a cell, and the lookup is then skipped. The pointer survives
  // later insertions, since an unordered_map does not move its elements on rehashing.
  if (key != last_key_) {
    // A new cell starts at the lowest value a float holds, so that a fiber
    // of area 0 or below marks it as a cross.
    last_cell_ = &cells_.try_emplace(key, -std::numeric_limits<float>::infinity()).first->second;
    last_key_ = key;
  }
  *last_cell_ = std::max(*last_cell_, area);
}

void FiberRaster::Grow(double x1, double x2) {
  const auto inside = [this](double x, double origin) {
    const double i = (x - origin) * per_cell_;
    return i >= 0 && i < kCells;
  };
  while (!(inside(x1, origin1_) && inside(x2, origin2_)) && std::isfinite(cell_ * 2 * kCells)) {
    // The grid doubles away from the side the fiber lies on: two by two old
    // cells make one, the old grid one quarter of the new.
    const double side = cell_ * kCells;
    // A fiber below the origin puts the old grid in the upper half of the new: old column 10
    // becomes (10 + 4096) / 2 = 2053, against 5 without the shift. Each axis chooses its own side.
    const std::int64_t shift1 = x1 < origin1_ ? kCells : 0, shift2 = x2 < origin2_ ? kCells : 0;
    origin1_ -= shift1 != 0 ? side : 0;
    origin2_ -= shift2 != 0 ? side : 0;
    cell_ *= 2;
    per_cell_ = 1 / cell_;
    std::unordered_map<std::uint32_t, float> merged;
    merged.reserve(cells_.size());
    for (const auto& [key, area] : cells_) {
      const std::int64_t i = (key % kCells + shift1) / 2, j = (key / kCells + shift2) / 2;
      auto [at, made] = merged.try_emplace(static_cast<std::uint32_t>(i + j * kCells), area);
      if (!made) at->second = std::max(at->second, area);
    }
    cells_ = std::move(merged);
  }
  // The keys are renumbered and the old map is gone, so the remembered cell would point at freed
  // memory.
  last_key_ = 0xFFFFFFFF;
  last_cell_ = nullptr;
}

void FiberRaster::Draw(const SectionPicture& picture, double pixel_ratio,
                       PictureRaster& raster) const {
  raster.width = std::max(1, static_cast<int>(std::lround(picture.width * pixel_ratio)));
  raster.height = std::max(1, static_cast<int>(std::lround(picture.height * pixel_ratio)));
  raster.rgb = kPictureFiberColor;
  raster.coverage.assign(static_cast<std::size_t>(raster.width) * raster.height, 0);
  Coverage coverage(raster);
  const double s = picture.scale;
  for (const auto& [key, area] : cells_) {
    const double c1 = origin1_ + (static_cast<double>(key % kCells) + 0.5) * cell_;
    const double c2 = origin2_ + (static_cast<double>(key / kCells) + 0.5) * cell_;
    const double x = (picture.width / 2.0 + (c1 - picture.mid1) * s) * pixel_ratio;
    // Subtracted because axis 2 points up while raster rows count down.
    const double y = (picture.height / 2.0 - (c2 - picture.mid2) * s) * pixel_ratio;
    if (!(area > 0)) {
      coverage.Cross(x, y, 3 * pixel_ratio);
      continue;
    }
    const double r = TrueRadius(area) * s * picture.dot_factor;
    // Compared before pixel_ratio is applied, so the choice between square and disc is the same at
    // every ratio.
    if (r < 0.75) {
      coverage.Square(x, y, pixel_ratio);
    } else {
      coverage.Disc(x, y, r * pixel_ratio);
    }
  }
}

SectionPicture DrawSectionPicture(const FiberRaster& fibers, double base1, double base2, int width,
                                  int height, double pixel_ratio, const PictureShapes& shapes) {
  if (fibers.exact()) {
    return DrawSectionPicture(fibers.Marked(), fibers.first_name(), base1, base2, width, height, {},
                              {}, shapes);
  }
  // Draw needs the picture's scale, middle and dot factor, so it is passed as a callback that
  // receives the picture instead of being run beforehand.
  return DrawSectionPicture(
      fibers.Marked(), fibers.first_name(), base1, base2, width, height, {}, {}, shapes,
      [&](SectionPicture& picture) { fibers.Draw(picture, pixel_ratio, picture.raster); });
}

}  // namespace kestrova
