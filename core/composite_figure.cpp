/*
 * Draws a composite Print as an SVG image, built up in one string. FitCompositeFigure first finds
 * the extent of fibers and base points and derives one scale and offset from it;
 * CompositeFigureSvg then places the section's points through that fit. It paints ground, axes,
 * parts and scale bar in this order, and later items cover earlier ones. The fibers come from
 * PrintedPart::listed, which stays empty unless the Print ran with keep_fibers.
 */
#include "core/composite_figure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/number_text.h"

namespace kestrova {
namespace {

constexpr int kMargin = 28;  // room for the axis labels and the scale bar

std::string Num(double v) {
  char buf[48];
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, result.ptr);
}

std::string Hex(std::uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buf;
}

// Covers what element text needs. Quotes pass unchanged, so the result does not belong inside an
// attribute.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

// The radius of a disc with the fiber's area, from area = pi r^2: 314.16 gives about 10. A
// negative area counts as 0, as its root would be NaN.
double DiscRadius(double area) { return std::sqrt(std::max(area, 0.0) / std::numbers::pi); }

}  // namespace

std::uint32_t PartColor(std::size_t index) {
  static constexpr std::uint32_t kColors[] = {0x1F4FD0, 0xD04A1F, 0x1F9A3A, 0x9A1FA8,
                                              0xB08A00, 0x00909A, 0x5A5A5A, 0xC8246E};
  // The colours repeat after eight parts: index 8 is drawn like index 0.
  return kColors[index % std::size(kColors)];
}

CompositeFigureScale FitCompositeFigure(const CompositePrint& print, int width, int height) {
  // The origin is always in view, so the axes are.
  double lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
  for (const PrintedPart& part : print.parts) {
    auto take = [&](double c1, double c2, double r) {
      // One infinite value would stretch the extent without bound and shrink the scale to nothing,
      // so such a fiber has no say in the fit.
      if (!std::isfinite(c1) || !std::isfinite(c2) || !std::isfinite(r)) return;
      lo1 = std::min(lo1, c1 - r);
      hi1 = std::max(hi1, c1 + r);
      lo2 = std::min(lo2, c2 - r);
      hi2 = std::max(hi2, c2 + r);
    };
    take(part.c1, part.c2, 0);
    for (const ListedFiber& fiber : part.listed)
      take(fiber.coord1, fiber.coord2, DiscRadius(fiber.area));
  }
  // The floor prevents a division by zero when everything lies on one line; that direction then
  // gives a huge ratio and the other one decides the scale.
  const double span1 = std::max(hi1 - lo1, 1e-300);
  const double span2 = std::max(hi2 - lo2, 1e-300);
  // At least one pixel of room, so an image smaller than its margins still gets a positive scale.
  const double room1 = std::max(width - 2 * kMargin, 1);
  const double room2 = std::max(height - 2 * kMargin, 1);
  CompositeFigureScale fit;
  // The smaller ratio serves both directions, which keeps circles round. A 300 by 300 extent in a
  // 640 by 480 image has 584 by 424 pixels of room, so the scale is 424/300 = 1.413, left is 28 +
  // (584 - 424)/2 = 108 and bottom is 480 - 28 = 452.
  fit.scale = std::min(room1 / span1, room2 / span2);
  // Nothing but the origin to show: the floors above would otherwise make the scale astronomically
  // large.
  if (hi1 - lo1 <= 0 && hi2 - lo2 <= 0) fit.scale = 1;
  fit.min1 = lo1;
  fit.min2 = lo2;
  // Centred in the room left over.
  fit.left = kMargin + (room1 - fit.scale * (hi1 - lo1)) / 2;
  // Measured up from the lower edge, since pixel rows count downwards.
  fit.bottom = height - kMargin - (room2 - fit.scale * (hi2 - lo2)) / 2;
  return fit;
}

std::string CompositeFigureSvg(const CompositePrint& print, int width, int height) {
  const CompositeFigureScale fit = FitCompositeFigure(print, width, height);
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"sans-serif\" font-size=\"11\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#FFFFFF\"/>\n";

  // Axes through the origin, across the whole image, arrows at the far ends.
  const double ox = fit.X(0), oy = fit.Y(0);
  svg += "<g stroke=\"#000000\" stroke-width=\"1\">\n";
  svg += "<line x1=\"4\" y1=\"" + Num(oy) + "\" x2=\"" + std::to_string(width - 4) + "\" y2=\"" +
         Num(oy) + "\"/>\n";
  svg += "<line x1=\"" + Num(ox) + "\" y1=\"" + std::to_string(height - 4) + "\" x2=\"" + Num(ox) +
         "\" y2=\"4\"/>\n";
  svg += "</g>\n<g fill=\"#000000\">\n";
  svg += "<path d=\"M" + std::to_string(width - 4) + "," + Num(oy) + " l-8,-3 l0,6 z\"/>\n";
  svg += "<path d=\"M" + Num(ox) + ",4 l-3,8 l6,0 z\"/>\n";
  svg += "<text x=\"" + std::to_string(width - 14) + "\" y=\"" + Num(oy - 6) + "\">1</text>\n";
  svg += "<text x=\"" + Num(ox + 6) + "\" y=\"14\">2</text>\n";
  svg += "</g>\n";

  for (std::size_t i = 0; i < print.parts.size(); ++i) {
    const PrintedPart& part = print.parts[i];
    const std::string color = Hex(PartColor(i));
    svg += "<g fill=\"" + color + "\" fill-opacity=\"0.75\">\n";
    for (const ListedFiber& fiber : part.listed) {
      // Half a pixel at least, so that thin bars in a large section remain visible.
      const double r = std::max(fit.scale * DiscRadius(fiber.area), 0.5);
      svg += "<circle cx=\"" + Num(fit.X(fiber.coord1)) + "\" cy=\"" + Num(fit.Y(fiber.coord2)) +
             "\" r=\"" + Num(r) + "\"/>\n";
    }
    svg += "</g>\n";
    // Base point: a cross.
    const double bx = fit.X(part.c1), by = fit.Y(part.c2);
    // Both strokes start 5 pixels before the base point and run 10, so they cross on it. The size
    // is in pixels and does not follow the scale.
    svg += "<path d=\"M" + Num(bx - 5) + "," + Num(by) + " h10 M" + Num(bx) + "," + Num(by - 5) +
           " v10\" stroke=\"" + color + "\" stroke-width=\"1.5\" fill=\"none\"/>\n";
    // Rings the part's first fiber, 3 pixels outside its disc, and writes its number beside it,
    // which shows where the numbering begins.
    if (!part.listed.empty()) {
      const ListedFiber& first = part.listed.front();
      const double fx = fit.X(first.coord1), fy = fit.Y(first.coord2);
      const double r = std::max(fit.scale * DiscRadius(first.area), 0.5) + 3;
      svg += "<circle cx=\"" + Num(fx) + "\" cy=\"" + Num(fy) + "\" r=\"" + Num(r) +
             "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"1.5\"/>\n";
      svg += "<text x=\"" + Num(fx + r + 2) + "\" y=\"" + Num(fy - r) + "\" fill=\"" + color +
             "\">" + Escaped(FiberNumberText(first.number)) + "</text>\n";
    }
  }

  // Scale bar: the largest 1, 2 or 5 times a power of ten within a fifth of
  // the width.
  if (fit.scale > 0 && std::isfinite(fit.scale)) {
    // The longest bar allowed, in the section's own units. With width 640 and scale 1.413 it is
    // 128/1.413 = 90.6; the power of ten below is 10, five times that fits, and the bar stands for
    // 50 at about 71 pixels.
    const double most = (width / 5.0) / fit.scale;
    double length = std::pow(10.0, std::floor(std::log10(most)));
    // Five is tried before two so that the longer bar wins; when neither fits, the plain power of
    // ten stays.
    if (5 * length <= most) {
      length *= 5;
    } else if (2 * length <= most) {
      length *= 2;
    }
    const double px = length * fit.scale;
    const double y = height - 10;
    svg += "<g stroke=\"#000000\" stroke-width=\"1\">\n<line x1=\"8\" y1=\"" + Num(y) + "\" x2=\"" +
           Num(8 + px) + "\" y2=\"" + Num(y) + "\"/>\n";
    svg += "<line x1=\"8\" y1=\"" + Num(y - 3) + "\" x2=\"8\" y2=\"" + Num(y + 3) + "\"/>\n";
    svg += "<line x1=\"" + Num(8 + px) + "\" y1=\"" + Num(y - 3) + "\" x2=\"" + Num(8 + px) +
           "\" y2=\"" + Num(y + 3) + "\"/>\n</g>\n";
    svg += "<text x=\"" + Num(12 + px) + "\" y=\"" + Num(y + 4) + "\">" + GeneralText(length, 15) +
           "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace kestrova
