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

// Only installed faces are named: each name fontconfig does not know costs
// a look-up at start-up, and fontconfig already stands its metric aliases in
// for a missing face (Arimo for Liberation Sans, Carlito for Calibri).
QFont WindowFont() { return FontOf({kWindowFamily, kCjkFamily}, 11); }

QFont TextBoxFont() { return FontOf({kTextBoxFamily, kCjkFamily}, 16); }

QFont StatusBarFont() { return WindowFont(); }

}  // namespace kestrova
