/*
 * Renders the SVG icon into one square image, after loading the picture resources that the
 * renderer's path refers to; if the SVG cannot be loaded, the icon is fully transparent.
 */
#include "app/window_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/schematic_view.h"

namespace kestrova {

QIcon KestrovaIcon() {
  LoadPictureResources();
  QSvgRenderer renderer(QStringLiteral(":/kestrova/kestrova_icon.svg"));
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (renderer.isValid()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(0, 0, kIconSize, kIconSize));
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace kestrova
