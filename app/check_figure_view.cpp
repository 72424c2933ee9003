#include "app/check_figure_view.h"

#include <QImage>
#include <QPainter>

#include "app/figure_painter.h"

namespace kestrova {

CheckFigureView::CheckFigureView(QWidget* parent) : QWidget(parent) {
  // The box takes the colour of what holds it: nothing to fill of its own,
  // and the figure's fills show that same ground.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CheckFigureView::SetSteps(std::vector<FigureStep> steps) {
  steps_ = std::move(steps);
  update();
}

void CheckFigureView::Blank() {
  steps_.clear();
  update();
}

void CheckFigureView::paintEvent(QPaintEvent*) {
  if (steps_.empty()) return;
  // A filled shape shows what lies under the box, as a blank box does, while
  // still covering what the figure drew before it inside its outline. So the
  // figure is painted onto a clear layer, its fills clearing that layer again,
  // and the layer laid over the ground that the group box has already drawn.
  const qreal ratio = devicePixelRatioF();
  QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  {
    QPainter figure(&layer);
    // Every colour the figure uses is opaque but the fill, which this makes
    // replace rather than blend.
    figure.setCompositionMode(QPainter::CompositionMode_Source);
    PaintFigure(figure, steps_, size(), Qt::transparent);
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), layer);
}

}  // namespace kestrova
