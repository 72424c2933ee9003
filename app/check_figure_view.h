#pragma once
// The paint box of a page: shows the check figure the last Print recorded.
// The figure is drawn once into a picture kept beside the steps, and every
// repaint of the box shows that picture: a million fibers' marks cost one
// replay, not one for each time the window system repaints.

#include <QImage>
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
  // Nothing drawn: no steps, or blanks only (before a Print, after Clear or
  // a failed Print).
  bool blank() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::vector<FigureStep> steps_;
  QImage picture_;  // the steps drawn over a transparent ground; null: not yet
};

}  // namespace kestrova
