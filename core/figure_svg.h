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

// FigureSvg a step at a time, for a figure too large to keep:
//   FigureSvgWriter w(220, 250);  out = w.Header();
//   for each step: w.Append(out, step);  then out += FigureSvgWriter::kFooter;
// gives FigureSvg(steps, 220, 250) byte for byte.
class FigureSvgWriter {
 public:
  explicit FigureSvgWriter(int width, int height, std::uint32_t face_color = kFaceColor);

  std::string Header() const;
  void Append(std::string& out, const FigureStep& step);
  static constexpr const char* kFooter = "</svg>\n";

 private:
  void AppendStroke(std::string& out);

  int width_, height_;
  std::string face_;
  std::uint32_t pen_ = 0x000000;
  Pixel pen_width_ = 1;
  double x_ = 0.5, y_ = 0.5;
  std::string stroke_;  // the stroke attributes of the current pen, once made
};

}  // namespace kestrova
