#include "core/figure_svg.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace kestrova {
namespace {

std::string Hex(std::uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buf;
}

// Always "." as the separator, whatever the process locale.
std::string Num(double v) {
  char buf[48];
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return std::string(buf, result.ptr);
}

}  // namespace

OutlinePath OutlineOf(const FigureStep& shape) {
  const Pixel x_lo = std::min(shape.a, shape.c), x_hi = std::max(shape.a, shape.c);
  const Pixel y_lo = std::min(shape.b, shape.d), y_hi = std::max(shape.b, shape.d);
  OutlinePath path{static_cast<double>(x_lo) + 0.5, static_cast<double>(y_lo) + 0.5,
                   static_cast<double>(x_hi) - 0.5, static_cast<double>(y_hi) - 0.5};
  if (path.right < path.left) path.right = path.left;
  if (path.bottom < path.top) path.bottom = path.top;
  return path;
}

std::string FigureSvg(const std::vector<FigureStep>& steps, int width, int height,
                      std::uint32_t face_color) {
  const std::string face = Hex(face_color);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
         " " + std::to_string(height) + "\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" fill=\"" + face + "\"/>\n";
  std::uint32_t pen = 0x000000;
  Pixel pen_width = 1;
  double x = 0.5, y = 0.5;
  auto stroke = [&] {
    return " stroke=\"" + Hex(pen) + "\" stroke-width=\"" + std::to_string(pen_width) + "\"";
  };
  for (const FigureStep& step : steps) {
    switch (step.kind) {
      case FigureStepKind::kBlank:
        break;
      case FigureStepKind::kPenColor:
        pen = static_cast<std::uint32_t>(step.a);
        break;
      case FigureStepKind::kPenWidth:
        pen_width = std::max<Pixel>(step.a, 1);
        break;
      case FigureStepKind::kRectangle: {
        const OutlinePath p = OutlineOf(step);
        svg += "<rect x=\"" + Num(p.left) + "\" y=\"" + Num(p.top) + "\" width=\"" +
               Num(p.right - p.left) + "\" height=\"" + Num(p.bottom - p.top) + "\" fill=\"" +
               face + "\"" + stroke() + "/>\n";
        break;
      }
      case FigureStepKind::kEllipse: {
        const OutlinePath p = OutlineOf(step);
        svg += "<ellipse cx=\"" + Num((p.left + p.right) / 2) + "\" cy=\"" +
               Num((p.top + p.bottom) / 2) + "\" rx=\"" + Num((p.right - p.left) / 2) + "\" ry=\"" +
               Num((p.bottom - p.top) / 2) + "\" fill=\"" + face + "\"" + stroke() + "/>\n";
        break;
      }
      case FigureStepKind::kMoveTo:
        x = static_cast<double>(step.a) + 0.5;
        y = static_cast<double>(step.b) + 0.5;
        break;
      case FigureStepKind::kLineTo: {
        const double x2 = static_cast<double>(step.a) + 0.5;
        const double y2 = static_cast<double>(step.b) + 0.5;
        svg += "<line x1=\"" + Num(x) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
               Num(y2) + "\"" + stroke() + "/>\n";
        x = x2;
        y = y2;
        break;
      }
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace kestrova
