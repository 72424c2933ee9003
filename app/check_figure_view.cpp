#include "app/check_figure_view.h"

#include <QPainter>

#include "app/figure_painter.h"

namespace kestrova {

CheckFigureView::CheckFigureView(QWidget* parent) : QWidget(parent) {
  // The box takes the colour of what holds it: nothing to fill of its own.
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
  QPainter painter(this);
  PaintFigure(painter, steps_, size(), palette().color(QPalette::Window));
}

}  // namespace kestrova
