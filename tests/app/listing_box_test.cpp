// The text box widget on its own: editing by keyboard and mouse, the
// clipboard, wrapping for display only and the scroll bar.

#include "app/listing_box.h"

#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include "app/application.h"
#include "app/fonts.h"

using namespace kestrova;

namespace {

// Runs a script of keys: "type:TEXT" types TEXT, other tokens are keys with
// optional "S-" (Shift) and "C-" (Control) in front: "S-Left", "C-Home",
// "C-a", "Return", "Backspace", "Delete", "Up", "Down", "Home", "End",
// "PgUp", "PgDown".
void RunKeys(ListingBox& box, const QString& script) {
  static const QHash<QString, Qt::Key> keys = {{"Left", Qt::Key_Left},
                                               {"Right", Qt::Key_Right},
                                               {"Up", Qt::Key_Up},
                                               {"Down", Qt::Key_Down},
                                               {"Home", Qt::Key_Home},
                                               {"End", Qt::Key_End},
                                               {"PgUp", Qt::Key_PageUp},
                                               {"PgDown", Qt::Key_PageDown},
                                               {"Return", Qt::Key_Return},
                                               {"Backspace", Qt::Key_Backspace},
                                               {"Delete", Qt::Key_Delete},
                                               {"a", Qt::Key_A},
                                               {"c", Qt::Key_C},
                                               {"x", Qt::Key_X},
                                               {"v", Qt::Key_V}};
  for (QString token : script.split(' ', Qt::SkipEmptyParts)) {
    if (token.startsWith("type:")) {
      QTest::keyClicks(&box, token.mid(5));
      continue;
    }
    Qt::KeyboardModifiers modifiers;
    while (token.size() > 2 && token[1] == '-') {
      modifiers |= token[0] == 'S' ? Qt::ShiftModifier : Qt::ControlModifier;
      token = token.mid(2);
    }
    QVERIFY2(keys.contains(token), qPrintable(token));
    QTest::keyClick(&box, keys[token], modifiers);
  }
}

}  // namespace

class ListingBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void init() {
    box_ = std::make_unique<ListingBox>();
    box_->setFont(TextBoxFont());
    box_->resize(457, 209);
    box_->show();
    QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
    box_->activateWindow();
    box_->setFocus();
  }

  void cleanup() { box_.reset(); }

  // Each row: the text before (breaks as "\n"), the caret, the keys, and the
  // text, selection start and caret after.
  void keysEdit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("caretAfter");
    QTest::newRow("typing and Return") << "" << 0 << "type:ab Return type:c"
                                       << "ab\nc" << 4 << 4;
    QTest::newRow("Backspace at a line start joins the lines") << "ab\ncd" << 3 << "Backspace"
                                                               << "abcd" << 2 << 2;
    QTest::newRow("Delete at a line end joins the lines") << "ab\ncd" << 2 << "Delete"
                                                          << "abcd" << 2 << 2;
    QTest::newRow("Shift+Left selects, typing replaces") << "abc" << 3 << "S-Left S-Left type:X"
                                                         << "aX" << 2 << 2;
    QTest::newRow("Shift+Left over a break") << "ab\ncd" << 3 << "S-Left"
                                             << "ab\ncd" << 2 << 2;
    QTest::newRow("Left collapses a selection to its start") << "abcd" << 3 << "S-Left S-Left Left"
                                                             << "abcd" << 1 << 1;
    QTest::newRow("Select All, Delete empties") << "ab\ncd" << 1 << "C-a Delete"
                                                << "" << 0 << 0;
    QTest::newRow("Up keeps the column") << "abcd\nefgh" << 7 << "Up"
                                         << "abcd\nefgh" << 2 << 2;
    QTest::newRow("Down to a shorter line stops at its end") << "abcd\nef" << 3 << "Down"
                                                             << "abcd\nef" << 7 << 7;
    QTest::newRow("Up on the first line goes to the start") << "abcd" << 2 << "Up"
                                                            << "abcd" << 0 << 0;
    QTest::newRow("Home and End of the line") << "ab\ncde\nf" << 4 << "End S-Home"
                                              << "ab\ncde\nf" << 3 << 3;
    QTest::newRow("Control+End and Control+Home") << "ab\ncd" << 1 << "C-End type:! C-Home type:?"
                                                  << "?ab\ncd!" << 1 << 1;
    QTest::newRow("Control+Shift+End selects to the end") << "ab\ncd" << 1 << "S-C-End"
                                                          << "ab\ncd" << 1 << 5;
    QTest::newRow("no-break space typed as it is")
        << "" << 0 << QStringLiteral("type:x\u00A0y") << QStringLiteral("x\u00A0y") << 4 << 4;
    QTest::newRow("a two-byte character is one step")
        << QStringLiteral("a\u00E9b") << 4 << "Left Left Backspace" << QStringLiteral("\u00E9b")
        << 0 << 0;
  }

  void keysEdit() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, selectionStart);
    QFETCH(int, caretAfter);
    box_->AppendListing(before.toStdString());
    box_->SetCaret(std::size_t(caret));
    RunKeys(*box_, keys);
    QCOMPARE(box_->PlainText(), after);
    QCOMPARE(int(box_->selection_start()), selectionStart);
    QCOMPARE(int(box_->caret()), caretAfter);
  }

  // The clipboard: Copy and Cut write the selection with CR LF breaks; Paste
  // takes every kind of break as one.
  void clipboardKeys() {
    box_->AppendListing("*Transverse Shear\r\n1e+10,1e+10\r\n");
    RunKeys(*box_, "C-Home Down S-End S-Right S-Right C-c");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1e+10,1e+10\r\n"));
    RunKeys(*box_, "C-x");
    QCOMPARE(box_->PlainText(), QStringLiteral("*Transverse Shear\n"));
    QApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc\u2028d"));
    RunKeys(*box_, "C-v");
    QCOMPARE(box_->PlainText(), QStringLiteral("*Transverse Shear\na\nb\nc\nd"));
    RunKeys(*box_, "C-a C-c");
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("*Transverse Shear\r\na\r\nb\r\nc\r\nd"));
  }

  // A line longer than the box shows on several rows and keeps no break of
  // the display's: Copy gives it back whole.
  void wrapsForDisplayOnly() {
    QString line;
    for (int i = 0; i < 40; ++i) line += QStringLiteral("word%1 ").arg(i);
    box_->AppendListing(line.toStdString() + "\r\nnext\r\n");
    // End goes to the end of the first row, not of the line.
    RunKeys(*box_, "C-Home End");
    QVERIFY2(box_->caret() > 20 && box_->caret() < std::size_t(line.size()),
             qPrintable(QString::number(box_->caret())));
    // Down from the first row stays in the same line.
    RunKeys(*box_, "C-Home Down");
    QVERIFY(box_->caret() > 0 && box_->caret() < std::size_t(line.size()));
    RunKeys(*box_, "C-a C-c");
    QCOMPARE(QApplication::clipboard()->text(), line + QStringLiteral("\r\nnext\r\n"));
  }

  // The mouse puts the caret where it is pressed and selects by dragging; a
  // double click selects a word.
  void mouseSelects() {
    box_->AppendListing("alpha beta\r\ngamma\r\n");
    QWidget* view = box_->viewport();
    const int pitch = box_->line_pitch();
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 4 + pitch / 2));
    QCOMPARE(int(box_->caret()), 0);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(2, 4 + pitch / 2));
    QTest::mouseMove(view, QPoint(400, 4 + pitch + pitch / 2));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(400, 4 + pitch + pitch / 2));
    QCOMPARE(int(box_->selection_start()), 0);
    QCOMPARE(int(box_->selection_end()), 16);  // the end of "gamma"
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(70, 4 + pitch / 2));
    QCOMPARE(box_->SelectedText(), QStringLiteral("beta"));
  }

  // The scroll bar counts lines; the last value shows the last line at the
  // bottom, and the caret pulls the view along.
  void scrollBarCountsLines() {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\r\n";
    box_->AppendListing(text);
    QCoreApplication::processEvents();
    QScrollBar* bar = box_->verticalScrollBar();
    const int in_view = (box_->viewport()->height() - 4) / box_->line_pitch();
    QCOMPARE(bar->maximum(), 101 - in_view);
    QCOMPARE(bar->pageStep(), in_view);
    RunKeys(*box_, "C-End");
    QCOMPARE(bar->value(), bar->maximum());
    RunKeys(*box_, "C-Home");
    QCOMPARE(bar->value(), 0);
    RunKeys(*box_, "PgDown");
    QCOMPARE(int(box_->text().LineOf(box_->caret())), in_view);
    bar->setValue(50);
    QCOMPARE(int(box_->top_line()), 50);
    box_->Clear();
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(int(box_->top_line()), 0);
  }

  // Tab leaves the box, as in a dialog; it types nothing.
  void tabMovesTheFocusOn() {
    QWidget window;
    auto* box = new ListingBox(&window);
    auto* next = new ListingBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
    QVERIFY(box->text().empty());
  }

 private:
  std::unique_ptr<ListingBox> box_;
};

QTEST_MAIN(ListingBoxTest)
#include "listing_box_test.moc"
