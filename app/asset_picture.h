#pragma once
// One picture of assets/ (a page's schematic, the icon), drawn from whatever
// form this platform has: the SVG itself where Qt Svg is (Linux), or, where it
// is not (Windows), the PNGs rendered from the SVG at build time, at 1x and at
// 2x (app/render_assets). The only place that knows which.
//
//   AssetPicture picture(QStringLiteral("schematic1"));
//   picture.NaturalSize()          -> 396 x 401 (SvgNaturalSize of the SVG)
//   picture.Draw(painter, target)  // the whole picture stretched onto target
//
// Under the PNG form, the 1x image is the natural size and Draw takes the 2x
// image wherever the target, in device pixels, is larger than the 1x one.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

#include "core/picture_fit.h"

class QPainter;
class QSvgRenderer;

namespace kestrova {

// The resource of a picture's PNG form at scale 1 or 2 (what the build makes
// of assets/NAME.svg on Windows):
//   AssetPngResource("schematic3", 1) -> ":/kestrova/png/schematic3.png"
//   AssetPngResource("schematic3", 2) -> ":/kestrova/png/schematic3@2x.png"
QString AssetPngResource(const QString& name, int scale);

class AssetPicture {
 public:
  // name: an SVG of assets/ without its extension.
  explicit AssetPicture(const QString& name);
  ~AssetPicture();
  AssetPicture(const AssetPicture&) = delete;
  AssetPicture& operator=(const AssetPicture&) = delete;

  // Whether the picture was found and read.
  bool IsValid() const;
  PictureSize NaturalSize() const { return natural_size_; }
  void Draw(QPainter& painter, const QRectF& target) const;

 private:
  PictureSize natural_size_;
#ifdef KESTROVA_PICTURES_AS_PNG
  QImage one_x_, two_x_;
#else
  std::unique_ptr<QSvgRenderer> renderer_;
#endif
};

}  // namespace kestrova
