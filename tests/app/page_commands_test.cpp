// Print, Copy and Clear on the pages of a real window: the listing in the text
// box and the recorded figure in the paint box, what a failed Print leaves,
// the clipboard, the cleared fields, the fiber limit, and a cancelled Print
// with what the window says of it.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>

#include "app/check_figure_view.h"
#include "app/listing_box.h"
#include "app/print_progress.h"
#include "core/check_figure.h"
#include "core/print.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

const char* const kGoldenFiles[] = {
    "pipe_default.txt",   "box_default.txt", "i_section_default.txt", "plate_default.txt",
    "circle_default.txt", "row_default.txt", "point_default.txt"};

// The figure a Print with the initial texts records, straight from the core.
std::vector<FigureStep> CoreFigure(const PageSpec& page) {
  StringListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height);
  RunPrint(page, NamedFieldTexts(), sink, figure);
  return figure.steps();
}

QStringList Ops(const std::vector<FigureStep>& steps) {
  return QString::fromStdString(FigureOpsText(steps)).split('\n', Qt::SkipEmptyParts);
}

// The steps after the first blank, as ops lines.
QStringList DrawnOps(const CheckFigureView* view) {
  QStringList ops = Ops(view->steps());
  if (!ops.isEmpty() && ops.first() == "blank") ops.removeFirst();
  return ops;
}

QString Text(QWidget& root, const QString& name) {
  if (auto* edit = Find<QLineEdit>(root, name)) return edit->text();
  if (auto* combo = Find<QComboBox>(root, name)) return combo->currentText();
  return QStringLiteral("<no %1>").arg(name);
}

void SetText(QWidget& root, const QString& name, const QString& text) {
  if (auto* edit = Find<QLineEdit>(root, name)) edit->setText(text);
  if (auto* combo = Find<QComboBox>(root, name)) combo->setEditText(text);
}

// Everything a page shows, to tell that another page's commands left it alone.
QStringList Snapshot(MainWindow& window, int page) {
  SectionPage* p = PageOf(window, page);
  QStringList out;
  for (const FieldSpec& field : p->spec().fields) {
    const QString name = QString::fromUtf8(field.control.data(), qsizetype(field.control.size()));
    out << name + "=" + Text(window, name);
  }
  out << p->text_box()->PlainText() << Ops(p->figure_view()->steps());
  return out;
}

}  // namespace

class PageCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpTestApplication(); }

  void init() { ui_.Open(); }

  void cleanup() {
    const QStringList found = ui_.Close();
    QVERIFY2(found.isEmpty(), qPrintable("a modal widget appeared: " + found.join(", ")));
  }

  // Print with the initial texts: the page's whole listing, byte for byte, and
  // the figure the core records for a box of the page's size.
  void printWritesTheListingAndFigure_data() {
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 7; ++page) QTest::addRow("%s", kGoldenFiles[page - 1]) << page;
  }

  void printWritesTheListingAndFigure() {
    QFETCH(int, page);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    SectionPage* p = PageOf(*ui_.window, page);
    QTest::mouseClick(
        Find<QPushButton>(*ui_.window, QString::fromUtf8(p->spec().print_button.data(),
                                                         qsizetype(p->spec().print_button.size()))),
        Qt::LeftButton);
    QVERIFY2(ui_.dialogs->calls.empty(),
             qPrintable(ui_.dialogs->calls.empty() ? QString() : ui_.dialogs->calls[0].text));
    const QByteArray golden = ReadFileBytes(TestDataFile(kGoldenFiles[page - 1]));
    QVERIFY(!golden.isEmpty());
    QCOMPARE(p->text_box()->PlainText(), QString::fromUtf8(golden).replace("\r\n", "\n"));
    QCOMPARE(Ops(p->figure_view()->steps()), Ops(CoreFigure(p->spec())));
    QCOMPARE(p->figure_view()->size(), QSize(p->spec().figure_width, p->spec().figure_height));
  }

  // Under a "," separator every page's initial texts print as they do under
  // ".": pages made after the separator was taken show it in their initial
  // texts, and page 1, made before, has its initial texts rewritten.
  void initialTextsPrintUnderACommaSeparator_data() { printWritesTheListingAndFigure_data(); }

  void initialTextsPrintUnderACommaSeparator() {
    QFETCH(int, page);
    RecordingDialogs dialogs;
    MainWindow window(dialogs);
    window.SetDecimalSeparatorSource([] { return QStringLiteral(","); });
    window.BuildAllPages();
    SectionPage* p = PageOf(window, page);
    p->Print();
    QVERIFY2(dialogs.calls.empty(),
             qPrintable(dialogs.calls.empty() ? QString() : dialogs.calls[0].text));
    const QByteArray golden = ReadFileBytes(TestDataFile(kGoldenFiles[page - 1]));
    QCOMPARE(p->text_box()->PlainText(), QString::fromUtf8(golden).replace("\r\n", "\n"));
  }

  // A locale change rewrites only the initial texts a field still holds.
  void separatorChangeRewritesOnlyInitialTexts() {
    QString separator = QStringLiteral(".");
    ui_.window->SetDecimalSeparatorSource([&separator] { return separator; });
    QCOMPARE(Text(*ui_.window, "Edit43"), QStringLiteral("314.2"));
    SetText(*ui_.window, "Edit51", QStringLiteral("12.5"));  // typed over the row's 314.2
    separator = QStringLiteral(",");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(ui_.window.get(), &change);
    QCOMPARE(Text(*ui_.window, "Edit43"), QStringLiteral("314,2"));
    QCOMPARE(Text(*ui_.window, "Edit51"), QStringLiteral("12.5"));
    QCOMPARE(Text(*ui_.window, "Edit42"), QStringLiteral("200"));
    separator = QStringLiteral(".");
    QApplication::sendEvent(ui_.window.get(), &change);
    QCOMPARE(Text(*ui_.window, "Edit43"), QStringLiteral("314.2"));
  }

  // A fill shows the ground under the paint box, as a blank box does: after
  // Print every pixel of the box is either the blue pen or exactly what the
  // blank box showed there.
  void fillsShowTheGroundUnderTheBox_data() { printWritesTheListingAndFigure_data(); }

  void fillsShowTheGroundUnderTheBox() {
    QFETCH(int, page);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    SectionPage* p = PageOf(*ui_.window, page);
    const CheckFigureView* view = p->figure_view();
    const QRect area(view->mapTo(ui_.window.get(), QPoint(0, 0)), view->size());
    const QImage blank = ui_.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    p->Print();
    const QImage drawn = ui_.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), blank.size());
    int blue = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QRgb pixel = drawn.pixel(x, y);
        if (pixel == qRgb(0, 0, 255)) {
          ++blue;
          continue;
        }
        if (pixel != blank.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the blank box %4")
                               .arg(x)
                               .arg(y)
                               .arg(QColor(pixel).name(), QColor(blank.pixel(x, y)).name())));
        }
      }
    }
    QVERIFY(blue > 0);
  }

  // The pipe page's default figure.
  void pipeFigureIsTheRingsAndMarks() {
    SectionPage* pipe = PageOf(*ui_.window, 1);
    pipe->Print();
    const QStringList ops = DrawnOps(pipe->figure_view());
    QCOMPARE(ops.size(), 4 + 20 * 4);
    QCOMPARE(ops.mid(0, 4), QStringList({"color 0000FF", "width 5", "ellipse 10 25 210 225",
                                         "ellipse 20 35 200 215"}));
    QCOMPARE(ops.mid(4, 4),
             QStringList({"color 0000FF", "width 2", "moveto 210 125", "lineto 200 125"}));
    QCOMPARE(ops.mid(8, 4),
             QStringList({"color 0000FF", "width 2", "moveto 205 156", "lineto 196 153"}));
    QCOMPARE(ops.mid(80, 4),
             QStringList({"color 0000FF", "width 2", "moveto 205 94", "lineto 196 97"}));
  }

  // A Print that stops: which box, and what the text box and the figure hold.
  void failedPrintLeavesWhatItSays_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("fields");  // NAME=TEXT
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad real") << 1 << QStringList{"Edit1=x"} << "error"
                              << "'x' is not a valid floating point value.";
    QTest::newRow("empty real") << 7 << QStringList{"Edit59="} << "error"
                                << "'' is not a valid floating point value.";
    QTest::newRow("trailing blank in a count") << 1 << QStringList{"Edit3=20 "} << "error"
                                               << "'20 ' is not a valid integer value.";
    QTest::newRow("start number empty") << 1 << QStringList{"Edit8="} << "error"
                                        << "'' is not a valid integer value.";
    QTest::newRow("count of 0") << 1 << QStringList{"Edit3=0"} << "error"
                                << "Floating point division by zero.";
    QTest::newRow("overflow") << 1 << QStringList{"Edit1=1e400"} << "error"
                              << "Floating point overflow.";
    QTest::newRow("wall thicker than diameter") << 1 << QStringList{"Edit2=300"} << "input error"
                                                << "";
    QTest::newRow("check before the bad count")
        << 1 << QStringList{"Edit2=300", "Edit3="} << "input error"
        << "";
    QTest::newRow("box field") << 2 << QStringList{"Edit18=wide"} << "error"
                               << "'wide' is not a valid floating point value.";
    // The Unicode line and paragraph separators break a line as CR LF does.
    QTest::newRow("line separator in the element name")
        << 1 << QStringList{QStringLiteral("Edit6=Set\u2028A")} << "error"
        << "The element name must not contain a line break.";
    QTest::newRow("paragraph separator in the material")
        << 5 << QStringList{QStringLiteral("ComboBox5=Steel\u2029B")} << "error"
        << "The fiber material name must not contain a line break.";
    QTest::newRow("too many fibers") << 1 << QStringList{"Edit3=1000001"} << "error"
                                     << "Too many fibers: at most 1000000 per Print.";
    QTest::newRow("too many fibers, box")
        << 2 << QStringList{"Edit11=300000", "Edit17=200001"} << "error"
        << "Too many fibers: at most 1000000 per Print.";
  }

  void failedPrintLeavesWhatItSays() {
    QFETCH(int, page);
    QFETCH(QStringList, fields);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    SectionPage* p = PageOf(*ui_.window, page);
    p->Print();  // a whole listing and figure first: the failed Print must wipe them
    QVERIFY(!p->text_box()->PlainText().isEmpty());
    const int other = page == 1 ? 2 : 1;
    PageOf(*ui_.window, other)->Print();
    const QStringList other_before = Snapshot(*ui_.window, other);
    ui_.dialogs->calls.clear();

    for (const QString& field : fields) {
      SetText(*ui_.window, field.section('=', 0, 0), field.section('=', 1));
    }
    p->Print();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{kind});
    QCOMPARE(ui_.dialogs->calls[0].text, message);
    // Every page reads all it needs before its first line or mark.
    QCOMPARE(p->text_box()->PlainText(), QString());
    QVERIFY(DrawnOps(p->figure_view()).isEmpty());
    // Fields keep their texts; other pages are untouched.
    for (const QString& field : fields) {
      QCOMPARE(Text(*ui_.window, field.section('=', 0, 0)), field.section('=', 1));
    }
    QCOMPARE(Snapshot(*ui_.window, other), other_before);
  }

  // After a failed Print the focus is in the field to mend, its text selected;
  // Return in any field prints.
  void failedPrintTakesTheUserToTheField_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focused");
    QTest::newRow("count that is no integer") << 1 << "Edit3"
                                              << "2x"
                                              << "Edit3";
    QTest::newRow("wall thicker than the pipe") << 1 << "Edit2"
                                                << "300"
                                                << "Edit1";
    QTest::newRow("box wall thicker than b") << 2 << "Edit18"
                                             << "5"
                                             << "Edit9";
    QTest::newRow("material with a line break") << 5 << "ComboBox5"
                                                << "a\nb"
                                                << "ComboBox5";
    QTest::newRow("row rotation") << 6 << "Edit55"
                                  << "1.2.3"
                                  << "Edit55";
  }

  void failedPrintTakesTheUserToTheField() {
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, focused);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    SetText(*ui_.window, control, text);
    // Return in the page's first edit runs Print.
    SectionPage* p = PageOf(*ui_.window, page);
    QWidget* first = p->field_tab_order().front();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(ui_.dialogs->calls.size(), std::size_t(1));
    QWidget* expected = Find<QWidget>(*ui_.window, focused);
    QVERIFY(expected != nullptr);
    QCOMPARE(QApplication::focusWidget() == expected ||
                 (qobject_cast<QComboBox*>(expected) != nullptr &&
                  QApplication::focusWidget() == qobject_cast<QComboBox*>(expected)->lineEdit()),
             true);
    const QLineEdit* edit = qobject_cast<QLineEdit*>(expected);
    if (edit == nullptr) edit = qobject_cast<QComboBox*>(expected)->lineEdit();
    QCOMPARE(edit->selectedText(), edit->text());
    QVERIFY(!edit->text().isEmpty());
  }

  void returnInAFieldPrints() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    for (const char* control : {"Edit8", "ComboBox1"}) {
      PageOf(*ui_.window, 1)->Clear();
      QWidget* widget = Find<QWidget>(*ui_.window, control);
      if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_Return);
      // Once, with the box for the cleared fields, which do not convert.
      QCOMPARE(ui_.dialogs->kinds().join(",") + control, QStringLiteral("error") + control);
      ui_.dialogs->calls.clear();
    }
  }

  void printStartsAfreshEachTime() {
    SectionPage* pipe = PageOf(*ui_.window, 1);
    SetText(*ui_.window, "Edit3", "4");
    pipe->Print();
    const QString first_text = pipe->text_box()->PlainText();
    const QStringList first_ops = DrawnOps(pipe->figure_view());
    QCOMPARE(first_ops.size(), 4 + 4 * 4);
    pipe->Print();
    QCOMPARE(pipe->text_box()->PlainText(), first_text);
    QCOMPARE(DrawnOps(pipe->figure_view()), first_ops);
    QCOMPARE(first_text.count('\n'), 2 + 2 * 4);
    QVERIFY(ui_.dialogs->calls.empty());
  }

  void copyPutsTheTextOnTheClipboard_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    const QString golden = QString::fromUtf8(ReadFileBytes(TestDataFile("pipe_default.txt")));
    QTest::newRow("after Print") << "print" << golden;
    QTest::newRow("typed text") << "type" << QStringLiteral("abc\r\nx\u00A0y");
    QTest::newRow("edited listing") << "print and edit" << QString(golden).append("end");
    QTest::newRow("empty box") << "nothing" << QStringLiteral("held before");
  }

  void copyPutsTheTextOnTheClipboard() {
    QFETCH(QString, how);
    QFETCH(QString, expected);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    SectionPage* pipe = PageOf(*ui_.window, 1);
    ListingBox* memo = pipe->text_box();
    if (how.startsWith("print"))
      QTest::mouseClick(Find<QPushButton>(*ui_.window, "Button1"), Qt::LeftButton);
    if (how == "print and edit") {
      memo->setFocus();
      QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
      QTest::keyClicks(memo, "end");
    }
    if (how == "type") {
      memo->setFocus();
      QTest::keyClicks(memo, "abc");
      QTest::keyClick(memo, Qt::Key_Return);
      QTest::keyClicks(memo, QStringLiteral("x\u00A0y"));
    }
    QTest::mouseClick(Find<QPushButton>(*ui_.window, "Button2"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), expected);
    // The text box keeps the focus with all its text selected.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo));
    QCOMPARE(memo->selection_start(), std::size_t(0));
    QCOMPARE(memo->selection_end(), memo->text().size());
  }

  // Where the window system has a primary selection (X11), Copy fills it too,
  // so a middle click pastes the listing. Run on an X server by the
  // xvfb-run test that tests/CMakeLists.txt registers.
  void copyAlsoFillsThePrimarySelection() {
    if (!QApplication::clipboard()->supportsSelection()) {
      QSKIP("no primary selection on this platform");
    }
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));  // no window manager to activate it
    QApplication::clipboard()->setText(QStringLiteral("held before"), QClipboard::Selection);
    QTest::mouseClick(Find<QPushButton>(*ui_.window, "Button1"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(*ui_.window, "Button2"), Qt::LeftButton);
    const QString golden = QString::fromUtf8(ReadFileBytes(TestDataFile("pipe_default.txt")));
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Selection), golden);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), golden);
  }

  // Clear on each page: text box and figure emptied, every edit emptied (not
  // set back), the material box back to "iSteel01" with its list kept, the
  // focus left on Clear, and the other pages untouched.
  void clearEmptiesThePage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("edits");
    QTest::addColumn<QString>("material");
    const int edits[] = {7, 9, 13, 8, 7, 8, 5};
    for (int page = 1; page <= 7; ++page) {
      QTest::addRow("page %d, picked material", page) << page << edits[page - 1] << "iSteel04";
      QTest::addRow("page %d, typed material", page) << page << edits[page - 1] << "MySteel";
    }
  }

  void clearEmptiesThePage() {
    QFETCH(int, page);
    QFETCH(int, edits);
    QFETCH(QString, material);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    SectionPage* p = PageOf(*ui_.window, page);
    p->Print();
    QVERIFY(!p->text_box()->PlainText().isEmpty());
    QVERIFY(!DrawnOps(p->figure_view()).isEmpty());
    auto* combo = Find<QComboBox>(*ui_.window, QStringLiteral("ComboBox%1").arg(page));
    combo->setEditText(material);
    const int other = page == 7 ? 6 : page + 1;
    PageOf(*ui_.window, other)->Print();
    const QStringList other_before = Snapshot(*ui_.window, other);

    auto* clear = Find<QPushButton>(
        *ui_.window,
        QString::fromUtf8(p->spec().clear_button.data(), qsizetype(p->spec().clear_button.size())));
    QCOMPARE(clear->text(), QStringLiteral("清空 Clear"));
    QTest::mouseClick(clear, Qt::LeftButton);

    QVERIFY(p->text_box()->PlainText().isEmpty());
    QVERIFY(p->figure_view()->steps().empty());
    auto* group = Find<QGroupBox>(*ui_.window, QStringLiteral("InputGroup%1").arg(page));
    const QList<QLineEdit*> all = group->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(int(all.size()), edits);
    for (QLineEdit* edit : all) QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QCOMPARE(combo->currentText(), QStringLiteral("iSteel01"));
    QCOMPARE(combo->count(), 5);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(clear));
    QCOMPARE(Snapshot(*ui_.window, other), other_before);
    QVERIFY(ui_.dialogs->calls.empty());

    // A Print now fails at the first field it reads.
    p->Print();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"error"});
    QVERIFY(ui_.dialogs->calls[0].text.startsWith("'' is not a valid"));
  }

  void textBoxKeepsTypedTextAcrossPageSwitches() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ListingBox* memo = PageOf(*ui_.window, 3)->text_box();
    ui_.window->page_control()->setCurrentIndex(2);
    memo->setFocus();
    QTest::keyClicks(memo, "my notes");
    ui_.window->page_control()->setCurrentIndex(5);
    ui_.window->page_control()->setCurrentIndex(2);
    QCOMPARE(memo->PlainText(), QStringLiteral("my notes"));
  }

  // The paint box shows the last Print's figure, and nothing after Clear:
  // what it keeps of a figure follows each Print.
  void paintBoxShowsTheLastPrint() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    SectionPage* pipe = PageOf(*ui_.window, 1);
    auto blue = [&] {
      const QImage image = pipe->figure_view()->grab().toImage();
      int count = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(0, 0, 255);
      }
      return count;
    };
    SetText(*ui_.window, "Edit3", "4");
    pipe->Print();
    const QImage four = pipe->figure_view()->grab().toImage();
    QVERIFY(blue() > 0);
    SetText(*ui_.window, "Edit3", "40");
    pipe->Print();
    QVERIFY(pipe->figure_view()->grab().toImage() != four);
    QTest::mouseClick(Find<QPushButton>(*ui_.window, "Button3"), Qt::LeftButton);
    QCOMPARE(blue(), 0);
  }

  // A fast Print shows no progress; a long one does, and Cancel stops it with
  // the lines and marks made so far, and no box.
  void longPrintShowsProgressAndCancels() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    SectionPage* pipe = PageOf(*ui_.window, 1);
    pipe->Print();
    QVERIFY(ui_.window->findChildren<QProgressDialog*>().isEmpty());

    const int n = 400000;
    const int fibers = PrintAndCancel(*ui_.window, n);
    QVERIFY(ui_.dialogs->calls.empty());
    for (QProgressDialog* progress : ui_.window->findChildren<QProgressDialog*>()) {
      QVERIFY(!progress->isVisible());
    }
    const QStringList lines = pipe->text_box()->PlainText().split('\n');
    QCOMPARE(lines.size(), 3 + 2 * fibers);
    QVERIFY2(fibers > 0 && fibers < n, qPrintable(QString::number(fibers)));
    QCOMPARE(lines[0], QStringLiteral("*Transverse Shear"));
    QCOMPARE(lines.last(), QString());
    QVERIFY(lines[lines.size() - 3].startsWith(
        QStringLiteral("*rebar,element=beam,material=iSteel01,name=rebar-%1").arg(fibers)));
    // The two rings and one mark per fiber written (the last fiber's mark
    // may not be drawn yet when Cancel is seen after its lines).
    const int marks = (int(DrawnOps(pipe->figure_view()).size()) - 4) / 4;
    QVERIFY2(marks == fibers || marks == fibers - 1, qPrintable(QString::number(marks)));
  }

  void cancelledPrintTextCountsFibers_data() {
    QTest::addColumn<qint64>("fibers");
    QTest::addColumn<QString>("text");
    QTest::newRow("one: singular") << qint64(1) << "输出已取消 Print cancelled after 1 fiber";
    QTest::newRow("none") << qint64(0) << "输出已取消 Print cancelled after 0 fibers";
    QTest::newRow("past 32 bits") << qint64(5000000000)
                                  << "输出已取消 Print cancelled after 5000000000 fibers";
  }

  void cancelledPrintTextCountsFibers() {
    QFETCH(qint64, fibers);
    QFETCH(QString, text);
    QCOMPARE(CancelledPrintText(fibers), text);
  }

  // After Cancel the window says that the listing is partial, in the status
  // bar while the page is shown (in place of the help and maker panels),
  // until the page's next Print or Clear. Nothing of it is saved, and each
  // File command says why.
  void cancelledPrintIsSaidUntilPrintOrClear_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("Print again") << "print";
    QTest::newRow("Clear") << "clear";
  }

  void cancelledPrintIsSaidUntilPrintOrClear() {
    QFETCH(QString, then);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    auto* message = Find<QLabel>(*ui_.window, "StatusMessage");
    auto* help = Find<QLabel>(*ui_.window, "StatusPanel1");
    auto* maker = Find<QLabel>(*ui_.window, "StatusPanel2");
    QVERIFY(message != nullptr && help != nullptr && maker != nullptr);
    const QRect room = help->geometry().united(maker->geometry());
    const int fibers = PrintAndCancel(*ui_.window, 400000);
    QVERIFY(fibers > 0);
    SectionPage* pipe = PageOf(*ui_.window, 1);
    const QString said = QStringLiteral("输出已取消 Print cancelled after %1 fibers").arg(fibers);
    auto says = [&](bool cancelled) {
      QApplication::processEvents();
      return message->isVisible() == cancelled && help->isVisible() == !cancelled &&
             maker->isVisible() == !cancelled && (!cancelled || message->text() == said);
    };
    QVERIFY2(says(true), qPrintable(message->text()));
    // The longest such text fits: a million fibers, the window's limit.
    QVERIFY(message->fontMetrics().horizontalAdvance(CancelledPrintText(kWindowFiberLimit)) <=
            message->contentsRect().width());
    QCOMPARE(message->x(), room.x());
    QVERIFY(message->geometry().right() <= room.right());

    ui_.window->page_control()->setCurrentIndex(1);
    QVERIFY(says(false));
    ui_.window->page_control()->setCurrentIndex(0);
    QVERIFY(says(true));

    for (const char* command : {"SaveListingAs1", "ExportCheckFigure1", "ExportFibers1"}) {
      ui_.window->findChild<QAction*>(command)->trigger();
      QCOMPARE(ui_.dialogs->kinds().join(",") + command, "information" + QString(command));
      QCOMPARE(ui_.dialogs->calls[0].text,
               said + ": what it wrote is partial, so it is not saved. Press Print again first.");
      ui_.dialogs->calls.clear();
    }

    if (then == "print") {
      SetText(*ui_.window, "Edit3", "20");
      pipe->Print();
    } else {
      pipe->Clear();
    }
    QVERIFY(says(false));
    QVERIFY(ui_.dialogs->calls.empty());
  }

 private:
  TestWindow ui_;
};

QTEST_MAIN(PageCommandsTest)
#include "page_commands_test.moc"
