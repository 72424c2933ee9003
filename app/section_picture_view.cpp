#include "app/section_picture_view.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestrova {
namespace {

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Each rectangle and round of an outline as a path of its own; an annulus
// is its two circles, filled odd-even.
std::vector<QPainterPath> Regions(const PictureOutline& outline) {
  std::vector<QPainterPath> regions;
  for (const std::array<double, 8>& c : outline.rects) {
    QPolygonF polygon;
    for (int k = 0; k < 4; ++k) polygon << QPointF(c[2 * k], c[2 * k + 1]);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    regions.push_back(path);
  }
  for (const std::array<double, 4>& round : outline.rounds) {
    QPainterPath path;
    path.addEllipse(QPointF(round[0], round[1]), round[2], round[2]);
    if (round[3] > 0) path.addEllipse(QPointF(round[0], round[1]), round[3], round[3]);
    regions.push_back(path);
  }
  return regions;
}

QImage RasterImage(const PictureRaster& raster) {
  QImage image(raster.width, raster.height, QImage::Format_ARGB32_Premultiplied);
  const std::uint32_t r = (raster.rgb >> 16) & 255, g = (raster.rgb >> 8) & 255,
                      b = raster.rgb & 255;
  for (int y = 0; y < raster.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint8_t* coverage = raster.coverage.data() + std::size_t(y) * raster.width;
    for (int x = 0; x < raster.width; ++x) {
      const std::uint32_t a = coverage[x];
      line[x] = a == 0 ? 0 : qRgba(int(r * a / 255), int(g * a / 255), int(b * a / 255), int(a));
    }
  }
  return image;
}

}  // namespace

void PaintSectionPicture(QPainter& painter, const SectionPicture& picture) {
  painter.fillRect(QRect(0, 0, picture.width, picture.height), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The exact shapes beneath everything, then where two of them share area.
  for (const PictureOutline& outline : picture.outlines) {
    QColor fill = Rgb(outline.rgb);
    fill.setAlphaF(kPictureShapeFill);
    for (const QPainterPath& region : Regions(outline)) {
      painter.fillPath(region, fill);
      painter.strokePath(region, QPen(Rgb(outline.rgb), kPictureShapeStroke));
    }
  }
  painter.setPen(QPen(Rgb(kPictureHatchColor), 1));
  for (const std::array<double, 4>& line : picture.hatching) {
    painter.drawLine(QPointF(line[0], line[1]), QPointF(line[2], line[3]));
  }
  for (std::size_t i = 0; i < picture.marks.size(); ++i) {
    if (i == picture.fibers_begin && !picture.raster.coverage.empty()) {
      painter.drawImage(QRectF(0, 0, picture.width, picture.height), RasterImage(picture.raster));
    }
    const PictureMark& m = picture.marks[i];
    const QColor color = Rgb(m.rgb);
    switch (m.kind) {
      case PictureMarkKind::kDot:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Under a pixel an ellipse would vanish: a point keeps the fiber visible.
        if (m.r < 0.75) {
          painter.fillRect(QRectF(m.x1 - 0.5, m.y1 - 0.5, 1, 1), color);
        } else {
          painter.drawEllipse(QPointF(m.x1, m.y1), m.r, m.r);
        }
        break;
      case PictureMarkKind::kRing:
        painter.setPen(QPen(color, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(m.x1, m.y1), m.r, m.r);
        break;
      case PictureMarkKind::kCross:
        painter.setPen(QPen(color, 1));
        painter.drawLine(QPointF(m.x1 - m.r, m.y1 - m.r), QPointF(m.x1 + m.r, m.y1 + m.r));
        painter.drawLine(QPointF(m.x1 - m.r, m.y1 + m.r), QPointF(m.x1 + m.r, m.y1 - m.r));
        break;
      case PictureMarkKind::kLine:
      case PictureMarkKind::kArrow: {
        painter.setPen(QPen(color, 1));
        painter.drawLine(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2));
        const double length = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
        if (m.kind == PictureMarkKind::kArrow && length > 0) {
          const double ux = (m.x2 - m.x1) / length, uy = (m.y2 - m.y1) / length;
          painter.drawLine(QPointF(m.x2, m.y2),
                           QPointF(m.x2 - 8 * ux + 4 * uy, m.y2 - 8 * uy - 4 * ux));
          painter.drawLine(QPointF(m.x2, m.y2),
                           QPointF(m.x2 - 8 * ux - 4 * uy, m.y2 - 8 * uy + 4 * ux));
        }
        break;
      }
      case PictureMarkKind::kText:
        painter.setPen(color);
        painter.drawText(QPointF(m.x1, m.y1), QString::fromStdString(m.text));
        break;
    }
  }
}

SectionPictureView::SectionPictureView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 200);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionPictureView::SetFibers(std::vector<FiberPoint> fibers, std::string first_name,
                                   double base1, double base2, std::vector<PictureKeyEntry> key,
                                   std::vector<PicturePart> parts, PictureShapes shapes) {
  fibers_ = std::move(fibers);
  shapes_ = std::move(shapes);
  raster_.reset();
  key_ = std::move(key);
  parts_ = std::move(parts);
  first_name_ = std::move(first_name);
  base1_ = base1;
  base2_ = base2;
  shown_ = true;
  Redraw();
}

void SectionPictureView::SetFibers(std::shared_ptr<const FiberRaster> fibers, double base1,
                                   double base2, PictureShapes shapes) {
  if (fibers != nullptr && fibers == raster_ && base1 == base1_ && base2 == base2_) {
    if (!shown_) update();
    shown_ = true;
    return;
  }
  raster_ = std::move(fibers);
  fibers_.clear();
  fibers_.shrink_to_fit();
  key_.clear();
  parts_.clear();
  first_name_.clear();
  shapes_ = std::move(shapes);
  base1_ = base1;
  base2_ = base2;
  shown_ = raster_ != nullptr;
  Redraw();
}

void SectionPictureView::Clear() {
  // A Print's picture stays kept: shown again (a switch back to its page),
  // it costs nothing.
  shown_ = false;
  if (!raster_) {
    fibers_.clear();
    parts_.clear();
    shapes_ = {};
    picture_ = {};
    image_ = QImage();
  }
  update();
}

const SectionPicture& SectionPictureView::picture() const {
  static const SectionPicture kNone;
  return shown_ ? picture_ : kNone;
}

void SectionPictureView::Redraw() {
  image_ = QImage();
  if (raster_) {
    picture_ = DrawSectionPicture(*raster_, base1_, base2_, width(), height(), devicePixelRatioF(),
                                  shapes_);
  } else if (shown_) {
    picture_ = DrawSectionPicture(fibers_, first_name_, base1_, base2_, width(), height(), key_,
                                  parts_, shapes_);
  }
  update();
}

QImage SectionPictureView::ToImage() const {
  if (!image_.isNull() && image_.devicePixelRatio() == 1) return image_;
  QImage image(std::max(1, picture_.width), std::max(1, picture_.height), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font());
  PaintSectionPicture(painter, picture_);
  return image;
}

void SectionPictureView::resizeEvent(QResizeEvent*) { Redraw(); }

void SectionPictureView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) image_ = QImage();
}

void SectionPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!shown_) {
    painter.fillRect(rect(), Qt::white);
    if (!empty_text_.isEmpty()) painter.drawText(rect(), Qt::AlignCenter, empty_text_);
    return;
  }
  if (image_.isNull()) {
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
    QPainter into(&image_);
    into.setFont(font());
    PaintSectionPicture(into, picture_);
    ++images_painted_;
  }
  painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace kestrova
