#pragma once
// The paint box of a page: shows the check figure the last Print recorded, and
// draws it again whenever the window system repaints the box.

#include <QWidget>
#include <vector>

#include "core/check_figure.h"

namespace kestrova {

class CheckFigureView : public QWidget {
  Q_OBJECT

 public:
  explicit CheckFigureView(QWidget* parent = nullptr);

  // Shows these steps from a blank box (the recorded "blank" step included or not).
  void SetSteps(std::vector<FigureStep> steps);
  // Blank at once: the face colour and nothing else.
  void Blank();
  const std::vector<FigureStep>& steps() const { return steps_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<FigureStep> steps_;
};

}  // namespace kestrova
