/*
 * Turns fibers into a list of marks in pixels, and that list into SVG text. FiberPointRecorder
 * gathers the points; DrawSectionPicture finds their extent, fixes one scale for both directions
 * and appends axes, fibers, base points with names, scale bar and key. The labels of the base
 * points are moved last, once all the marks they should keep clear of exist. SectionPictureSvg
 * writes the marks in list order, so later ones lie on top.
 */
#include "core/section_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/check_warning.h"
#include "core/json_text.h"
#include "core/label_place.h"

namespace kestrova {
namespace {

// Pixels kept free on each side of the section.
constexpr double kMargin = 36;
// The radius in pixels the largest dot is raised to when the scale makes it smaller.
constexpr double kSmallestDot = 1.5;

// from_chars leaves value alone when it fails, so text that is no number gives NaN, which the
// drawing tests for.
double Parse(std::string_view text) {
  double value = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The radius of a circle with the fiber's area: 314.16 gives about 10. NaN fails the comparison
// and gives 0, like an area of zero or less.
double TrueRadius(double area) { return area > 0 ? std::sqrt(area / std::numbers::pi) : 0; }

}  // namespace

void FiberPointRecorder::OnFiber(const Fiber&, const FiberTexts& texts) {
  // Only the first fiber is labelled by name, so the names of the others are not kept.
  if (points_.empty()) first_name_ = std::string(texts.name);
  points_.push_back(
      {Parse(texts.area), Parse(texts.coordinate1), Parse(texts.coordinate2), kPictureFiberColor});
}

// Finds the longest length of 1, 2 or 5 times a power of ten that fits. For 37 the power is 10: 50
// is too long, 20 fits.
double RoundLength(double at_most) {
  // Written with a negation so that NaN ends here too; 0 tells the caller to draw no bar.
  if (!(at_most > 0) || !std::isfinite(at_most)) return 0;
  double power = std::pow(10.0, std::floor(std::log10(at_most)));
  for (const double step : {5.0, 2.0, 1.0}) {
    // The small slack keeps a rounding error in the power from turning away a length that fits
    // exactly.
    if (step * power <= at_most * (1 + 1e-12)) return step * power;
  }
  // Reached when rounding put the power just above at_most; half of it is the 5 of the decade
  // below.
  return power / 2;
}

SectionPicture DrawSectionPicture(const std::vector<FiberPoint>& fibers,
                                  const std::string& first_name, double base1, double base2,
                                  int width, int height, const std::vector<PictureKeyEntry>& key,
                                  const std::vector<PicturePart>& parts) {
  SectionPicture picture;
  picture.width = width;
  picture.height = height;

  // A page is one part, in the page's marks' colours.
  const bool composite = !parts.empty();
  const std::vector<PicturePart> own = {{0, fibers.size(), base1, base2, 0x000000, first_name}};
  // Binds to one of two living vectors without a copy, so own must stay in scope as long as drawn
  // is used.
  const std::vector<PicturePart>& drawn = composite ? parts : own;

  // The extent: every fiber at its true size, and the base points.
  double lo1 = base1, hi1 = base1, lo2 = base2, hi2 = base2, largest = 0;
  for (const PicturePart& part : drawn) {
    if (!std::isfinite(part.base1) || !std::isfinite(part.base2)) continue;
    lo1 = std::min(lo1, part.base1);
    hi1 = std::max(hi1, part.base1);
    lo2 = std::min(lo2, part.base2);
    hi2 = std::max(hi2, part.base2);
  }
  for (const FiberPoint& f : fibers) {
    if (!std::isfinite(f.x1) || !std::isfinite(f.x2)) continue;
    const double r = TrueRadius(f.area);
    largest = std::max(largest, r);
    lo1 = std::min(lo1, f.x1 - r);
    hi1 = std::max(hi1, f.x1 + r);
    lo2 = std::min(lo2, f.x2 - r);
    hi2 = std::max(hi2, f.x2 + r);
  }
  double span = std::max(hi1 - lo1, hi2 - lo2);
  // A lone point without size has no extent; 1 stands in so that the scale stays finite.
  if (!(span > 0)) span = 1;
  const double room1 = std::max(1.0, width - 2 * kMargin);
  const double room2 = std::max(1.0, height - 2 * kMargin);
  // The smaller ratio fits both directions and keeps circles round. A section of 200 by 100 in a
  // picture of 472 by 372 has room for 400 by 300, so the scale is min(2, 3) = 2 pixels a unit.
  // The tiny share of span keeps a flat section from dividing by zero.
  const double s =
      std::min(room1 / std::max(hi1 - lo1, span * 1e-9), room2 / std::max(hi2 - lo2, span * 1e-9));
  picture.scale = s;
  const double mid1 = (lo1 + hi1) / 2, mid2 = (lo2 + hi2) / 2;
  const auto px = [&](double x1) { return width / 2.0 + (x1 - mid1) * s; };
  // Pixels count downward while coordinate 2 grows upward, hence the minus.
  const auto py = [&](double x2) { return height / 2.0 - (x2 - mid2) * s; };
  // One factor for all dots keeps their sizes in proportion: a largest radius of 0.5 pixel gives
  // 3, and a fiber of a quarter of that area is drawn at 0.75. Testing for more than 0 first
  // avoids dividing by zero when no fiber has an area.
  picture.dot_factor =
      largest * s > 0 && largest * s < kSmallestDot ? kSmallestDot / (largest * s) : 1;

  auto& marks = picture.marks;
  // Axes through the base point (a composite's origin), across the whole picture.
  const double ax = px(base1), ay = py(base2);
  marks.push_back({PictureMarkKind::kArrow, 4, ay, width - 4.0, ay, 0, kPictureAxisColor, {}});
  marks.push_back({PictureMarkKind::kArrow, ax, height - 4.0, ax, 4, 0, kPictureAxisColor, {}});
  marks.push_back({PictureMarkKind::kText, width - 14.0, ay - 6, 0, 0, 0, kPictureAxisColor, "1"});
  marks.push_back({PictureMarkKind::kText, ax + 6, 14, 0, 0, 0, kPictureAxisColor, "2"});

  for (const FiberPoint& f : fibers) {
    if (!std::isfinite(f.x1) || !std::isfinite(f.x2)) continue;
    if (f.area > 0) {
      marks.push_back({PictureMarkKind::kDot,
                       px(f.x1),
                       py(f.x2),
                       0,
                       0,
                       TrueRadius(f.area) * s * picture.dot_factor,
                       f.rgb,
                       {}});
    } else {
      // Without a positive area there is no radius to draw, so a cross of fixed size shows the
      // place.
      marks.push_back({PictureMarkKind::kCross, px(f.x1), py(f.x2), 0, 0, 3, f.rgb, {}});
    }
  }

  const auto readable = [&](std::size_t i) {
    // The index is tested first, because a part's first and count may reach past the fibers.
    return i < fibers.size() && std::isfinite(fibers[i].x1) && std::isfinite(fibers[i].x2);
  };
  // Indexes and not pointers, since push_back may move the marks. There is one for each part with
  // a finite base point, in the order of drawn.
  std::vector<std::size_t> base_labels;
  for (const PicturePart& part : drawn) {
    if (std::isfinite(part.base1) && std::isfinite(part.base2)) {
      const double bx = px(part.base1), by = py(part.base2);
      marks.push_back({PictureMarkKind::kRing, bx, by, 0, 0, 5, part.rgb, {}});
      marks.push_back({PictureMarkKind::kCross, bx, by, 0, 0, 5, part.rgb, {}});
      // Taken before the push, so it is the label's own index.
      base_labels.push_back(marks.size());
      marks.push_back({PictureMarkKind::kText, bx + 7, by + 16, 0, 0, 0, part.rgb, "base point"});
    }

    // A part without fibers, or whose first fiber has no readable place, shows its base point
    // only.
    if (part.count == 0 || !readable(part.first)) continue;
    const FiberPoint& first = fibers[part.first];
    const std::uint32_t rgb = composite ? part.rgb : kPictureMarkColor;
    const double fx = px(first.x1), fy = py(first.x2);
    // Three pixels outside the dot as drawn, and never under 4.
    const double ring = std::max(4.0, TrueRadius(first.area) * s * picture.dot_factor + 3);
    marks.push_back({PictureMarkKind::kRing, fx, fy, 0, 0, ring, rgb, {}});
    // The name goes on the side with room for it (about 6 pixels a letter).
    const double name_width = 6.5 * static_cast<double>(part.first_name.size());
    // To the right if the name ends within the picture, else to the left. With width 400, fx 350,
    // ring 8 and nine letters (58.5 pixels) it would end at 418.5, so it starts at 281.5.
    const double name_x =
        fx + ring + 2 + name_width <= width ? fx + ring + 2 : fx - ring - 2 - name_width;
    marks.push_back({PictureMarkKind::kText, std::max(0.0, name_x), std::max(12.0, fy - ring - 2),
                     0, 0, 0, rgb, part.first_name});
    if (part.count > 1 && readable(part.first + 1)) {
      const FiberPoint& second = fibers[part.first + 1];
      const double dx = px(second.x1) - fx, dy = py(second.x2) - fy;
      const double length = std::hypot(dx, dy);
      // Two fibers at the same place give no direction, and dividing by the length would give NaN.
      if (length > 0) {
        // The arrow shows which way the numbering runs, so its length is held to 24 to 48 pixels
        // however close or far the second fiber is.
        const double reach = std::clamp(length, 24.0, 48.0);
        marks.push_back({PictureMarkKind::kArrow,
                         fx + dx / length * ring,
                         fy + dy / length * ring,
                         fx + dx / length * (ring + reach),
                         fy + dy / length * (ring + reach),
                         0,
                         rgb,
                         {}});
      }
    }
  }

  // The scale bar, bottom left.
  const double bar = RoundLength(room1 / 4 / s);
  // The bar's length is in the section's units and takes at most a quarter of the room: 400 pixels
  // at scale 2 allow 50, drawn 100 pixels long.
  if (bar > 0) {
    const double left = 10, y = height - 10.0;
    marks.push_back({PictureMarkKind::kLine, left, y, left + bar * s, y, 0, 0x000000, {}});
    marks.push_back({PictureMarkKind::kLine, left, y - 4, left, y + 1, 0, 0x000000, {}});
    marks.push_back(
        {PictureMarkKind::kLine, left + bar * s, y - 4, left + bar * s, y + 1, 0, 0x000000, {}});
    marks.push_back({PictureMarkKind::kText, left, y - 6, 0, 0, 0, 0x000000, MessageNumber(bar)});
  }

  for (std::size_t i = 0; i < key.size(); ++i) {
    const double y = 14 + 14 * static_cast<double>(i);
    marks.push_back({PictureMarkKind::kDot, 10, y - 4, 0, 0, 4, key[i].rgb, {}});
    marks.push_back({PictureMarkKind::kText, 18, y, 0, 0, 0, key[i].rgb, key[i].text});
  }

  // Each base point's label where it covers no mark (the labels placed
  // before it among them).
  std::size_t at = 0;
  // Must skip the same parts as the loop that filled base_labels. If the two tests differ, at
  // falls out of step and the wrong label is moved.
  for (const PicturePart& part : drawn) {
    if (!std::isfinite(part.base1) || !std::isfinite(part.base2)) continue;
    PictureMark& label = marks[base_labels[at++]];
    // Where no free place is found the label stays where it was first put.
    if (const std::optional<LabelPlace> place =
            FreeLabelPlace(marks, base_labels[at - 1], width, height, label.text, px(part.base1),
                           py(part.base2), {label.x1, label.y1})) {
      label.x1 = place->x;
      label.y1 = place->y;
    }
  }
  return picture;
}

std::string SectionPictureSvg(const SectionPicture& picture) {
  // to_chars takes no notice of the locale, so the decimal mark is a point, as SVG needs.
  const auto num = [](double v) {
    char buffer[32];
    return std::string(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2).ptr);
  };
  const auto color = [](std::uint32_t rgb) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "#";
    // Takes four bits at a time from the top: 0x1A2B3C becomes #1A2B3C.
    for (int shift = 20; shift >= 0; shift -= 4) text += kHex[(rgb >> shift) & 15];
    return text;
  };
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(picture.width) + "\" height=\"" +
                    std::to_string(picture.height) + "\" viewBox=\"0 0 " +
                    std::to_string(picture.width) + " " + std::to_string(picture.height) +
                    "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
  for (const PictureMark& m : picture.marks) {
    const std::string stroke = "stroke=\"" + color(m.rgb) + "\"";
    switch (m.kind) {
      case PictureMarkKind::kDot:
        svg += "<circle cx=\"" + num(m.x1) + "\" cy=\"" + num(m.y1) + "\" r=\"" + num(m.r) +
               "\" fill=\"" + color(m.rgb) + "\"/>\n";
        break;
      case PictureMarkKind::kRing:
        svg += "<circle cx=\"" + num(m.x1) + "\" cy=\"" + num(m.y1) + "\" r=\"" + num(m.r) +
               "\" fill=\"none\" " + stroke + "/>\n";
        break;
      case PictureMarkKind::kCross:
        svg += "<path d=\"M" + num(m.x1 - m.r) + " " + num(m.y1 - m.r) + "L" + num(m.x1 + m.r) +
               " " + num(m.y1 + m.r) + "M" + num(m.x1 - m.r) + " " + num(m.y1 + m.r) + "L" +
               num(m.x1 + m.r) + " " + num(m.y1 - m.r) + "\" " + stroke + "/>\n";
        break;
      case PictureMarkKind::kLine:
      case PictureMarkKind::kArrow: {
        svg += "<path d=\"M" + num(m.x1) + " " + num(m.y1) + "L" + num(m.x2) + " " + num(m.y2);
        if (m.kind == PictureMarkKind::kArrow) {
          const double length = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
          if (length > 0) {
            const double ux = (m.x2 - m.x1) / length, uy = (m.y2 - m.y1) / length;
            // The head is two strokes meeting at the tip, each from 8 pixels back and 4 to one
            // side. An arrow pointing right to (100, 50) gets them from (92, 46) and (92, 54).
            svg += "M" + num(m.x2 - 8 * ux + 4 * uy) + " " + num(m.y2 - 8 * uy - 4 * ux) + "L" +
                   num(m.x2) + " " + num(m.y2) + "L" + num(m.x2 - 8 * ux - 4 * uy) + " " +
                   num(m.y2 - 8 * uy + 4 * ux);
          }
        }
        svg += "\" fill=\"none\" " + stroke + "/>\n";
        break;
      }
      case PictureMarkKind::kText: {
        // Names may hold characters that mean markup; a quote needs no change, as the text stands
        // between tags and not in an attribute.
        std::string text;
        for (const char c : m.text) {
          if (c == '<') {
            text += "&lt;";
          } else if (c == '&') {
            text += "&amp;";
          } else if (c == '>') {
            text += "&gt;";
          } else {
            text += c;
          }
        }
        svg += "<text x=\"" + num(m.x1) + "\" y=\"" + num(m.y1) +
               "\" font-family=\"sans-serif\" font-size=\"11\" fill=\"" + color(m.rgb) + "\">" +
               text + "</text>\n";
        break;
      }
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace kestrova
