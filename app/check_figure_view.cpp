#include "app/check_figure_view.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "app/figure_painter.h"

namespace kestrova {

CheckFigureView::CheckFigureView(QWidget* parent) : QWidget(parent) {
  // The box takes the colour of what holds it: nothing to fill of its own,
  // and the figure's fills show that same ground.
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

bool CheckFigureView::blank() const {
  return std::all_of(steps_.begin(), steps_.end(),
                     [](const FigureStep& step) { return step.kind == FigureStepKind::kBlank; });
}

void CheckFigureView::paintEvent(QPaintEvent*) {
  if (steps_.empty()) return;
  if (picture_.isNull()) {
    // A filled shape shows what lies under the box, as a blank box does, while
    // still covering what the figure drew before it inside its outline. So the
    // figure is painted once onto a clear picture, its fills clearing it again,
    // and the picture laid over the ground that the group box has drawn.
    const qreal ratio = devicePixelRatioF();
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter figure(&picture_);
    // Every colour the figure uses is opaque but the fill, which this makes
    // replace rather than blend.
    figure.setCompositionMode(QPainter::CompositionMode_Source);
    PaintFigure(figure, steps_, size(), Qt::transparent);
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
