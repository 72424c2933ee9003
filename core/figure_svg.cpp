/*
 * Turns a sequence of drawing steps into SVG text. Pen colour, pen width and current position live
 * in the writer and carry over from one step to the next, so the steps must be appended in drawing
 * order, after the header and before the footer. Pen and move steps change only that state, while
 * shapes and lines add one element each. OutlineOf supplies the path for both rectangles and
 * ellipses.
 */
#include "core/figure_svg.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace kestrova {
namespace {

// The mask drops any bits above the low 24, so the text always has six digits: 0xFF gives
// "#0000FF".
std::string Hex(std::uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buf;
}

// Always "." as the separator, whatever the process locale.
std::string Num(double v) {
  char buf[48];
  // The coordinates and sizes written are whole or half pixels, so one decimal loses nothing.
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
  return std::string(buf, result.ptr);
}

}  // namespace

OutlinePath OutlineOf(const FigureStep& shape) {
  const Pixel x_lo = std::min(shape.a, shape.c), x_hi = std::max(shape.a, shape.c);
  const Pixel y_lo = std::min(shape.b, shape.d), y_hi = std::max(shape.b, shape.d);
  OutlinePath path{static_cast<double>(x_lo) + 0.5, static_cast<double>(y_lo) + 0.5,
                   static_cast<double>(x_hi) - 0.5, static_cast<double>(y_hi) - 0.5};
  // An empty span such as 10 to 10 gives left 10.5 and right 9.5; pulling right back to left makes
  // the width 0 instead of negative.
  if (path.right < path.left) path.right = path.left;
  if (path.bottom < path.top) path.bottom = path.top;
  return path;
}

FigureSvgWriter::FigureSvgWriter(int width, int height, std::uint32_t face_color)
    : width_(width), height_(height), face_(Hex(face_color)) {}

std::string FigureSvgWriter::Header() const {
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  // SVG paints in document order, so this full-size rectangle has to come first to lie behind the
  // shapes.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
         "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" + face_ +
         "\"/>\n";
}

void FigureSvgWriter::AppendStroke(std::string& out) {
  // The pen changes far less often than shapes are drawn with it.
  if (stroke_.empty()) {
    // An empty stroke_ means the pen has changed since the text was built, or that none was built
    // yet.
    stroke_ = " stroke=\"" + Hex(pen_) + "\" stroke-width=\"" + std::to_string(pen_width_) + "\"";
  }
  out += stroke_;
}

void FigureSvgWriter::Append(std::string& out, const FigureStep& step) {
  auto attribute = [&out](const char* name, double value) {
    out += name;
    out += "=\"";
    out += Num(value);
    out += "\"";
  };
  switch (step.kind) {
    case FigureStepKind::kBlank:
      break;
    case FigureStepKind::kPenColor:
      pen_ = static_cast<std::uint32_t>(step.a);
      stroke_.clear();
      break;
    case FigureStepKind::kPenWidth:
      // A width of 0 or less is drawn as 1.
      pen_width_ = std::max<Pixel>(step.a, 1);
      stroke_.clear();
      break;
    case FigureStepKind::kRectangle: {
      const OutlinePath p = OutlineOf(step);
      out += "<rect ";
      attribute("x", p.left);
      attribute(" y", p.top);
      attribute(" width", p.right - p.left);
      attribute(" height", p.bottom - p.top);
      // The fill is the face colour, not "none", so a shape hides whatever was drawn beneath it.
      out += " fill=\"" + face_ + "\"";
      AppendStroke(out);
      out += "/>\n";
      break;
    }
    case FigureStepKind::kEllipse: {
      const OutlinePath p = OutlineOf(step);
      out += "<ellipse ";
      // For corners (10, 25) and (210, 225) the centre is (110, 125) and both radii are 99.5.
      attribute("cx", (p.left + p.right) / 2);
      attribute(" cy", (p.top + p.bottom) / 2);
      attribute(" rx", (p.right - p.left) / 2);
      attribute(" ry", (p.bottom - p.top) / 2);
      out += " fill=\"" + face_ + "\"";
      AppendStroke(out);
      out += "/>\n";
      break;
    }
    case FigureStepKind::kMoveTo:
      x_ = static_cast<double>(step.a) + 0.5;
      y_ = static_cast<double>(step.b) + 0.5;
      break;
    case FigureStepKind::kLineTo: {
      const double x2 = static_cast<double>(step.a) + 0.5;
      const double y2 = static_cast<double>(step.b) + 0.5;
      out += "<line ";
      attribute("x1", x_);
      attribute(" y1", y_);
      attribute(" x2", x2);
      attribute(" y2", y2);
      AppendStroke(out);
      out += "/>\n";
      // The end point becomes the current position, so consecutive line steps join up without a
      // move between them.
      x_ = x2;
      y_ = y2;
      break;
    }
  }
}

std::string FigureSvg(const std::vector<FigureStep>& steps, int width, int height,
                      std::uint32_t face_color) {
  FigureSvgWriter writer(width, height, face_color);
  std::string svg = writer.Header();
  for (const FigureStep& step : steps) writer.Append(svg, step);
  svg += FigureSvgWriter::kFooter;
  return svg;
}

}  // namespace kestrova
