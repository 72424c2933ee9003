// The seven schematic pictures in their picture controls, and the window's icon.

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#ifndef KESTROVA_PICTURES_AS_PNG
#include <QSvgRenderer>
#endif
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/asset_picture.h"
#include "app/schematic_view.h"
#include "app/window_icon.h"

using kestrova::PictureSize;
using kestrova::SchematicView;

Q_DECLARE_METATYPE(kestrova::PictureSize)

namespace {

// A face colour no picture uses, so that anything painted outside the shown
// rectangle stands out.
const QColor kFace(200, 220, 240);

// How far a channel of the control's pixels may lie from the same picture
// drawn on an image: none for the SVG; the PNGs are blended into the
// window's opaque backing store on Windows, an image of another format.
#ifdef KESTROVA_PICTURES_AS_PNG
constexpr int kBlendingTolerance = 3;
#else
constexpr int kBlendingTolerance = 0;
#endif

QByteArray ReadResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The control on a face of its own, as the picture zone holds it.
struct Mounted {
  std::unique_ptr<QWidget> zone;
  SchematicView* view;
};

Mounted Mount(int page) {
  Mounted m{std::make_unique<QWidget>(), nullptr};
  m.zone->resize(240, 300);
  QPalette palette = m.zone->palette();
  palette.setColor(QPalette::Window, kFace);
  m.zone->setPalette(palette);
  m.zone->setAutoFillBackground(true);
  m.view = new SchematicView(page, m.zone.get());
  m.view->setGeometry(12, 23, 220, 250);
  return m;
}

QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class SchematicTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureLoadsFromResources_data() { pictureTable(); }
  void pictureLoadsFromResources();
  void naturalSizeComesFromThePictureFile_data() { pictureTable(); }
  void naturalSizeComesFromThePictureFile();
  void shownSizeAndOffsetInTheControl_data() { pictureTable(); }
  void shownSizeAndOffsetInTheControl();
  void controlPaintsThePictureScaledIntoItsRectangleOnly_data() { pictureTable(); }
  void controlPaintsThePictureScaledIntoItsRectangleOnly();
  void repaintingRedrawsTheSamePicture_data() { pictureTable(); }
  void repaintingRedrawsTheSamePicture();
  void picturesHoldOnlyTheirLabels_data() { pictureTable(); }
  void picturesHoldOnlyTheirLabels();

  void svgNaturalSize_data();
  void svgNaturalSize();
  void calibriFallsBackToCarlito();

  void iconIs48By48WithAlpha();
  void iconHasSixteenBlueDotsOnItsCircle();
  void iconIsBlueOnly();

 private:
  void pictureTable();
};

void SchematicTest::pictureTable() {
  QTest::addColumn<int>("page");
  QTest::addColumn<PictureSize>("natural");
  QTest::addColumn<QRect>("shown");
  QTest::addColumn<int>("o_size");
  QTest::addColumn<int>("axis_label_size");

  // The natural size is the picture's physical size at 96 pixels per inch.
  // Every picture fills the full width but picture 7, which fills the height.
  QTest::newRow("1 pipe") << 1 << PictureSize{396, 401} << QRect(0, 14, 220, 222) << 28 << 18;
  QTest::newRow("2 box") << 2 << PictureSize{477, 465} << QRect(0, 18, 220, 214) << 28 << 18;
  // One pixel narrower than the box picture, same shown size.
  QTest::newRow("3 I-section") << 3 << PictureSize{476, 465} << QRect(0, 18, 220, 214) << 28 << 18;
  QTest::newRow("4 plate") << 4 << PictureSize{379, 388} << QRect(0, 12, 220, 225) << 28 << 18;
  QTest::newRow("5 circle") << 5 << PictureSize{399, 408} << QRect(0, 13, 220, 224) << 28 << 18;
  // Twice the scale: axis labels twice as high, "o" as high as they are; 699,
  // not 700, wide.
  QTest::newRow("6 row") << 6 << PictureSize{699, 752} << QRect(0, 7, 220, 236) << 36 << 36;
  QTest::newRow("7 point") << 7 << PictureSize{319, 386} << QRect(7, 0, 206, 250) << 28 << 18;
}

void SchematicTest::pictureLoadsFromResources() {
  QFETCH(int, page);
  const QByteArray svg = ReadResource(kestrova::SchematicResource(page));
  QVERIFY2(!svg.isEmpty(), qPrintable(kestrova::SchematicResource(page)));
#ifndef KESTROVA_PICTURES_AS_PNG
  QSvgRenderer renderer(svg);
  QVERIFY(renderer.isValid());
#endif

  const Mounted m = Mount(page);
  QVERIFY(m.view->HasPicture());
  QCOMPARE(m.view->page_number(), page);
}

void SchematicTest::naturalSizeComesFromThePictureFile() {
  QFETCH(int, page);
  QFETCH(PictureSize, natural);
  const QByteArray svg = ReadResource(kestrova::SchematicResource(page));
  QCOMPARE(kestrova::SvgNaturalSize(svg), natural);
  QCOMPARE(Mount(page).view->NaturalSize(), natural);
}

void SchematicTest::shownSizeAndOffsetInTheControl() {
  QFETCH(int, page);
  QFETCH(QRect, shown);
  QCOMPARE(Mount(page).view->ShownRect(), shown);
}

void SchematicTest::controlPaintsThePictureScaledIntoItsRectangleOnly() {
  QFETCH(int, page);
  QFETCH(QRect, shown);
  const Mounted m = Mount(page);
  const QImage painted = Grab(m.view);
  QCOMPARE(painted.size(), QSize(220, 250));

  // The same picture (its SVG, or on Windows its PNGs), stretched over the
  // shown rectangle on the same face.
  QImage expected(painted.size(), QImage::Format_ARGB32);
  expected.fill(kFace);
  {
    QPainter p(&expected);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(shown);
    kestrova::AssetPicture(QStringLiteral("schematic%1").arg(page)).Draw(p, QRectF(shown));
  }

  int inked = 0;
  for (int y = 0; y < painted.height(); ++y) {
    for (int x = 0; x < painted.width(); ++x) {
      const QRgb got = painted.pixel(x, y);
      if (!shown.contains(x, y)) {
        QVERIFY2(got == kFace.rgb(),
                 qPrintable(QStringLiteral("ink outside at %1,%2").arg(x).arg(y)));
        continue;
      }
      const QRgb want = expected.pixel(x, y);
      const int off =
          std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                    std::abs(qBlue(got) - qBlue(want))});
      QVERIFY2(off <= kBlendingTolerance, qPrintable(QStringLiteral("pixel %1,%2: %3 for %4")
                                                         .arg(x)
                                                         .arg(y)
                                                         .arg(got, 8, 16)
                                                         .arg(want, 8, 16)));
      if (qGray(got) < 64) ++inked;
    }
  }
  // Something black was drawn: the picture did not come out empty.
  QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
}

void SchematicTest::repaintingRedrawsTheSamePicture() {
  QFETCH(int, page);
  const Mounted m = Mount(page);
  const QImage first = Grab(m.view);
  m.view->repaint();
  QCOMPARE(Grab(m.view), first);
  // A second control of the same page draws the same: the picture is fixed.
  const Mounted other = Mount(page);
  QCOMPARE(Grab(other.view), first);
}

void SchematicTest::picturesHoldOnlyTheirLabels() {
  QFETCH(int, page);
  QFETCH(int, o_size);
  QFETCH(int, axis_label_size);
  QXmlStreamReader xml(ReadResource(kestrova::SchematicResource(page)));
  // Font attributes as inherited down the element tree.
  struct Font {
    QString family, size;
  };
  QList<Font> fonts{{}};
  QSet<QString> texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      fonts.removeLast();
      continue;
    }
    if (!xml.isStartElement()) continue;
    Font font = fonts.last();
    const auto attributes = xml.attributes();
    if (attributes.hasAttribute(QStringLiteral("font-family")))
      font.family = attributes.value(QStringLiteral("font-family")).toString();
    if (attributes.hasAttribute(QStringLiteral("font-size")))
      font.size = attributes.value(QStringLiteral("font-size")).toString();
    fonts.append(font);
    if (xml.name() != QLatin1String("text")) continue;

    const QString text = xml.readElementText();  // consumes the end element
    fonts.removeLast();
    texts.insert(text);
    QCOMPARE(font.family, QStringLiteral("Calibri"));
    QCOMPARE(font.size.toInt(), text == QStringLiteral("o") ? o_size : axis_label_size);
  }
  QVERIFY(!xml.hasError());
  QCOMPARE(texts, (QSet<QString>{QStringLiteral("o"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("2")}));
}

void SchematicTest::svgNaturalSize_data() {
  QTest::addColumn<QByteArray>("svg");
  QTest::addColumn<PictureSize>("natural");

  const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  QTest::newRow("points") << head + "width=\"297pt\" height=\"300.75pt\"/>"
                          << PictureSize{396, 401};
  QTest::newRow("pixels") << head + "width=\"48px\" height=\"48\"/>" << PictureSize{48, 48};
  QTest::newRow("inches") << head + "width=\"1in\" height=\"0.5in\"/>" << PictureSize{96, 48};
  QTest::newRow("viewBox alone") << head + "viewBox=\"0 0 48 32\"/>" << PictureSize{48, 32};
  QTest::newRow("viewBox with commas")
      << head + "viewBox=\"0,0,10.4,20.6\"/>" << PictureSize{10, 21};
  // A size given on one side only is no size.
  QTest::newRow("width only") << head + "width=\"10pt\" viewBox=\"0 0 5 5\"/>" << PictureSize{};
  QTest::newRow("percent") << head + "width=\"100%\" height=\"100%\"/>" << PictureSize{};
  QTest::newRow("no size at all") << head + "/>" << PictureSize{};
  QTest::newRow("not svg") << QByteArray("<html/>") << PictureSize{};
  QTest::newRow("not xml") << QByteArray("svg") << PictureSize{};
}

void SchematicTest::svgNaturalSize() {
  QFETCH(QByteArray, svg);
  QFETCH(PictureSize, natural);
  QCOMPARE(kestrova::SvgNaturalSize(svg), natural);
}

void SchematicTest::calibriFallsBackToCarlito() {
  kestrova::LoadPictureResources();
  const QString family = QFontInfo(QFont(QStringLiteral("Calibri"))).family();
  QVERIFY2(family == QStringLiteral("Calibri") || family == QStringLiteral("Carlito"),
           qPrintable(family));
}

void SchematicTest::iconIs48By48WithAlpha() {
  const QIcon icon = kestrova::KestrovaIcon();
  QVERIFY(!icon.isNull());
  QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
  const QPixmap pixmap = icon.pixmap(QSize(48, 48));
  QCOMPARE(pixmap.size(), QSize(48, 48));
  QVERIFY(pixmap.hasAlphaChannel());
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  // The corners and the middle of each quarter lie outside the dots and the name.
  for (const QPoint p :
       {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47), QPoint(12, 12), QPoint(35, 35)})
    QVERIFY2(qAlpha(image.pixel(p)) == 0,
             qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void SchematicTest::iconHasSixteenBlueDotsOnItsCircle() {
  const QImage image = kestrova::KestrovaIcon()
                           .pixmap(QSize(48, 48))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  // Dots 4 pixels across on a circle 44 across: the pixel holding each dot's
  // centre is solid blue, and the circle halfway between two dots is bare.
  for (int k = 0; k < 16; ++k) {
    const double at = k * 22.5 * M_PI / 180;
    const QPoint dot(int(24 + 22 * std::cos(at)), int(24 - 22 * std::sin(at)));
    QCOMPARE(image.pixel(dot), qRgba(0, 0, 255, 255));
    const double between = (k + 0.5) * 22.5 * M_PI / 180;
    const QPoint gap(int(24 + 22 * std::cos(between)), int(24 - 22 * std::sin(between)));
    QCOMPARE(qAlpha(image.pixel(gap)), 0);
  }
  // Straight above, below, left and right of the centre.
  for (const QPoint p : {QPoint(24, 2), QPoint(24, 46), QPoint(2, 24), QPoint(46, 24)})
    QCOMPARE(qBlue(image.pixel(p)), 255);
}

void SchematicTest::iconIsBlueOnly() {
  const QImage image = kestrova::KestrovaIcon()
                           .pixmap(QSize(48, 48))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  int lettering = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 0) continue;
      QVERIFY2(qRed(p) == 0 && qGreen(p) == 0,
               qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(p, 8, 16)));
      // The name across the middle, inside the ring of dots.
      if (std::hypot(x + 0.5 - 24, y + 0.5 - 24) < 17) ++lettering;
    }
  }
  QVERIFY2(lettering > 40, qPrintable(QString::number(lettering)));
}

QTEST_MAIN(SchematicTest)
#include "schematic_test.moc"
