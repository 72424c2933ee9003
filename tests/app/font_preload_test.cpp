// The font preload: fontconfig read on a helper thread before the
// application exists, then Qt's font database filled there while the main
// thread goes on.

#include "app/font_preload.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <memory>

#include "app/fonts.h"

namespace {

class FontPreloadTest : public QObject {
  Q_OBJECT

 private slots:
  // The order main() uses; the faces the window names are then found.
  void fillsTheDatabaseTheWindowReads() {
    kestrova::FontPreload fonts;
    fonts.FillFontDatabase();
    // The main thread may read fonts while the helper fills the database.
    QCOMPARE(QFontInfo(kestrova::WindowFont()).family(), kestrova::kWindowFamily);
    fonts.Wait();
    QVERIFY(QFontDatabase::families().contains(kestrova::kTextBoxFamily));
    QVERIFY(QFontDatabase::families().contains(kestrova::kCjkFamily));
  }

  // Waiting twice, or not at all before destruction, is safe.
  void waitsAnyNumberOfTimes() {
    auto fonts = std::make_unique<kestrova::FontPreload>();
    fonts->Wait();
    fonts->Wait();
    fonts->FillFontDatabase();
    fonts->FillFontDatabase();
    fonts.reset();
    kestrova::FontPreload unwaited;
  }
};

}  // namespace

QTEST_MAIN(FontPreloadTest)
#include "font_preload_test.moc"
