// kestrova-render-assets DIR NAME...: the pictures of assets/ for a platform
// without Qt Svg (Windows), drawn by the window's own SVG picture code:
//   DIR/NAME.png     at the natural size (AssetPicture's PNG form, 1x)
//   DIR/NAME@2x.png  at twice that (2x)
// and DIR/kestrova.ico, the program's icon for the .exe resources, from
// kestrova_icon at 16, 24, 32, 48 and 256 pixels (PNG images inside).
// A build tool: run on the build machine, with its Qt Svg.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "app/asset_picture.h"

namespace {

QImage Render(const kestrova::AssetPicture& picture, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  picture.Draw(painter, QRectF(0, 0, width, height));
  return image;
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

template <typename T>
void Append(QByteArray& out, T value) {
  const T little = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Qt's ICO writer holds one image; Explorer picks among several sizes. An
// ICO is a header, one directory entry per image, then the images; PNG
// images are allowed inside since Windows Vista.
QByteArray Ico(const kestrova::AssetPicture& picture) {
  std::vector<QByteArray> images;
  std::vector<int> sizes{16, 24, 32, 48, 256};
  for (int size : sizes) images.push_back(Png(Render(picture, size, size)));
  QByteArray out;
  Append<quint16>(out, 0);  // reserved
  Append<quint16>(out, 1);  // an icon, not a cursor
  Append<quint16>(out, static_cast<quint16>(images.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const quint8 side = sizes[i] == 256 ? 0 : static_cast<quint8>(sizes[i]);  // 0 is 256
    Append<quint8>(out, side);
    Append<quint8>(out, side);
    Append<quint8>(out, 0);    // no palette
    Append<quint8>(out, 0);    // reserved
    Append<quint16>(out, 1);   // colour planes
    Append<quint16>(out, 32);  // bits per pixel
    Append<quint32>(out, static_cast<quint32>(images[i].size()));
    Append<quint32>(out, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& image : images) out += image;
  return out;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  // A build step: no display needed, whatever the environment says.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: kestrova-render-assets DIR NAME...\n");
    return 2;
  }
  const QDir dir(arguments[1]);
  for (const QString& name : arguments.mid(2)) {
    const kestrova::AssetPicture picture(name);
    const kestrova::PictureSize size = picture.NaturalSize();
    if (!picture.IsValid() || size.width <= 0 || size.height <= 0) {
      std::fprintf(stderr, "kestrova-render-assets: no picture %s\n", qPrintable(name));
      return 1;
    }
    const QString png1 = dir.filePath(name + QStringLiteral(".png"));
    const QString png2 = dir.filePath(name + QStringLiteral("@2x.png"));
    if (!Write(png1, Png(Render(picture, size.width, size.height))) ||
        !Write(png2, Png(Render(picture, 2 * size.width, 2 * size.height))) ||
        (name == QStringLiteral("kestrova_icon") &&
         !Write(dir.filePath(QStringLiteral("kestrova.ico")), Ico(picture)))) {
      std::fprintf(stderr, "kestrova-render-assets: cannot write in %s\n", qPrintable(dir.path()));
      return 1;
    }
  }
  return 0;
}
