/*
 * Replays a list of drawing marks on a QPainter, for the widget and for an image. SetFibers stores
 * the data and sets shown_, Redraw turns it into picture_ at the widget's present size, and
 * paintEvent only paints that result. A change of fibers or size must therefore go through Redraw,
 * or the old picture stays.
 */
#include "app/section_picture_view.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestrova {
namespace {

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace

void PaintSectionPicture(QPainter& painter, const SectionPicture& picture) {
  painter.fillRect(QRect(0, 0, picture.width, picture.height), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const PictureMark& m : picture.marks) {
    const QColor color = Rgb(m.rgb);
    // Pen and brush carry over from the mark before, so a case sets what it uses: without NoBrush,
    // a ring after a dot would be filled.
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
        // The head is two strokes from the tip, 8 back along the line and 4 to either side: from
        // (0, 0) to (10, 0) they end at (2, -4) and (2, 4). A line of no length has no direction,
        // and dividing by it must be avoided.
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
        // The point is the left end of the text's baseline, not its top corner.
        painter.drawText(QPointF(m.x1, m.y1), QString::fromStdString(m.text));
        break;
    }
  }
}

SectionPictureView::SectionPictureView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 200);
}

void SectionPictureView::SetFibers(std::vector<FiberPoint> fibers, std::string first_name,
                                   double base1, double base2, std::vector<PictureKeyEntry> key,
                                   std::vector<PicturePart> parts) {
  fibers_ = std::move(fibers);
  key_ = std::move(key);
  parts_ = std::move(parts);
  first_name_ = std::move(first_name);
  base1_ = base1;
  base2_ = base2;
  shown_ = true;
  Redraw();
}

void SectionPictureView::Clear() {
  shown_ = false;
  fibers_.clear();
  parts_.clear();
  picture_ = {};
  update();
}

void SectionPictureView::Redraw() {
  // After Clear a resize must not make a picture from the emptied fibers.
  if (shown_) {
    picture_ =
        DrawSectionPicture(fibers_, first_name_, base1_, base2_, width(), height(), key_, parts_);
  }
  update();
}

QImage SectionPictureView::ToImage() const {
  // At least 1 x 1, since a QImage with a zero side is null and cannot be painted on.
  QImage image(std::max(1, picture_.width), std::max(1, picture_.height), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A painter on an image does not take up the widget's font by itself.
  painter.setFont(font());
  PaintSectionPicture(painter, picture_);
  return image;
}

void SectionPictureView::resizeEvent(QResizeEvent*) { Redraw(); }

void SectionPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Tests the flag, not the fibers: an empty list given to SetFibers still shows its picture.
  if (!shown_) {
    painter.fillRect(rect(), Qt::white);
    if (!empty_text_.isEmpty()) painter.drawText(rect(), Qt::AlignCenter, empty_text_);
    return;
  }
  PaintSectionPicture(painter, picture_);
}

}  // namespace kestrova
