// File > Open Input File… on a real window: the File menu's Open, recent
// files and Exit, a page's listing read back to the check window's table and
// picture, a hand-written file's sections and refused lines, a file that
// cannot be opened, and a long reading cancelled.

#include "app/input_file_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/section_check_window.h"
#include "app/section_picture_view.h"
#include "core/check_report.h"
#include "core/read_sections.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// The line count matters here, because the refusals are checked by number. The ninth line is a
// *rebar without a name and the fourteenth has x where the area belongs. The four fibers left are
// three in Beam.set1, with areas 100, 100 and 50, and one in section 101, written after *End Part
// and so without the part's prefix. Adding or removing a line shifts the expected messages.
const QString kHandWritten = QStringLiteral(
    "** two sections, by hand\n"
    "*Part, name=Beam\n"
    "*rebar, element=beam, material=Steel, name=bar-1\n"
    "set1, 100, -50, 0\n"
    "*rebar, element=beam, material=Steel, name=bar-2\n"
    "set1, 100, 50, 0\n"
    "*rebar, element=beam, material=Bar, name=bar-3\n"
    "set1, 50, 0, 40\n"
    "*rebar, element=beam, material=Steel\n"
    "set1, 100, 0, 0\n"
    "*End Part\n"
    "*rebar, element=beam, material=Steel, name=r1\n"
    "101, 20, 0, 0\n"
    "101, x, 0, 0\n");

// Searches the window's whole object tree by object name and gives null when nothing matches, so a
// renamed action crashes the caller that triggers it.
QAction* Named(MainWindow& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Keeps the dots in the order the picture holds them, which lets two pictures be compared index by
// index.
std::vector<PictureMark> Dots(const SectionPicture& picture) {
  std::vector<PictureMark> dots;
  for (const PictureMark& mark : picture.marks) {
    if (mark.kind == PictureMarkKind::kDot) dots.push_back(mark);
  }
  return dots;
}

// Qt Test runs init and cleanup around each test slot, so every test opens the window anew, while
// the temporary directory lives as long as this object and is shared by them all.
class InputFileWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpTestApplication(); }
  void init() {
    // Recent files are kept in QSettings, so a list left by an earlier test would enable the
    // recent menu and upset the expected order.
    QSettings().clear();
    ui_.Open();
  }
  // Close returns the names of modal widgets that appeared, so a test also fails here if a real
  // dialog came up instead of a recorded one.
  void cleanup() { QCOMPARE(ui_.Close(), QStringList()); }

  void fileMenuOpensWithCtrlOAndEndsWithExitCtrlQ() {
    QMenu* file = ui_.window->menuBar()->actions().first()->menu();
    const QList<QAction*> entries = file->actions();
    QCOMPARE(entries.first()->objectName(), QStringLiteral("OpenInputFile1"));
    QCOMPARE(entries.first()->text(), QStringLiteral("打开输入文件 Open Input File…"));
    QCOMPARE(entries.first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(entries[1]->menu()->objectName(), QStringLiteral("RecentInputFiles"));
    QVERIFY(!entries[1]->menu()->isEnabled());  // nothing opened yet
    QCOMPARE(entries.last()->objectName(), QStringLiteral("Exit1"));
    QCOMPARE(entries.last()->text(), QStringLiteral("退出 Exit"));
    QCOMPARE(entries.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    // Window shortcuts fire only in the active window, so the key clicks below depend on this.
    ui_.window->activateWindow();
    QTest::keyClick(ui_.window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"open file"});  // answered: cancelled
    // A cancelled choice must not create the input window, which is still null at this point.
    QVERIFY(ui_.window->input_file_window() == nullptr);
    QTest::keyClick(ui_.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!ui_.window->isVisible());
  }

  // A page's saved listing shows the table and picture the check window
  // showed when it was printed.
  void aPagesListingShowsWhatTheCheckWindowShowed() {
    // Queues the path that the recorded file dialog gives back; with nothing queued, the dialog
    // counts as cancelled.
    ui_.dialogs->open_answers = {TestDataFile("pipe_default.txt")};
    Named(*ui_.window, "OpenInputFile1")->trigger();
    InputFileWindow* input = ui_.window->input_file_window();
    QVERIFY(input != nullptr && input->isVisible());
    QCOMPARE(input->status()->text(), TestDataFile("pipe_default.txt") + ": 1 section, 20 fibers");
    QCOMPARE(input->section_list()->count(), 1);
    QCOMPARE(input->section_list()->item(0)->text(),
             QStringLiteral("section _PickedSet2: 20 fibers, material iSteel01"));
    QCOMPARE(input->errors()->count(), 0);
    QCOMPARE(input->warnings()->count(), 1);
    QCOMPARE(input->warnings()->item(0)->text(), QStringLiteral("无警告 No warnings"));
    QVERIFY(input->table()->isColumnHidden(1) && input->table()->isColumnHidden(2));

    // Page 1 still has its initial texts, and printing those yields the same listing as
    // pipe_default.txt, so both windows work from equal data reached by different routes.
    PageOf(*ui_.window, 1)->Print();
    ui_.window->ShowSectionCheck();
    SectionCheckWindow* check = ui_.window->section_check_window();
    for (int row = 0; row < input->table()->rowCount(); ++row) {
      QCOMPARE(input->table()->item(row, 0)->text(), check->table()->item(row, 0)->text());
    }
    // Both views get one size, so that scaling to the view cannot make the marks differ.
    check->view()->resize(400, 300);
    input->view()->resize(400, 300);
    const std::vector<PictureMark> shown = Dots(input->view()->picture());
    const std::vector<PictureMark> checked = Dots(check->view()->picture());
    QCOMPARE(shown.size(), std::size_t{20});
    // A failed QCOMPARE leaves the test, which keeps the loop below from indexing past the shorter
    // list.
    QCOMPARE(shown.size(), checked.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QCOMPARE(shown[i].x1, checked[i].x1);
      QCOMPARE(shown[i].y1, checked[i].y1);
      QCOMPARE(shown[i].r, checked[i].r);
      QCOMPARE(shown[i].rgb, checked[i].rgb);
    }
  }

  void aHandWrittenFileListsItsSectionsAndRefusedLines() {
    const QString path = Write("beam.inp", kHandWritten.toUtf8());
    ui_.window->OpenInputFileAt(path);
    InputFileWindow* input = ui_.window->input_file_window();
    QCOMPARE(input->status()->text(), path + ": 2 sections, 4 fibers; 2 lines refused");
    QCOMPARE(input->errors()->count(), 2);
    // Only the keyword line is reported. The data line under it, "set1, 100, 0, 0", adds neither a
    // fiber nor a second error.
    QCOMPARE(input->errors()->item(0)->text(), path + ":9: *REBAR needs NAME=");
    QCOMPARE(input->errors()->item(1)->text(), path + ":14: area 'x' is not a number");
    QCOMPARE(input->section_list()->item(0)->text(),
             QStringLiteral("section Beam.set1: 3 fibers, materials Steel, Bar"));
    QCOMPARE(input->section_list()->item(1)->text(),
             QStringLiteral("section 101: 1 fiber, material Steel"));
    QCOMPARE(input->section_list()->currentRow(), 0);
    // The total area of the selected section: 100 + 100 + 50 = 250, without the refused fiber's
    // 100.
    QCOMPARE(input->table()->item(0, 0)->text(), QStringLiteral("250"));
    // One colour per material, with the key naming them.
    bool steel = false, bar = false, key = false;
    // Colour indexes follow the order in which the section's materials first appear: Steel is 0
    // and Bar is 1.
    for (const PictureMark& mark : input->view()->picture().marks) {
      steel = steel || (mark.kind == PictureMarkKind::kDot && mark.rgb == SectionMaterialColor(0));
      bar = bar || (mark.kind == PictureMarkKind::kDot && mark.rgb == SectionMaterialColor(1));
      key = key || (mark.kind == PictureMarkKind::kText && mark.text == "Bar");
    }
    QVERIFY(steel && bar && key);

    // Selecting another row must refill both the table and the picture, here with the single fiber
    // of area 20.
    input->section_list()->setCurrentRow(1);
    QCOMPARE(input->table()->item(0, 0)->text(), QStringLiteral("20"));
    QCOMPARE(Dots(input->view()->picture()).size(), std::size_t{1});
  }

  void warningsOfASectionAreListed() {
    // Both fibers lie at 0,0 and their numbers jump from 1 to 3, so one short file causes one
    // warning of each kind.
    ui_.window->OpenInputFileAt(
        Write("w.inp",
              "*rebar,element=beam,material=S,name=r-1\nS,1,0,0\n*rebar,element=beam,material=S,"
              "name=r-3\nS,1,0,0\n"));
    InputFileWindow* input = ui_.window->input_file_window();
    QCOMPARE(input->section_list()->item(0)->text(),
             QStringLiteral("section S: 2 fibers, material S (2 warnings)"));
    QCOMPARE(input->warnings()->count(), 2);
    auto* caption = Find<QLabel>(*input, "CheckWarningsCaption");
    QVERIFY(caption != nullptr);
    QCOMPARE(caption->text(), QStringLiteral("警告 Warnings"));
    QCOMPARE(caption->buddy(), static_cast<QWidget*>(input->warnings()));
    QVERIFY(input->warnings()->item(0)->text().startsWith("coincident-fibers: r-3 at "));
    QVERIFY(input->warnings()->item(1)->text().startsWith("numbers-gap: r-1 is followed by r-3"));
  }

  void recentFilesKeepTheLastEightMostRecentFirst() {
    QStringList paths;
    // Nine files are one more than the menu keeps, so f1 drops out.
    for (int i = 1; i <= 9; ++i) {
      paths << Write(QStringLiteral("f%1.inp").arg(i),
                     "*rebar,element=beam,material=S,name=r\n"
                     "S,1,0,0\n");
      ui_.window->OpenInputFileAt(paths.last());
    }
    ui_.window->OpenInputFileAt(paths[4]);  // f5 comes to the front
    QMenu* recent = ui_.window->findChild<QMenu*>(QStringLiteral("RecentInputFiles"));
    QVERIFY(recent->isEnabled());
    QStringList shown;
    for (QAction* action : recent->actions()) shown << action->data().toString();
    // Reopening f5 moves it instead of listing it twice: f5, f9, f8, f7, f6, f4, f3, f2.
    QCOMPARE(shown, (QStringList{paths[4], paths[8], paths[7], paths[6], paths[5], paths[3],
                                 paths[2], paths[1]}));
    QCOMPARE(recent->actions()[1]->text(), QStringLiteral("&2 f9.inp"));
    QCOMPARE(QSettings().value("files/recentInputFiles").toStringList(), shown);

    // The fourth entry is f7, which is paths[6]; this shows that an entry opens the file held in
    // its data.
    recent->actions()[3]->trigger();
    QCOMPARE(ui_.window->input_file_window()->path(), paths[6]);
  }

  void aFileThatCannotBeOpenedSaysWhyAndIsNotKept() {
    // A directory exists but cannot be read as a file, which gives a failure that needs no change
    // of permissions.
    ui_.window->OpenInputFileAt(dir_.path());
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"error"});
    QCOMPARE(ui_.dialogs->calls[0].text,
             QStringLiteral("无法打开文件 The file could not be opened:\n%1\nIs a directory")
                 .arg(dir_.path()));
    QVERIFY(QSettings().value("files/recentInputFiles").toStringList().isEmpty());
    // The input window has been created by now, even though the opening failed, but it must stay
    // hidden.
    QVERIFY(!ui_.window->input_file_window()->isVisible());
  }

  void aLongReadingShowsProgressAndCancelStopsIt() {
    QByteArray text = "*rebar,element=beam,material=S,name=r\n";
    // The file must be long enough for the 5 ms poll to find the dialog and click Cancel before
    // the reading ends.
    for (int i = 0; i < 400000; ++i) text += "S,1," + QByteArray::number(i) + ",0\n";
    const QString path = Write("long.inp", text);
    ui_.window->OpenInputFileAt(path);  // made first, to set its delay
    InputFileWindow* input = ui_.window->input_file_window();
    // With no delay, the dialog does not depend on how fast the machine reads.
    input->set_progress_delay(std::chrono::milliseconds(0));
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(5);
    // OpenInputFileAt returns only when the reading is over, so the click has to come from a timer
    // that fires while the reading lets events through. The flag limits it to one click, and
    // hidden dialogs are passed over.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QProgressDialog* progress : input->findChildren<QProgressDialog*>()) {
        auto* cancel = progress->findChild<QPushButton*>();
        if (!progress->isVisible() || cancel == nullptr || cancelled) continue;
        QVERIFY(progress->labelText().startsWith(QStringLiteral("读取中 Reading: ")));
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
      }
    });
    poll.start();
    ui_.window->OpenInputFileAt(path);
    poll.stop();
    QVERIFY(cancelled);
    QVERIFY(input->read().cancelled);
    // The first opening went through the same file, so a count below 400000 shows that this second
    // reading stopped early.
    QVERIFY(input->read().fibers < 400000);
    QVERIFY(input->status()->text().endsWith(QStringLiteral("; reading cancelled")));
  }

 private:
  // Returns the full path. The file closes as the function returns, so its bytes are flushed
  // before the caller opens it. Writing a name again replaces the earlier content.
  QString Write(const QString& name, const QByteArray& text) {
    QFile file(dir_.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return file.fileName();
  }
  QString Write(const QString& name, const QString& text) { return Write(name, text.toUtf8()); }
  // Without this overload a string literal would convert equally well to QByteArray and QString,
  // and the call would be ambiguous.
  QString Write(const QString& name, const char* text) { return Write(name, QByteArray(text)); }

  TestWindow ui_;
  QTemporaryDir dir_;
};

}  // namespace

QTEST_MAIN(InputFileWindowTest)
#include "input_file_window_test.moc"
