#pragma once
// The check window's picture of one Print's fibers, kept with the Print in
// memory that stops growing with the count:
//   - up to kExactFibers fibers, every one as written: the picture is
//     DrawSectionPicture's, mark for mark;
//   - past that, a square grid of kGridCells cells a side over the fibers'
//     centres, each occupied cell with the largest area among its fibers,
//     beside the fibers the picture marks exactly: fiber 1 and fiber 2 (the
//     red ring, its name and the arrow) and those at the extremes (the
//     picture's extent, hence its scale, and its dot factor). The picture's
//     dots are then one image: each occupied cell a dot at its centre, the
//     size of its largest fiber's, so a million dots on a few hundred pixels
//     cost a few hundred pixels.
// The grid starts over the extent of the first kExactFibers centres and
// doubles (towards the fiber outside) as fibers fall outside it, so it spans
// at least half its width of fibers on their longer axis: over 2000 cells,
// under half a pixel each on any view up to 1000 pixels.
//
//   FiberRaster dots;  options.observer = &dots;  RunPrint(...)
//   DrawSectionPicture(dots, base1, base2, 470, 400)
//     -> 20 fibers: the same picture as DrawSectionPicture(every fiber, ...)
//     -> 10^6 fibers: the same frame, axes, base point, ring, arrow and scale
//        bar; marks for the 7 fibers kept, the rest in picture.raster

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/listing.h"
#include "core/section_picture.h"

namespace kestrova {

class FiberRaster : public FiberObserver {
 public:
  static constexpr std::int64_t kExactFibers = 8192;
  static constexpr std::int64_t kGridCells = 4096;

  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;

  std::int64_t fibers() const { return fibers_; }
  // Whether every fiber is kept (at most kExactFibers of them).
  bool exact() const { return fibers_ <= kExactFibers; }
  // Every fiber when exact(); else fiber 1, fiber 2 and those at the
  // extremes, in their listing order.
  std::vector<FiberPoint> Marked() const;
  const std::string& first_name() const { return first_name_; }
  std::size_t occupied_cells() const { return cells_.size(); }

  // The occupied cells drawn in `picture`'s frame into `raster`, sized
  // `pixel_ratio` times the picture: each a dot of its largest area at the
  // picture's dot factor, antialiased, overlapping dots taking the greater
  // coverage (under 0.75 pixels, a pixel's square as the painter draws it;
  // an area of 0 or below, a cross of half-length 3).
  void Draw(const SectionPicture& picture, double pixel_ratio, PictureRaster& raster) const;

 private:
  struct Kept {
    std::int64_t index = -1;  // in listing order; -1: none
    FiberPoint point;
  };
  void Keep(Kept& kept, std::int64_t index, const FiberPoint& point) { kept = {index, point}; }
  void StartGrid();
  void AddToGrid(const FiberPoint& point);
  // Doubles the grid until (x1, x2) falls inside it.
  void Grow(double x1, double x2);

  std::int64_t fibers_ = 0;
  std::string first_name_;
  std::vector<FiberPoint> all_;  // while exact()
  Kept first_, second_;
  // Least x1 - r, greatest x1 + r, least x2 - r, greatest x2 + r, greatest r.
  Kept extremes_[5];
  double low1_ = 0, high1_ = 0, low2_ = 0, high2_ = 0, largest_ = -1;
  std::string last_area_text_;
  double last_area_ = 0, last_radius_ = 0;

  // The grid: cell (i, j) covers [origin1 + i h, origin1 + (i + 1) h) and the
  // same on axis 2; key i + j * kGridCells.
  double origin1_ = 0, origin2_ = 0, cell_ = 0, per_cell_ = 0;
  std::unordered_map<std::uint32_t, float> cells_;
  std::uint32_t last_key_ = 0xFFFFFFFF;
  float* last_cell_ = nullptr;
};

// The check window's picture of `fibers` (the same frame and marks as
// DrawSectionPicture of every fiber, its dots in picture.raster past
// kExactFibers), over the exact shapes when given.
SectionPicture DrawSectionPicture(const FiberRaster& fibers, double base1, double base2, int width,
                                  int height, double pixel_ratio = 1,
                                  const PictureShapes& shapes = {});

}  // namespace kestrova
