#pragma once
// The picture control of a page: shows the page's schematic, scaled to fit
// with its aspect ratio kept and centred (FitPicture in core/picture_fit.h).
// The picture is part of the window's design: it is loaded once, with the
// page, and nothing the page does changes it.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

#include "core/picture_fit.h"

namespace kestrova {

class AssetPicture;

// Makes the pictures and the icon in assets/ reachable as resources (they are
// linked into a static library, so they are registered by hand) and lets
// "Calibri" in the pictures fall back to Carlito. Safe to call any number of
// times; SchematicView and KestrovaIcon call it themselves.
void LoadPictureResources();

// The resource holding a page's schematic:
//   SchematicResource(1) -> ":/kestrova/schematic1.svg"
QString SchematicResource(int page_number);

// An SVG document's natural size in screen pixels at 96 pixels per inch, from
// the root element's width and height; where both are missing, the viewBox's
// size in pixels. Unreadable or relative sizes give 0 x 0.
//   width="297pt" height="300.75pt" -> 396 x 401
//   viewBox="0 0 48 48" alone       -> 48 x 48
PictureSize SvgNaturalSize(const QByteArray& svg);

class SchematicView : public QWidget {
  Q_OBJECT

 public:
  // page_number: 1 to 7, as in the page table.
  explicit SchematicView(int page_number, QWidget* parent = nullptr);
  ~SchematicView() override;

  int page_number() const { return page_number_; }

  // Whether the page's picture was found and read.
  bool HasPicture() const;
  // The picture's natural size (FitPicture's input).
  PictureSize NaturalSize() const;
  // Where the picture is drawn in the control at its present size.
  QRect ShownRect() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int page_number_;
  std::unique_ptr<AssetPicture> picture_;
};

}  // namespace kestrova
