#include "app/check_figure_view.h"

#include <QEvent>
#include <QPainter>

#include "app/figure_painter.h"

namespace kestrova {

CheckFigureView::CheckFigureView(QWidget* parent) : QWidget(parent) {
  // The box takes the colour of what holds it: nothing to fill of its own.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CheckFigureView::SetSteps(std::vector<FigureStep> steps) {
  steps_ = std::move(steps);
  picture_ = QImage();
  update();
}

void CheckFigureView::Blank() {
  steps_.clear();
  steps_.shrink_to_fit();
  picture_ = QImage();
  update();
}

void CheckFigureView::paintEvent(QPaintEvent*) {
  if (steps_.empty()) return;
  if (picture_.isNull()) {
    const qreal ratio = devicePixelRatioF();
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    // Unpainted pixels stay transparent: the box shows what holds it there.
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    PaintFigure(painter, steps_, size(), palette().color(QPalette::Window));
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}

void CheckFigureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  picture_ = QImage();
}

void CheckFigureView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) picture_ = QImage();
}

}  // namespace kestrova
