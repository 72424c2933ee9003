#pragma once
// The check window's view: the last checked Print's fibers drawn to scale.
// The drawing is the core's (DrawSectionPicture), recorded for the view's
// size when the fibers or the size change, and painted once into an image
// kept beside it: a repaint, a page switch back or a restore shows that image.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/fiber_raster.h"
#include "core/section_picture.h"

class QPainter;

namespace kestrova {

// Replays the marks with a painter (the view, a PNG image), the raster in
// its place among them.
void PaintSectionPicture(QPainter& painter, const SectionPicture& picture);

class SectionPictureView : public QWidget {
  Q_OBJECT

 public:
  explicit SectionPictureView(QWidget* parent = nullptr);

  // Every fiber kept (an input file's section, a composite). `key`: the
  // picture's key of materials or parts, if any; `parts`: a composite's parts;
  // `shapes`: the exact shapes beneath (DrawSectionPicture).
  void SetFibers(std::vector<FiberPoint> fibers, std::string first_name, double base1, double base2,
                 std::vector<PictureKeyEntry> key = {}, std::vector<PicturePart> parts = {},
                 PictureShapes shapes = {});
  // A Print's fibers as it keeps them; the same fibers and base point again
  // (after Clear too) show the kept picture as it is.
  void SetFibers(std::shared_ptr<const FiberRaster> fibers, double base1, double base2,
                 PictureShapes shapes = {});
  // Shown in the middle while there are no fibers ("": a blank view).
  void SetEmptyText(QString text) {
    empty_text_ = std::move(text);
    update();
  }
  void Clear();
  bool has_fibers() const { return shown_; }
  // The drawing at the view's present size (none while nothing is shown).
  const SectionPicture& picture() const;
  QImage ToImage() const;
  // How many times the picture was painted into the kept image.
  std::int64_t images_painted() const { return images_painted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Redraw();

  bool shown_ = false;
  std::vector<FiberPoint> fibers_;
  std::shared_ptr<const FiberRaster> raster_;
  std::string first_name_;
  double base1_ = 0, base2_ = 0;
  std::vector<PictureKeyEntry> key_;
  std::vector<PicturePart> parts_;
  PictureShapes shapes_;
  QString empty_text_;
  SectionPicture picture_;
  QImage image_;  // picture_ painted; null: not yet
  std::int64_t images_painted_ = 0;
};

}  // namespace kestrova
