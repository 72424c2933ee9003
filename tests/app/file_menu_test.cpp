// The File menu and the composite window: what they write, byte for byte,
// that a failed write leaves the old file whole, what a save with nothing
// whole to write says instead, when the composite's commands act, and the
// round trip from the window's composite file through the command line.

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "app/check_figure_view.h"
#include "app/composite_window.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Works the File and Tools menus and the composite window as a user would, by keys, clicks and
// actions, and compares the files written with stored listings, the command line's output or the
// bytes that stood there before. The dialogs in ui_ are scripted: paths queued in save_answers and
// open_answers are handed out in order, and each dialog raised is recorded for the test to check.
// Before each test init clears the settings and makes a new folder and window; cleanup fails the
// test if a modal widget appeared. Print has to come before a save or an export, since those act
// on the last print.
QAction* ActionNamed(MainWindow& window, const QString& name) {
  return window.findChild<QAction*>(name);
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pages count from 1 and tabs from 0, so page 2 is tab index 1. The tab is switched first so that
// the button clicked is on the page shown.
void PrintPage(MainWindow& window, int number) {
  window.page_control()->setCurrentIndex(number - 1);
  SectionPage* page = PageOf(window, number);
  QTest::mouseClick(Find<QPushButton>(window, Q(page->spec().print_button)), Qt::LeftButton);
}

void SetField(MainWindow& window, const QString& control, const QString& text) {
  QLineEdit* edit = Find<QLineEdit>(window, control);
  QVERIFY(edit != nullptr);
  edit->setText(text);
}

#ifndef Q_OS_WIN
// Whatever the test process writes past this many bytes fails as a full disk
// would: root meets the file size limit as every user does.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process when a write passes the limit; with the signal ignored the
  // write fails with an error the program can report. Just the soft limit is lowered, and the hard
  // one is kept from old_, so the destructor may raise the soft limit again without special
  // rights.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back up before the old signal handling returns, so no write can meet the low
  // limit while the signal could end the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};
#endif

// Does nothing unless KESTROVA_SCREENSHOT_DIR is set, so an ordinary test run leaves no pictures
// behind.
void Shoot(QWidget* widget, const QString& name) {
  const QByteArray dir = qgetenv("KESTROVA_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  widget->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

class FileMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpTestApplication(); }

  void init() {
    // No window remembered open from another run takes the keyboard.
    QSettings().clear();
    // Replacing the holder deletes the previous test's folder with its files. dir_ reads through
    // this pointer, so the new folder has to exist before dir_ is asked for anything.
    dir_holder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_.isValid());
    ui_.Open();
  }

  void cleanup() {
    const QStringList found = ui_.Close();
    QVERIFY2(found.isEmpty(), qPrintable("a modal widget appeared: " + found.join(", ")));
  }

  void menusStandFileFirstToolsBeforeHelp() {
    QStringList titles;
    for (QAction* action : ui_.window->menuBar()->actions()) titles << action->text();
    QCOMPARE(titles.first(), QStringLiteral("文件 File"));
    QCOMPARE(titles.last(), QStringLiteral("帮助 Help"));
    QVERIFY(titles.contains(QStringLiteral("工具 Tools")));
    // Second from the end, with Help last: Tools stands directly before it.
    QVERIFY(titles.indexOf(QStringLiteral("工具 Tools")) == titles.size() - 2);
    QCOMPARE(ActionNamed(*ui_.window, "SaveListingAs1")->shortcut(), QKeySequence::Save);
    QVERIFY(ActionNamed(*ui_.window, "ExportCheckFigure1") != nullptr);
    QVERIFY(ActionNamed(*ui_.window, "ExportFibers1") != nullptr);
    QVERIFY(ActionNamed(*ui_.window, "CompositeSection1") != nullptr);
    if (!qEnvironmentVariableIsEmpty("KESTROVA_SCREENSHOT_DIR")) {
      ui_.window->show();
      QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
      QMenu* file = ui_.window->menuBar()->actions().first()->menu();
      // popup returns at once, where exec would wait for the user; the events are then processed
      // so that the menu is painted before it is grabbed.
      file->popup(ui_.window->mapToGlobal(QPoint(0, ui_.window->menuBar()->height())));
      QApplication::processEvents();
      Shoot(file, "file-menu");
      file->close();
    }
  }

  // Ctrl+S writes the text box as Copy would: the page's listing, CR LF ends.
  void saveListingWritesTheListing() {
    ui_.window->show();
    // The shortcut needs a window that is on screen and active, so the test waits here and
    // activates the window before it sends the key.
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    PrintPage(*ui_.window, 1);
    ui_.window->activateWindow();
    const QString path = dir_.filePath("pipe.inp");
    ui_.dialogs->save_answers = {path};
    QTest::keyClick(ui_.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"save file"});
    QVERIFY2(ui_.dialogs->offered_paths[0].endsWith("/pipe.inp"),
             qPrintable(ui_.dialogs->offered_paths[0]));
    // The stored listing is that of the page's default fields, so no field may be changed before
    // this print.
    QCOMPARE(ReadFileBytes(path), ReadFileBytes(TestDataFile("pipe_default.txt")));
    // The folder is offered again.
    ui_.window->SaveListing();
    // The second save must offer the folder that took the first one, with the page's file name
    // again.
    QCOMPARE(ui_.dialogs->offered_paths[1], dir_.filePath("pipe.inp"));
  }

  // No path is queued, so the save dialog comes but is given nothing to write to, and the folder
  // stays empty.
  void cancelledSaveWritesNothing() {
    PrintPage(*ui_.window, 1);
    ui_.window->SaveListing();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"save file"});
    QVERIFY(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
  }

  // A write that fails part way leaves the old file as it was, and no
  // temporary file beside it; the error box names the file and the reason.
  void failedSaveLeavesTheOldFileWhole() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no file size limit to make a write fail half way");
#else
    PrintPage(*ui_.window, 5);
    const QString path = dir_.filePath("old.inp");
    {
      // The inner block closes the file, which flushes it, before the save tries to replace it.
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old listing\r\n");
    }
    ui_.dialogs->save_answers = {path};
    {
      // The old file has 13 bytes and stays under the 64, while the page's listing is longer and
      // fails part way. The limit ends with this block, so the test's own output after it is not
      // cut short.
      const FileSizeLimit limit(64);
      ui_.window->SaveListing();
    }
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"save file", "error"}));
    const QString text = ui_.dialogs->calls[1].text;
    QVERIFY2(text.startsWith(QStringLiteral("无法保存文件 The file could not be saved:\n") + path +
                             "\n"),
             qPrintable(text));
    // The heading with its line break takes 36 characters and the break after the path one more. A
    // text over 40 characters longer than the path therefore has at least 4 left for the reason.
    QVERIFY2(text.size() > path.size() + 40, qPrintable(text));
    QCOMPARE(ReadFileBytes(path), QByteArray("old listing\r\n"));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"old.inp"});
#endif
  }

  void saveIntoAFileAsFolderFails() {
    PrintPage(*ui_.window, 1);
    {
      // "plain" is made as an empty file, so the path "plain/pipe.inp" below uses a file as a
      // folder and cannot be created. The file must still be empty afterwards.
      QFile plain(dir_.filePath("plain"));
      QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    ui_.dialogs->save_answers = {dir_.filePath("plain/pipe.inp")};
    ui_.window->SaveListing();
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"save file", "error"}));
    QCOMPARE(ReadFileBytes(dir_.filePath("plain")), QByteArray());
  }

  void exportCheckFigureAsSvgAndPng() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    PrintPage(*ui_.window, 2);
    // The same command runs twice and just the answered path differs: its suffix decides between
    // SVG and PNG.
    ui_.dialogs->save_answers = {dir_.filePath("box.svg"), dir_.filePath("box.png")};
    ui_.window->ExportCheckFigure();
    ui_.window->ExportCheckFigure();
    QVERIFY(ui_.dialogs->offered_paths[0].endsWith("/box.svg"));
    const QByteArray svg = ReadFileBytes(dir_.filePath("box.svg"));
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("<rect"));
    // What the window shows under the box, its ground included, not the box's palette.
    const QImage png(dir_.filePath("box.png"));
    QWidget* view = PageOf(*ui_.window, 2)->figure_view();
    // The window is grabbed over the view's rectangle, not the view alone, so what the parents
    // paint behind it is in the picture. mapTo turns the view's corner into window coordinates for
    // that.
    const QImage shown =
        ui_.window->grab(QRect(view->mapTo(ui_.window.get(), QPoint(0, 0)), view->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Both sides are brought to RGB32 so that a difference in pixel format or alpha channel does
    // not count as a difference in the picture.
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), shown);
    // The corner pixel is taken as the ground colour. The SVG writes colours in capitals, so the
    // name is raised to match: white would be "#FFFFFF".
    const QColor ground = shown.pixelColor(0, 0);
    QVERIFY2(svg.contains("fill=\"" + ground.name(QColor::HexRgb).toUpper().toLatin1() + "\""),
             svg.left(400).constData());
  }

  // Export Fibers writes what --csv and --json write for the same fields, and
  // only for the listing shown.
  void exportFibersAsTheCommandLineDoes() {
    PrintPage(*ui_.window, 6);
    ui_.dialogs->save_answers = {dir_.filePath("row.csv"), dir_.filePath("row.json")};
    ui_.window->ExportFibers();
    ui_.window->ExportFibers();
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"save file", "save file"}));
    for (const char* format : {"csv", "json"}) {
      QProcess cli;
      const QString mine = dir_.filePath(QStringLiteral("cli.") + format);
      // The tool gets no field values, so it works on the row page's defaults; the window's page
      // was printed with its defaults too, which is what makes the files comparable.
      cli.start(QStringLiteral(KESTROVA_CLI_PATH), {"row", QStringLiteral("--") + format, mine});
      QVERIFY(cli.waitForFinished(30000));
      QCOMPARE(cli.exitCode(), 0);
      QCOMPARE(ReadFileBytes(dir_.filePath(QStringLiteral("row.") + format)), ReadFileBytes(mine));
    }
    // The page is not printed again after this change, so the fibers no longer match the fields.
    // The third export brings an information box and no save dialog.
    SetField(*ui_.window, "Edit52", "3");
    ui_.window->ExportFibers();
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"save file", "save file", "information"}));
  }

  // A save with nothing whole to write says why, as Export Fibers does, and
  // writes nothing: no save dialog comes.
  void saveSaysWhyItWritesNothing_data() {
    // Steps run in order before the command: "print", "clear" and "fail" act on page 1, while
    // "open ..." and "composite print" act on the composite window.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");  // a key, an action or a composite button
    QTest::addColumn<QString>("text");
    const QString listing =
        "请先输出 Press Print first: the listing is empty, so there is nothing to save.";
    const QString figure =
        "请先输出 Press Print first: the check figure is empty, so there is nothing to save.";
    QTest::newRow("Ctrl+S before any Print") << QStringList{} << "Ctrl+S" << listing;
    QTest::newRow("Ctrl+S after Clear") << QStringList{"print", "clear"} << "Ctrl+S" << listing;
    // The failing print follows a good one, so the row also shows that the earlier listing is not
    // left behind to be saved.
    QTest::newRow("Ctrl+S after a failed Print")
        << QStringList{"print", "fail"} << "Ctrl+S" << listing;
    QTest::newRow("figure before any Print") << QStringList{} << "ExportCheckFigure1" << figure;
    QTest::newRow("figure after Clear")
        << QStringList{"print", "clear"} << "ExportCheckFigure1" << figure;
    QTest::newRow("figure after a failed Print")
        << QStringList{"print", "fail"} << "ExportCheckFigure1" << figure;
    QTest::newRow("fibers after Clear")
        << QStringList{"print", "clear"} << "ExportFibers1"
        << "请先输出 Press Print first: the fibers exported are those of the listing shown, and "
           "the fields have changed since, or nothing was printed.";
    QTest::newRow("composite listing before its Print")
        << QStringList{"open point"} << "CompositeSaveListingButton" << listing;
    // Its first part's fibers stay in the listing: a partial one.
    QTest::newRow("composite listing after an error")
        << QStringList{"open point and bad circle", "composite print"}
        << "CompositeSaveListingButton"
        << "输出未完成 The last Print stopped at an error: what it wrote is partial, so it is not "
           "saved. Press Print again first.";
  }

  void saveSaysWhyItWritesNothing() {
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QString, text);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ui_.window->SetDecimalSeparatorSource([] { return QStringLiteral("."); });
    // The input file goes into a subfolder because the last check wants no file at all in the top
    // folder; parts.txt there would be taken for something the command wrote.
    QDir(dir_.path()).mkdir("in");
    for (const QString& step : before) {
      if (step == "print") PrintPage(*ui_.window, 1);
      if (step == "clear") PageOf(*ui_.window, 1)->Clear();
      if (step == "fail") {
        // Page 1 cannot be printed with 0 in this field, which is how the step gets its failed
        // Print.
        SetField(*ui_.window, "Edit3", "0");
        PrintPage(*ui_.window, 1);
      }
      if (step.startsWith("open ")) {
        const QString path = dir_.filePath("in/parts.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A step ending in "bad circle" writes a second part whose value, 31;4, is not a number.
        // It passes Open and stops the later Print after the first part.
        file.write(step.endsWith("bad circle") ? "point\ncircle D=31;4\n" : "point\n");
        file.close();
        ui_.window->ShowCompositeWindow();
        ui_.dialogs->open_answers = {path};
        ui_.window->composite_window()->OpenComposite();
      }
      if (step == "composite print") ui_.window->composite_window()->Print();
    }
    // The steps may have raised dialogs of their own, such as the error of a failed Print. They
    // are dropped so that the list below holds just what the command raised.
    ui_.dialogs->calls.clear();
    ui_.dialogs->save_file_name = dir_.filePath("out");  // where it would write

    // The command's form picks the way it is given: the key goes to the main window, a name
    // starting with "Composite" is a button in the composite window, and another name is an action
    // of the main window.
    if (command == "Ctrl+S") {
      ui_.window->activateWindow();
      QTest::keyClick(ui_.window.get(), Qt::Key_S, Qt::ControlModifier);
    } else if (command.startsWith("Composite")) {
      QTest::mouseClick(Find<QPushButton>(*ui_.window->composite_window(), command),
                        Qt::LeftButton);
    } else {
      ActionNamed(*ui_.window, command)->trigger();
    }
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"information"});
    QCOMPARE(ui_.dialogs->calls[0].text, text);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
  }

  // The composite's Print, Copy, Save Listing and Save act on its parts:
  // disabled while the list is empty, however it came to be, and no key or
  // click gets past that.
  void compositeCommandsNeedParts() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ui_.window->SetDecimalSeparatorSource([] { return QStringLiteral("."); });
    ActionNamed(*ui_.window, "CompositeSection1")->trigger();
    CompositeWindow* composite = ui_.window->composite_window();
    const QString names[] = {"CompositePrintButton", "CompositeCopyButton",
                             "CompositeSaveListingButton", "SaveCompositeButton"};
    auto click = [&](const QString& name) {
      QTest::mouseClick(Find<QPushButton>(*composite, name), Qt::LeftButton);
    };
    const QString file = dir_.filePath("parts.txt");
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write("point\n");
    }
    // One change to the parts list: what names it in a failure message, act carries it out, and
    // parts says whether parts are left afterwards and so whether the four buttons must be
    // enabled.
    struct Step {
      const char* what;
      std::function<void()> act;
      bool parts;
    };
    // The steps share one window and each starts from what the one before it left: the part
    // removed in the third is the one added in the second, and the last clears the part opened in
    // the fourth.
    const Step steps[] = {
        {"opened", [] {}, false},
        {"a part added, printed",
         [&] {
           PrintPage(*ui_.window, 1);
           click("AddPartButton");
           click("CompositePrintButton");
         },
         true},
        {"the last part removed",
         [&] {
           Find<QTableWidget>(*composite, "PartsTable")->selectRow(0);
           click("RemoveButton");
         },
         false},
        {"a file opened",
         [&] {
           ui_.dialogs->open_answers = {file};
           click("OpenCompositeButton");
         },
         true},
        {"printed, cleared",
         [&] {
           click("CompositePrintButton");
           click("CompositeClearButton");
         },
         false},
    };
    for (const Step& step : steps) {
      step.act();
      for (const QString& name : names) {
        QVERIFY2(Find<QPushButton>(*composite, name)->isEnabled() == step.parts,
                 qPrintable(name + " after: " + step.what));
      }
      // With parts in the list the commands would act, so the keys and clicks below are tried just
      // after the steps that leave it empty.
      if (step.parts) continue;
      if (std::string_view(step.what) == "opened") Shoot(composite, "composite-empty");
      ui_.dialogs->calls.clear();
      ui_.dialogs->save_file_name = dir_.filePath("out");
      // A known text on the clipboard and a copy of the listing show whether a Copy or a Print got
      // through, as either would change one of them.
      QApplication::clipboard()->setText("held before");
      const std::string listing = composite->listing();
      // As the user's click would (the offscreen platform does not activate).
      QApplication::setActiveWindow(composite);
      QVERIFY(QTest::qWaitForWindowActive(composite));
      // Return and Space are tried beside the shortcuts because they can press a button that has
      // the focus. The keys go to whichever widget holds it.
      for (const QKeyCombination key :
           {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_P,
            QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Space)}) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
      }
      for (const QString& name : names) click(name);
      // calls[0] exists only when a dialog came, so the message has to test for an empty list
      // before reading it.
      QVERIFY2(ui_.dialogs->calls.empty(),
               qPrintable(ui_.dialogs->calls.empty() ? QString() : ui_.dialogs->calls[0].text));
      QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("held before"));
      QCOMPARE(composite->listing(), listing);
      QVERIFY(!QFile::exists(dir_.filePath("out")));
    }
  }

  // The composite window from end to end: parts added from two printed pages,
  // printed, saved as a composite file and a listing; the command line run on
  // that file writes the same bytes.
  // The composite window's warnings have the check column's whole width, and
  // its Print row stays where it is when a Print's summary appears.
  void compositeWarningsHaveRoomAndThePrintRowStays() {
    // The same box twice: the summary has a parts-overlap line under the count.
    PrintPage(*ui_.window, 2);
    ui_.window->AddPageToComposite();
    ui_.window->AddPageToComposite();
    CompositeWindow* composite = ui_.window->composite_window();
    // A fixed size makes the width checked below the same on each run.
    composite->resize(1080, 680);
    composite->show();
    QVERIFY(QTest::qWaitForWindowExposed(composite));
    auto* print = Find<QPushButton>(*composite, "CompositePrintButton");
    const QPoint before = print->mapTo(composite, QPoint(0, 0));
    QTest::mouseClick(print, Qt::LeftButton);
    // The line break proves that the summary has grown to more than one line; without it, an
    // unmoved Print row would show nothing.
    QVERIFY(Find<QLabel>(*composite, "CompositeStatus")->text().contains("\n"));
    // Lets the layout settle after the status text has changed, since a position read earlier
    // could still be the old one.
    QApplication::processEvents();
    QCOMPARE(print->mapTo(composite, QPoint(0, 0)), before);
    auto* warnings = Find<QListWidget>(*composite, "CheckWarnings");
    QVERIFY2(warnings->width() >= 300, qPrintable(QString::number(warnings->width())));
    QCOMPARE(Find<QLabel>(*composite, "CheckWarningsCaption")->text(),
             QStringLiteral("警告 Warnings"));
    QCOMPARE(ui_.dialogs->kinds(), QStringList{});
  }

  // Tools > Add Page to Composite takes each printed page as the next part
  // without raising the composite window in turn.
  void addPageToCompositeFromTheMainWindow() {
    QAction* add = ActionNamed(*ui_.window, "AddPageToComposite1");
    QVERIFY(add != nullptr);
    QCOMPARE(add->text(), QStringLiteral("加入组合截面 Add Page to Composite"));
    QCOMPARE(add->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    QVERIFY(ui_.window->findChild<QMenu*>("ToolsMenu")->actions().contains(add));
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    QVERIFY(!add->isEnabled());  // nothing printed
    PrintPage(*ui_.window, 2);
    QVERIFY(add->isEnabled());
    ui_.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    // Typed in a field, as a user does: the field does not keep the keys.
    auto* field = Find<QLineEdit>(*ui_.window, "Edit18");
    field->setFocus();
    // The key goes to the focused field, not the window, so the test fails if the field takes
    // Ctrl+Shift+A as text input.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    CompositeWindow* composite = ui_.window->composite_window();
    QVERIFY(composite != nullptr && composite->isVisible());
    // Index 4 is page 5. Whether the action is enabled follows the page shown: page 2 is printed,
    // but the switch alone disables it.
    ui_.window->page_control()->setCurrentIndex(4);
    QVERIFY(!add->isEnabled());  // this page is not printed
    PrintPage(*ui_.window, 5);
    add->trigger();
    // One part came from the shortcut and one from trigger; the order box, circle is the order in
    // which they were added.
    QCOMPARE(composite->composite().parts.size(), std::size_t{2});
    QCOMPARE(composite->composite().parts[0].page->cli_name, std::string_view("box"));
    QCOMPARE(composite->composite().parts[1].page->cli_name, std::string_view("circle"));
    QCOMPARE(ui_.dialogs->kinds(), QStringList{});
  }

  void compositeRoundTripThroughTheCommandLine() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    ActionNamed(*ui_.window, "CompositeSection1")->trigger();
    CompositeWindow* composite = ui_.window->composite_window();
    QVERIFY(composite != nullptr && composite->isVisible());
    auto* add = Find<QPushButton>(*composite, "AddPartButton");
    // No page has been printed yet, so there is nothing to add.
    QVERIFY(!add->isEnabled());

    // A box 300 x 300, then a ring of 8 bars inside it, named apart.
    ui_.window->page_control()->setCurrentIndex(1);
    SetField(*ui_.window, "Edit9", "300");
    SetField(*ui_.window, "Edit18", "300");
    PrintPage(*ui_.window, 2);
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    PrintPage(*ui_.window, 5);
    ui_.window->page_control()->setCurrentIndex(4);
    // The fields change after the print and Add stays enabled, but Clear below turns it off. The
    // fields are then filled in again and the page printed, and that print is what becomes the
    // second part.
    SetField(*ui_.window, "Edit44", "8");
    SetField(*ui_.window, "Edit42", "200");
    QVERIFY(add->isEnabled());
    PageOf(*ui_.window, 5)->Clear();
    QVERIFY(!add->isEnabled());
    SetField(*ui_.window, "Edit42", "200");
    SetField(*ui_.window, "Edit43", "314.2");
    SetField(*ui_.window, "Edit44", "8");
    SetField(*ui_.window, "Edit45", "0");
    SetField(*ui_.window, "Edit46", "0");
    SetField(*ui_.window, "Edit47", "bars");
    SetField(*ui_.window, "Edit49", "7");
    PrintPage(*ui_.window, 5);
    QCOMPARE(ui_.dialogs->kinds(), QStringList{});
    QTest::mouseClick(add, Qt::LeftButton);

    auto* table = Find<QTableWidget>(*composite, "PartsTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), Q(PageOf(*ui_.window, 2)->spec().caption));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("a=300 b=300 t=10 n1=10 n2=10"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("D=200 A=314.2 n=8"));
    // A dash stands in the first-number column until a Print has numbered the fibers.
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("–"));

    Find<QLineEdit>(*composite, "CompositeStartEdit")->setText("101");
    QTest::mouseClick(Find<QPushButton>(*composite, "CompositePrintButton"), Qt::LeftButton);
    QCOMPARE(ui_.dialogs->kinds(), QStringList{});
    // The box has 40 fibers from start 101, so it runs to 101 + 40 - 1 = 140. The ring's 8 bars
    // follow on without a gap, 141 to 148.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("40"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("101"));
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("140"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("141"));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("148"));
    QVERIFY(composite->listing().starts_with("*Transverse Shear\r\n1e+10,1e+10\r\n"));
    // The last bar carries number 148 and its own element name, "bars", so numbering runs on
    // across parts while each part keeps its own fields.
    QVERIFY(composite->listing().find(",name=rebar-148\r\nbars,314.2,") != std::string::npos);
    const QString check = composite->CheckText();
    // The whole's check in the check window's table: A = 300^2 - 280^2 + 8 x 314.2.
    auto* check_table = Find<QTableWidget>(*composite, "CheckTable");
    QVERIFY(check_table != nullptr && check_table->item(0, 0) != nullptr);
    // The walls are 10 thick, so the hollow is 300 - 2 x 10 = 280 wide: 90000 - 78400 = 11600 for
    // the box, plus 2513.6 for the bars.
    QCOMPARE(check_table->item(0, 0)->text(), QStringLiteral("14113.6"));
    QVERIFY(Find<QListWidget>(*composite, "CheckWarnings")
                ->findItems(QStringLiteral("parts-overlap"), Qt::MatchContains)
                .isEmpty());
    // 40 fibers of the box and 8 bars.
    QVERIFY2(check.startsWith("section check: 48 fibers\n"), qPrintable(check));
    // The bars lie in the box's hollow: no overlap.
    QVERIFY2(!check.contains("parts-overlap"), qPrintable(check));
    composite->resize(1080, 680);
    QApplication::processEvents();
    Shoot(composite, "composite");

    // Taken in this order, so Save has to be clicked before Save Listing; the other way round the
    // listing would land in parts.txt.
    ui_.dialogs->save_answers = {dir_.filePath("parts.txt"), dir_.filePath("parts.inp")};
    QTest::mouseClick(Find<QPushButton>(*composite, "SaveCompositeButton"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(*composite, "CompositeSaveListingButton"), Qt::LeftButton);
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"save file", "save file"}));

    QProcess cli;
    // The lambda is called on the spot to build the environment: the system's own with LC_ALL set
    // to C, so the tool's output does not depend on the machine's locale.
    cli.setProcessEnvironment([] {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("LC_ALL", "C");
      return env;
    }());
    cli.start(QStringLiteral(KESTROVA_CLI_PATH),
              {"composite", dir_.filePath("parts.txt"), "start=101"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardError(), QByteArray());
    QCOMPARE(cli.readAllStandardOutput(), ReadFileBytes(dir_.filePath("parts.inp")));

    // Move, remove and open again.
    table->selectRow(1);
    // The selection has to follow the part it moves. From box, circle with row 1 selected, Up
    // gives circle, box with row 0 selected, and Down can then restore the order. Remove, clicked
    // without a new selection, takes the circle.
    QTest::mouseClick(Find<QPushButton>(*composite, "MoveUpButton"), Qt::LeftButton);
    QCOMPARE(composite->composite().parts[0].page->cli_name, std::string_view("circle"));
    QTest::mouseClick(Find<QPushButton>(*composite, "MoveDownButton"), Qt::LeftButton);
    QCOMPARE(composite->composite().parts[1].page->cli_name, std::string_view("circle"));
    QTest::mouseClick(Find<QPushButton>(*composite, "RemoveButton"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 1);
    ui_.dialogs->open_answers = {dir_.filePath("parts.txt")};
    QTest::mouseClick(Find<QPushButton>(*composite, "OpenCompositeButton"), Qt::LeftButton);
    // Open replaces the list and does not add to it: one part was left and the file holds two, so
    // the table has 2 rows, not 3.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(composite->composite().parts[1].line, 3);  // after the start= line
  }

  // Errors in a composite name the part and its line.
  void compositeErrorsNameTheirLine() {
    ActionNamed(*ui_.window, "CompositeSection1")->trigger();
    CompositeWindow* composite = ui_.window->composite_window();
    {
      QFile file(dir_.filePath("bad.txt"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("point\n# bars\ncircle D=31;4\n");
      QFile usage(dir_.filePath("usage.txt"));
      QVERIFY(usage.open(QIODevice::WriteOnly));
      usage.write("point\ntube D=1\n");
    }
    ui_.dialogs->open_answers = {dir_.filePath("usage.txt"), dir_.filePath("bad.txt")};
    composite->OpenComposite();
    QCOMPARE(ui_.dialogs->calls.back().kind, QStringLiteral("error"));
    // An unknown page name is refused while the file is read, so this error comes from Open and
    // names the file.
    QCOMPARE(ui_.dialogs->calls.back().text,
             dir_.filePath("usage.txt") + ": line 2: unknown page 'tube'");
    // This file opens although 31;4 is no number: field values are parsed at Print, which is where
    // the error below comes from.
    composite->OpenComposite();
    ui_.window->SetDecimalSeparatorSource([] { return QStringLiteral("."); });
    composite->Print();
    QCOMPARE(ui_.dialogs->calls.back().kind, QStringLiteral("error"));
    QCOMPARE(
        ui_.dialogs->calls.back().text,
        QStringLiteral("part 2 (circle, line 3): '31;4' is not a valid floating point value."));
    // What came before stays.
    QVERIFY(composite->listing().ends_with("_PickedSet2,20,0.000000,0.000000\r\n"));
    QVERIFY(
        Find<QLabel>(*composite, "CompositeStatus")->text().startsWith("part 2 (circle, line 3)"));
  }

 private:
  TestWindow ui_;
  std::unique_ptr<QTemporaryDir> dir_holder_;
  // A fresh folder per test.
  struct Dir {
    // Each call goes through the test to the present dir_holder_, so dir_ stays usable when init
    // puts a new folder there. It must not be used before the first init, while the holder is
    // still null.
    FileMenuTest* test;
    bool isValid() const { return test->dir_holder_->isValid(); }
    QString path() const { return test->dir_holder_->path(); }
    QString filePath(const QString& name) const { return test->dir_holder_->filePath(name); }
  } dir_{this};
};

QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
