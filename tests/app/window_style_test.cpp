// The window's style draws group box frames as Fusion's picture of them looks,
// and gives the menu bar's overflow button no picture.

#include "app/window_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QStyleFactory>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/fonts.h"

namespace {

// The group box alone on a face of its own, painted with `style`.
QImage PaintGroupBox(QStyle* style, const QString& title, QSize size, bool checkable,
                     const QColor& face) {
  QWidget zone;
  zone.setStyle(style);
  QPalette palette = zone.palette();
  palette.setColor(QPalette::Window, face);
  zone.setPalette(palette);
  zone.setAutoFillBackground(true);
  zone.setFont(kestrova::WindowFont());
  zone.resize(size + QSize(20, 20));
  auto* box = new QGroupBox(title, &zone);
  box->setStyle(style);
  box->setCheckable(checkable);
  box->setGeometry(QRect(QPoint(10, 10), size));
  return zone.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class WindowStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void groupBoxesAsFusionPaintsThem_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QColor>("face");
    const QColor window_face = QApplication::palette().color(QPalette::Window);
    // The window's four boxes, on the page face and on a dark face (the
    // tint is translucent, so a wrong alpha shows on either).
    QTest::newRow("input group") << QStringLiteral("信息输入区 Information Input")
                                 << QSize(265, 370) << false << window_face;
    QTest::newRow("picture zone") << QStringLiteral("图形区 Picture Zone") << QSize(472, 280)
                                  << false << QColor(40, 60, 90);
    QTest::newRow("output group") << QStringLiteral("输出纤维离散信息 Print Fiber Information")
                                  << QSize(472, 220) << false << window_face;
    // Boxes the window does not have: the frame must still be whole.
    QTest::newRow("no title") << QString() << QSize(120, 80) << false << window_face;
    QTest::newRow("checkable") << QStringLiteral("Box") << QSize(120, 80) << true
                               << QColor(40, 60, 90);
    QTest::newRow("smaller than the edges")
        << QStringLiteral("Box") << QSize(10, 12) << false << window_face;
  }

  void groupBoxesAsFusionPaintsThem() {
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, checkable);
    QFETCH(QColor, face);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    kestrova::WindowStyle window_style;
    const QImage expected = PaintGroupBox(fusion.get(), title, size, checkable, face);
    const QImage actual = PaintGroupBox(&window_style, title, size, checkable, face);
    QCOMPARE(actual.size(), expected.size());
    // The same pixels up to rounding (Fusion blends a picture, the style fills
    // colours), but for the few that round the frame's corners, where Fusion
    // smooths a little more: those within a small step. A line out of place
    // or a wrong shade is a step of 20 or more.
    auto near_corner = [&](int x, int y) {
      const int box_right = 10 + size.width() - 1, box_bottom = 10 + size.height() - 1;
      const bool near_left = x <= 10 + 4, near_right = x >= box_right - 4;
      const bool near_top = y <= 10 + 40, near_bottom = y >= box_bottom - 4;
      return (near_left || near_right) && (near_top || near_bottom);
    };
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
        const int step = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                   std::abs(qBlue(a) - qBlue(e))});
        if (step > (near_corner(x, y) ? 12 : 1)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, Fusion paints %4")
                               .arg(x)
                               .arg(y)
                               .arg(a, 8, 16)
                               .arg(e, 8, 16)));
        }
      }
    }
  }

  // The menu bar's overflow button has no picture (loading it would load
  // every image plug-in at start-up); the window's one menu never overflows.
  void menuBarOverflowButtonHasNoPicture() {
    kestrova::WindowStyle window_style;
    const QStyle& style = window_style;
    QVERIFY(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
    QVERIFY(!style.standardIcon(QStyle::SP_MessageBoxCritical).isNull());
  }
};

}  // namespace

QTEST_MAIN(WindowStyleTest)
#include "window_style_test.moc"
