#include "app/figure_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/figure_svg.h"

namespace kestrova {

bool ClipSegment(Segment& s, double left, double top, double right, double bottom) {
  // Liang-Barsky: the part of the segment inside the rectangle is t0..t1.
  // Extended precision keeps the cut within a pixel even when the ends lie
  // near the 64-bit limits, 10^19 pixels away.
  using Wide = long double;
  const Wide x0 = s.x0, y0 = s.y0;
  const Wide dx = Wide(s.x1) - x0, dy = Wide(s.y1) - y0;
  Wide t0 = 0, t1 = 1;
  const Wide p[4] = {-dx, dx, -dy, dy};
  const Wide q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const Wide t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  if (t1 < 1) {
    s.x1 = static_cast<double>(x0 + t1 * dx);
    s.y1 = static_cast<double>(y0 + t1 * dy);
  }
  if (t0 > 0) {
    s.x0 = static_cast<double>(x0 + t0 * dx);
    s.y0 = static_cast<double>(y0 + t0 * dy);
  }
  return true;
}

namespace {

// A line's ends, exactly, as a key for dropping repeated lines.
struct LineKey {
  double x0, y0, x1, y1;
  friend bool operator==(const LineKey&, const LineKey&) = default;
};

struct LineKeyHash {
  std::size_t operator()(const LineKey& k) const {
    std::size_t h = 0;
    for (double v : {k.x0, k.y0, k.x1, k.y1}) {
      h = (h ^ std::hash<double>{}(v)) * 0x100000001B3ULL;
    }
    return h;
  }
};

// Shapes this far inside the plane go to the painter as they are; beyond it
// the raster engine's fixed-point coordinates would overflow.
constexpr double kSafeCoordinate = 1 << 20;

struct Area {
  double left, top, right, bottom;
};

// Fills the part of `a` that lies in `box`, in continuous coordinates (pixel
// i covers [i, i + 1]).
void FillArea(QPainter& painter, Area a, const Area& box, const QColor& color) {
  a.left = std::max(a.left, box.left);
  a.top = std::max(a.top, box.top);
  a.right = std::min(a.right, box.right);
  a.bottom = std::min(a.bottom, box.bottom);
  if (a.right <= a.left || a.bottom <= a.top) return;
  painter.fillRect(QRectF(a.left, a.top, a.right - a.left, a.bottom - a.top), color);
}

bool Safe(const OutlinePath& p, double margin) {
  return std::fabs(p.left) + margin < kSafeCoordinate &&
         std::fabs(p.right) + margin < kSafeCoordinate &&
         std::fabs(p.top) + margin < kSafeCoordinate &&
         std::fabs(p.bottom) + margin < kSafeCoordinate;
}

// An ellipse too large for the painter, one pixel row at a time: the face
// inside the inner edge of the outline, the pen between inner and outer edge.
void PaintHugeEllipse(QPainter& painter, const OutlinePath& p, double pen_width, const QColor& pen,
                      const QColor& face, const Area& box) {
  const double cx = (p.left + p.right) / 2, cy = (p.top + p.bottom) / 2;
  const double rx = (p.right - p.left) / 2, ry = (p.bottom - p.top) / 2;
  const double half = pen_width / 2;
  // Half the width of an ellipse of radii (a, b) at height dy from its centre.
  auto half_width = [](double a, double b, double dy) {
    if (a <= 0 || b <= 0 || std::fabs(dy) >= b) return -1.0;
    const double k = dy / b;
    return a * std::sqrt(1 - k * k);
  };
  for (int row = static_cast<int>(box.top); row < static_cast<int>(box.bottom); ++row) {
    const double dy = row + 0.5 - cy;
    const double outer = half_width(rx + half, ry + half, dy);
    if (outer < 0) continue;
    const double inner = half_width(rx - half, ry - half, dy);
    if (inner < 0) {
      FillArea(painter, {cx - outer, double(row), cx + outer, row + 1.0}, box, pen);
      continue;
    }
    FillArea(painter, {cx - inner, double(row), cx + inner, row + 1.0}, box, face);
    FillArea(painter, {cx - outer, double(row), cx - inner, row + 1.0}, box, pen);
    FillArea(painter, {cx + inner, double(row), cx + outer, row + 1.0}, box, pen);
  }
}

}  // namespace

void PaintFigure(QPainter& painter, const std::vector<FigureStep>& steps, QSize size, QColor face) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(QRect(QPoint(0, 0), size));

  const Area box{0, 0, double(size.width()), double(size.height())};
  // The window system's pen before a figure sets its own: black, one pixel.
  QColor pen_color(Qt::black);
  QRgb pen_rgb = 0x000000;  // pen_color's 0xRRGGBB
  double pen_width = 1;
  double x = 0, y = 0;  // the current position, in pixels

  // Pixel (i, j) is the unit square at (i, j); a one-pixel pen through pixel
  // centres is what the aliased painter draws at integer coordinates.
  auto pen = [&] {
    QPen p(pen_color, pen_width);
    // A thin line leaves its end pixel out; wide ones end round.
    p.setCapStyle(pen_width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(pen_width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
    return p;
  };

  // Lines wait here until the pen changes or a shape comes: in one pen, with
  // nothing filled between them, their order does not show, so each distinct
  // line is drawn once (100000 fibers mark only a few hundred distinct pixels
  // on a 220-pixel figure). A repeat is dropped as it comes, so a million
  // marks cost one look-up each and no list of a million lines.
  std::vector<QLineF> lines;
  std::unordered_set<LineKey, LineKeyHash> seen;
  LineKey last_line{NAN, NAN, NAN, NAN};  // equal to no line
  auto flush = [&] {
    last_line = {NAN, NAN, NAN, NAN};
    if (lines.empty()) return;
    painter.setPen(pen());
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    lines.clear();
    seen.clear();
  };

  for (const FigureStep& step : steps) {
    switch (step.kind) {
      case FigureStepKind::kBlank:
        break;
      case FigureStepKind::kPenColor: {
        const QRgb rgb = static_cast<QRgb>(step.a & 0xFFFFFF);
        if (rgb == pen_rgb) break;  // every mark sets its pen again
        const QColor color = QColor::fromRgb(rgb);
        if (color != pen_color) flush();
        pen_color = color;
        pen_rgb = rgb;
        break;
      }
      case FigureStepKind::kPenWidth: {
        // A width of 0 or less draws one pixel wide, as the window system's does.
        const double width = static_cast<double>(std::clamp<Pixel>(step.a, 1, 1000));
        if (width != pen_width) flush();
        pen_width = width;
        break;
      }
      case FigureStepKind::kRectangle: {
        flush();
        const OutlinePath p = OutlineOf(step);
        const double h = pen_width / 2;
        // The inside, then the four sides of the outline as bands centred on
        // the path through the border pixels' centres.
        FillArea(painter, {p.left - 0.5, p.top - 0.5, p.right + 0.5, p.bottom + 0.5}, box, face);
        FillArea(painter, {p.left - h, p.top - h, p.right + h, p.top + h}, box, pen_color);
        FillArea(painter, {p.left - h, p.bottom - h, p.right + h, p.bottom + h}, box, pen_color);
        FillArea(painter, {p.left - h, p.top - h, p.left + h, p.bottom + h}, box, pen_color);
        FillArea(painter, {p.right - h, p.top - h, p.right + h, p.bottom + h}, box, pen_color);
        break;
      }
      case FigureStepKind::kEllipse: {
        flush();
        const OutlinePath p = OutlineOf(step);
        if (Safe(p, pen_width)) {
          painter.setPen(pen());
          painter.setBrush(face);
          painter.drawEllipse(
              QRectF(p.left - 0.5, p.top - 0.5, p.right - p.left, p.bottom - p.top));
        } else {
          PaintHugeEllipse(painter, p, pen_width, pen_color, face, box);
        }
        break;
      }
      case FigureStepKind::kMoveTo:
        x = static_cast<double>(step.a);
        y = static_cast<double>(step.b);
        break;
      case FigureStepKind::kLineTo: {
        Segment s{x, y, static_cast<double>(step.a), static_cast<double>(step.b)};
        x = s.x1;
        y = s.y1;
        const double m = pen_width + 2;
        const Area cut{box.left - m, box.top - m, box.right + m, box.bottom + m};
        // Most marks lie inside: only a line that leaves the area is cut.
        const auto inside = [&](double px, double py) {
          return px >= cut.left && px <= cut.right && py >= cut.top && py <= cut.bottom;
        };
        if (!(inside(s.x0, s.y0) && inside(s.x1, s.y1)) &&
            !ClipSegment(s, cut.left, cut.top, cut.right, cut.bottom)) {
          break;
        }
        // Neighbouring marks often round to the same pixels: compare with the
        // last line before looking the line up.
        const LineKey key{s.x0, s.y0, s.x1, s.y1};
        if (key == last_line) break;
        last_line = key;
        if (seen.insert(key).second) lines.emplace_back(s.x0, s.y0, s.x1, s.y1);
        break;
      }
    }
  }
  flush();
  painter.restore();
}

}  // namespace kestrova
