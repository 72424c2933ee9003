// The output text box as the user sees it, from pictures of the box: how far
// apart its lines stand and how many it shows, and that a long Print fills it
// while the Print is still running.

#include <QFontMetricsF>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>

#include "app/fonts.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// The first rows of each run of rows with dark pixels in the box's left part,
// inside its frame: the tops of the lines' ink. A gap of a row or two is no
// new line: Windows draws a "*" apart from the letters below it. Runs cut by
// the box's lower edge are left out.
std::vector<int> InkTops(const QImage& image) {
  const int left = 3, right = std::min(image.width() - 20, 120);
  const int top = 2, bottom = image.height() - 2;
  constexpr int kGapInALine = 2;
  std::vector<int> tops;
  int last_dark = -100;
  for (int y = top; y < bottom; ++y) {
    bool dark = false;
    for (int x = left; x < right && !dark; ++x) dark = qGray(image.pixel(x, y)) < 128;
    if (!dark) continue;
    if (y - last_dark > kGapInALine + 1) tops.push_back(y);
    last_dark = y;
  }
  if (last_dark >= bottom - 1 && !tops.empty()) tops.pop_back();
  return tops;
}

}  // namespace

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpTestApplication(); }
  void init() { ui_.Open(); }
  void cleanup() {
    const QStringList found = ui_.Close();
    QVERIFY2(found.isEmpty(), qPrintable("a modal widget appeared: " + found.join(", ")));
  }

  // Lines stand the face's ascent plus descent apart, with no extra gap
  // (Calibri and Carlito at 16 pixels: 20), so a box of 209 pixels shows ten.
  void linesStandAscentPlusDescentApart_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("lines");
    QTest::newRow("pipe, 209 pixels high") << 1 << 10;
    QTest::newRow("box, 217 pixels high") << 2 << 10;
    QTest::newRow("I-section, 137 pixels high") << 3 << 6;
  }

  void linesStandAscentPlusDescentApart() {
    QFETCH(int, page);
    QFETCH(int, lines);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    auto* box = Find<QWidget>(*ui_.window, QStringLiteral("Memo%1").arg(page));
    QVERIFY(box != nullptr);
    box->setFocus();
    for (int i = 0; i < 14; ++i) {
      QTest::keyClicks(box, "H");
      QTest::keyClick(box, Qt::Key_Return);
    }
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    Find<QWidget>(*ui_.window, QStringLiteral("Edit1"))->setFocus();  // no caret in the picture
    QTRY_VERIFY(!box->hasFocus());

    const QImage image = box->grab().toImage();
    const std::vector<int> tops = InkTops(image);
    const QFontMetricsF metrics(TextBoxFont());
    const int pitch = qRound(metrics.ascent() + metrics.descent());
    QVERIFY2(pitch >= 19 && pitch <= 21, qPrintable(QString::number(pitch)));
    QVERIFY2(tops.size() >= 2, qPrintable(QString::number(tops.size())));
    for (std::size_t i = 1; i < tops.size(); ++i) QCOMPARE(tops[i] - tops[i - 1], pitch);
    QCOMPARE(int(tops.size()), lines);
  }

  // A long Print shows its lines as it writes them; Cancel during the fill
  // stops it.
  void boxFillsWhileThePrintRuns() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    SectionPage* pipe = PageOf(*ui_.window, 1);
    Find<QLineEdit>(*ui_.window, "Edit3")->setText("400000");
    pipe->set_progress_delay(std::chrono::milliseconds(0));
    auto* box = Find<QWidget>(*ui_.window, "Memo1");
    int lines_seen = 0;
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, [&] {
      for (QProgressDialog* progress : ui_.window->findChildren<QProgressDialog*>()) {
        if (!progress->isVisible() || cancelled) continue;
        lines_seen = int(InkTops(box->grab().toImage()).size());
        if (lines_seen == 0) continue;  // nothing written yet: wait for the next look
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        cancelled = true;
      }
    });
    poll.start();
    pipe->Print();
    poll.stop();
    QVERIFY2(cancelled, "the box showed no line while the Print ran");
    QCOMPARE(lines_seen, 10);
    QVERIFY(ui_.dialogs->calls.empty());
  }

 private:
  TestWindow ui_;
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
