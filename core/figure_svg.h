#pragma once
// The check figure as an SVG image of the paint box's size: the same shapes the
// window draws, blue strokes on the face colour.

#include <cstdint>
#include <string>
#include <vector>

#include "core/check_figure.h"

namespace kestrova {

// Where a one-pixel outline or line runs, in continuous coordinates: pixel i
// covers [i, i + 1], so a shape's path runs through pixel centres, and the
// exclusive right and bottom edges pull the far side in by one pixel.
//   Rectangle(10, 25, 210, 225) -> left 10.5, top 25.5, right 209.5, bottom 224.5
//   Rectangle(210, 225, 10, 25) -> the same
struct OutlinePath {
  double left, top, right, bottom;
};
OutlinePath OutlineOf(const FigureStep& shape);

// The button-face colour used as the figure's ground when no window supplies one.
inline constexpr std::uint32_t kFaceColor = 0xF0F0F0;

std::string FigureSvg(const std::vector<FigureStep>& steps, int width, int height,
                      std::uint32_t face_color = kFaceColor);

}  // namespace kestrova
