#pragma once
// The check window's view: the last checked Print's fibers drawn to scale.
// The drawing is the core's (DrawSectionPicture), made again for the view's
// size; the widget only replays its marks.

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "core/section_picture.h"

class QPainter;

namespace kestrova {

// Replays the marks with a painter (the view, a PNG image).
void PaintSectionPicture(QPainter& painter, const SectionPicture& picture);

class SectionPictureView : public QWidget {
  Q_OBJECT

 public:
  explicit SectionPictureView(QWidget* parent = nullptr);

  // `key`: the picture's key of materials or parts, if any; `parts`: a
  // composite's parts (DrawSectionPicture).
  void SetFibers(std::vector<FiberPoint> fibers, std::string first_name, double base1, double base2,
                 std::vector<PictureKeyEntry> key = {}, std::vector<PicturePart> parts = {});
  // Shown in the middle while there are no fibers ("": a blank view).
  void SetEmptyText(QString text) {
    empty_text_ = std::move(text);
    update();
  }
  void Clear();
  bool has_fibers() const { return shown_; }
  // The drawing at the view's present size.
  const SectionPicture& picture() const { return picture_; }
  QImage ToImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Redraw();

  bool shown_ = false;
  std::vector<FiberPoint> fibers_;
  std::string first_name_;
  double base1_ = 0, base2_ = 0;
  std::vector<PictureKeyEntry> key_;
  std::vector<PicturePart> parts_;
  QString empty_text_;
  SectionPicture picture_;
};

}  // namespace kestrova
