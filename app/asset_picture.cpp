/*
 * Loads a named picture from the program's resources on construction and paints it stretched onto
 * a rectangle. A picture that cannot be read raises no error; it only makes IsValid false.
 */
#include "app/asset_picture.h"

#include <QFile>
#include <QPainter>
#ifndef KESTROVA_PICTURES_AS_PNG
#include <QSvgRenderer>
#endif

#include "app/schematic_view.h"

namespace kestrova {

QString AssetPngResource(const QString& name, int scale) {
  return scale == 1 ? QStringLiteral(":/kestrova/png/%1.png").arg(name)
                    : QStringLiteral(":/kestrova/png/%1@%2x.png").arg(name).arg(scale);
}

#ifdef KESTROVA_PICTURES_AS_PNG

AssetPicture::AssetPicture(const QString& name) {
  LoadPictureResources();
  one_x_.load(AssetPngResource(name, 1));
  two_x_.load(AssetPngResource(name, 2));
  // The 1x image alone decides validity and size; without a 2x image Draw stays with the 1x one.
  if (!one_x_.isNull()) natural_size_ = {one_x_.width(), one_x_.height()};
}

AssetPicture::~AssetPicture() = default;

bool AssetPicture::IsValid() const { return !one_x_.isNull(); }

void AssetPicture::Draw(QPainter& painter, const QRectF& target) const {
  if (one_x_.isNull()) return;
  // Measured after the painter's scaling: with a 396 wide 1x image, a 396 wide target at scale 1.5
  // maps to 594 and takes the 2x image; at scale 1 it keeps the 1x.
  const double device_width = painter.deviceTransform().mapRect(target).width();
  const QImage& image = !two_x_.isNull() && device_width > one_x_.width() ? two_x_ : one_x_;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.restore();
}

#else

AssetPicture::AssetPicture(const QString& name) : renderer_(new QSvgRenderer) {
  LoadPictureResources();
  QFile file(QStringLiteral(":/kestrova/%1.svg").arg(name));
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray svg = file.readAll();
    natural_size_ = SvgNaturalSize(svg);
    renderer_->load(svg);
  }
}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr needs for deleting it.
AssetPicture::~AssetPicture() = default;

bool AssetPicture::IsValid() const { return renderer_->isValid(); }

void AssetPicture::Draw(QPainter& painter, const QRectF& target) const {
  renderer_->render(&painter, target);
}

#endif

}  // namespace kestrova
