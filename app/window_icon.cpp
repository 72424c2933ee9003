/*
 * Paints the kestrova_icon asset over a transparent square of kIconSize pixels and returns it as a
 * QIcon.
 */
#include "app/window_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "app/asset_picture.h"

namespace kestrova {

QIcon KestrovaIcon() {
  const AssetPicture picture(QStringLiteral("kestrova_icon"));
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Without a valid asset the image stays transparent, giving a blank icon.
  if (picture.IsValid()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.Draw(painter, QRectF(0, 0, kIconSize, kIconSize));
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace kestrova
