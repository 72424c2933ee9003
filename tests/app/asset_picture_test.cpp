// The pictures as the Windows build has them: PNGs drawn from the SVGs at 1x
// and 2x by kestrova-render-assets, and the program's .ico. On Linux the tool
// is run here; the Windows build checks the PNGs it embedded.

#include "app/asset_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using kestrova::AssetPicture;
using kestrova::PictureSize;

Q_DECLARE_METATYPE(kestrova::PictureSize)

namespace {

const QStringList kPictures{"schematic1", "schematic2", "schematic3", "schematic4",
                            "schematic5", "schematic6", "schematic7", "kestrova_icon"};

}  // namespace

class AssetPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
#ifdef KESTROVA_PICTURES_AS_PNG
    folder_ = QStringLiteral(":/kestrova/png");
#else
    QVERIFY(dir_.isValid());
    folder_ = dir_.path();
    QProcess tool;
    tool.start(QStringLiteral(KESTROVA_RENDER_ASSETS_PATH), QStringList{folder_} + kPictures);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
#endif
  }

  void resources_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("resource");
    QTest::newRow("1x") << "schematic3" << 1 << ":/kestrova/png/schematic3.png";
    QTest::newRow("2x") << "schematic3" << 2 << ":/kestrova/png/schematic3@2x.png";
  }
  void resources() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QString, resource);
    QCOMPARE(kestrova::AssetPngResource(name, scale), resource);
  }

  // The 1x image has the SVG's natural size (SvgNaturalSize), the 2x one
  // twice it, and both hold the picture, not an empty canvas.
  void pngsAtOneAndTwiceTheNaturalSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureSize>("natural");
    QTest::newRow("pipe") << "schematic1" << PictureSize{396, 401};
    QTest::newRow("box") << "schematic2" << PictureSize{477, 465};
    QTest::newRow("I-section") << "schematic3" << PictureSize{476, 465};
    QTest::newRow("plate") << "schematic4" << PictureSize{379, 388};
    QTest::newRow("circle") << "schematic5" << PictureSize{399, 408};
    QTest::newRow("row") << "schematic6" << PictureSize{699, 752};
    QTest::newRow("point") << "schematic7" << PictureSize{319, 386};
    QTest::newRow("icon") << "kestrova_icon" << PictureSize{48, 48};
  }
  void pngsAtOneAndTwiceTheNaturalSize() {
    QFETCH(QString, name);
    QFETCH(PictureSize, natural);
    QCOMPARE(AssetPicture(name).NaturalSize(), natural);
    for (const int scale : {1, 2}) {
      const QString file = QDir(folder_).filePath(scale == 1 ? name + QStringLiteral(".png")
                                                             : name + QStringLiteral("@2x.png"));
      const QImage image(file);
      QVERIFY2(!image.isNull(), qPrintable(file));
      QCOMPARE(image.size(), QSize(scale * natural.width, scale * natural.height));
      QVERIFY(image.hasAlphaChannel());
      int inked = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128;
      QVERIFY2(inked > 50 * scale * scale, qPrintable(QString::number(inked)));
    }
  }

#ifndef KESTROVA_PICTURES_AS_PNG
  // Explorer picks the size it shows from the icon's images.
  void icoHoldsTheIconAtFiveSizes() {
    QImageReader reader(QDir(folder_).filePath(QStringLiteral("kestrova.ico")));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 5);
    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
      QVERIFY(reader.jumpToImage(i));
      const QImage image = reader.read();
      QCOMPARE(image.width(), image.height());
      sides << image.width();
    }
    QCOMPARE(sides, (QList<int>{16, 24, 32, 48, 256}));
  }
#endif

  // Drawn at 1x the picture is its 1x image; a target twice as large in
  // device pixels gets the sharper 2x image, not the 1x one enlarged.
  void drawsTheImageMadeForTheTargetsSize() {
    const AssetPicture picture(QStringLiteral("kestrova_icon"));
    for (const int scale : {1, 2}) {
      QImage drawn(48 * scale, 48 * scale, QImage::Format_ARGB32_Premultiplied);
      drawn.fill(Qt::transparent);
      {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.Draw(painter, QRectF(0, 0, drawn.width(), drawn.height()));
      }
      const QString file =
          QDir(folder_).filePath(scale == 1 ? QStringLiteral("kestrova_icon.png")
                                            : QStringLiteral("kestrova_icon@2x.png"));
      QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      expected.setDevicePixelRatio(1);  // Qt reads "@2x" in a name as ratio 2
      QCOMPARE(drawn, expected);
    }
  }

 private:
  QTemporaryDir dir_;
  QString folder_;
};

QTEST_MAIN(AssetPictureTest)
#include "asset_picture_test.moc"
