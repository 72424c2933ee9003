#include "app/fonts.h"

namespace kestrova {
namespace {

QFont FontOf(const QStringList& families, int pixels) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont WindowFont() {
  return FontOf({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("DejaVu Sans"), kCjkFamily},
                11);
}

QFont TextBoxFont() {
  return FontOf({QStringLiteral("Calibri"), QStringLiteral("Carlito"), kCjkFamily}, 16);
}

QFont StatusBarFont() {
  return FontOf({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("DejaVu Sans"), kCjkFamily},
                11);
}

}  // namespace kestrova
