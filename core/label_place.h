#pragma once
// Where a text label goes in a recorded picture (core/section_picture.h): the
// free place nearest a point, so that the label covers no mark (dots,
// crosses, rings, lines, arrows, other texts) and stays inside the picture.
//
//   the base point of a pipe, whose fibers lie on a circle around it:
//     the first choice, just below and right of it, (bx + 7, by + 16), is free
//   an I-section's web fibers below the base point: the nearest free place,
//     right of them
//   the point page, its one dot filling the picture around the base point:
//     a place in the margin outside the dot, the nearest one free
//   nowhere free: nothing (the caller keeps its first choice)
//
// A text is taken as 6.5 pixels a letter wide, from 11 pixels above its
// baseline to 3 below; the picture is judged in cells of 3 pixels, so a
// place counts as taken when a mark comes within about one cell.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/section_picture.h"

namespace kestrova {

struct LabelPlace {
  double x = 0, y = 0;  // the baseline's left end
};

// `first` is tried first, and kept where it is free; `own` is the label's
// own mark in `marks`, not counted. A raster's covered pixels count as marks.
std::optional<LabelPlace> FreeLabelPlace(const std::vector<PictureMark>& marks, std::size_t own,
                                         int width, int height, std::string_view text,
                                         double near_x, double near_y, LabelPlace first,
                                         const PictureRaster* raster = nullptr);

}  // namespace kestrova
