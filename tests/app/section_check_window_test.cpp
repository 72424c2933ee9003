// The section check window on a real window: the Tools menu, following the
// active page after every Print and page switch, the table against the core's
// numbers, a failed or cancelled Print, the view to scale, copy and export
// through the dialog seam, and the settings that bring it back.

#include "app/section_check_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/section_picture_view.h"
#include "core/check_picture.h"
#include "core/check_report.h"
#include "core/checked_print.h"
#include "sections/page_table.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// The check straight from the core, for a page printed with its initial texts.
SectionCheck CoreCheck(const PageSpec& page) {
  StringListingSink sink;
  CheckFigure figure(page.figure_width, page.figure_height, false);
  return RunCheckedPrint(page, NamedFieldTexts(), sink, figure).check;
}

class SectionCheckWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpTestApplication(); }
  void init() {
    QSettings().clear();
    ui_.Open();
  }
  void cleanup() { QCOMPARE(ui_.Close(), QStringList()); }

  void toolsMenuStandsBeforeHelpWithCtrlI() {
    // After File (file_menu_test.cpp); Composite Section and Add Page to
    // Composite follow Section Check.
    const QList<QAction*> menus = ui_.window->menuBar()->actions();
    QCOMPARE(menus[1]->text(), QStringLiteral("工具 Tools"));
    QCOMPARE(menus[2]->text(), QStringLiteral("帮助 Help"));
    const QList<QAction*> entries = menus[1]->menu()->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->objectName(), QStringLiteral("SectionCheck1"));
    QCOMPARE(entries[1]->objectName(), QStringLiteral("CompositeSection1"));
    QCOMPARE(entries[2]->objectName(), QStringLiteral("AddPageToComposite1"));
    QCOMPARE(entries[0]->text(), QStringLiteral("截面检查 Section Check"));
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QVERIFY(ui_.window->section_check_window() == nullptr);
    entries[0]->trigger();
    SectionCheckWindow* check = ui_.window->section_check_window();
    QVERIFY(check != nullptr);
    QVERIFY(check->isVisible());
    QVERIFY(!check->isModal());
  }

  void beforeAnyPrintItSaysSo() {
    ui_.window->ShowSectionCheck();
    SectionCheckWindow* check = ui_.window->section_check_window();
    QVERIFY(check->status()->text().contains(kNotPrintedText));
    QVERIFY(check->table()->item(0, 0) == nullptr);
    QVERIFY(!check->view()->has_fibers());
    QVERIFY(!Find<QPushButton>(*check, "CopyTableButton")->isEnabled());
  }

  void tableFollowsEachPageAfterPrint_data() {
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 7; ++page) QTest::newRow(qPrintable(QString::number(page))) << page;
  }
  void tableFollowsEachPageAfterPrint() {
    QFETCH(int, page);
    ui_.window->ShowSectionCheck();
    ui_.window->page_control()->setCurrentIndex(page - 1);
    PageOf(*ui_.window, page)->Print();
    SectionCheckWindow* check = ui_.window->section_check_window();
    const SectionCheck core = CoreCheck(Pages()[static_cast<std::size_t>(page - 1)]);
    QCOMPARE(check->TableText(), QString::fromStdString(CheckReportText(core)));
    QCOMPARE(check->table()->item(3, 0)->text(),
             QString::fromStdString(ReportValue(core.fibers->I11)));
    QCOMPARE(check->table()->item(3, 1)->text(),
             QString::fromStdString(ReportValue(core.exact->I11)));
    // The plastic moduli follow the principal values.
    QCOMPARE(check->table()->verticalHeaderItem(9)->text(), QStringLiteral("Z1"));
    QCOMPARE(check->table()->verticalHeaderItem(10)->text(), QStringLiteral("Z2"));
    QCOMPARE(check->table()->item(9, 0)->text(),
             QString::fromStdString(ReportValue(core.fibers->Z1)));
    QCOMPARE(check->table()->item(10, 1)->text(),
             QString::fromStdString(ReportValue(core.exact->Z2)));
    QCOMPARE(check->table()->item(10, 2)->text(),
             QString::fromStdString(ReportPercent(RelativeError(core.fibers->Z2, core.exact->Z2))));
    QCOMPARE(check->warnings()->count(), std::max(1, static_cast<int>(core.warnings.size())));
    QVERIFY(check->view()->has_fibers());
    QVERIFY(!check->status()->text().contains(kNotPrintedText));
  }

  // The pipe's c1 and I12 are rounding noise (5.7e-14, 5.6e-9): shown as 0.
  void roundingNoiseShowsAsZero() {
    ui_.window->ShowSectionCheck();
    PageOf(*ui_.window, 1)->Print();
    QTableWidget* table = ui_.window->section_check_window()->table();
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(5, 0)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(5, 2)->text(), QStringLiteral("-"));
  }

  // The warnings have a caption, and say so when there are none: the pipe
  // at its initial texts has none, the plate one.
  void warningsHaveACaptionAndSayWhenThereAreNone() {
    ui_.window->ShowSectionCheck();
    SectionCheckWindow* check = ui_.window->section_check_window();
    auto* caption = Find<QLabel>(*check, "CheckWarningsCaption");
    QVERIFY(caption != nullptr);
    QCOMPARE(caption->text(), QStringLiteral("警告 Warnings"));
    QCOMPARE(caption->buddy(), static_cast<QWidget*>(check->warnings()));
    QCOMPARE(check->warnings()->count(), 0);  // nothing printed yet
    PageOf(*ui_.window, 1)->Print();
    QCOMPARE(check->warnings()->count(), 1);
    QCOMPARE(check->warnings()->item(0)->text(), QStringLiteral("无警告 No warnings"));
    QCOMPARE(check->warnings()->item(0)->flags(), Qt::NoItemFlags);
    ui_.window->page_control()->setCurrentIndex(3);
    PageOf(*ui_.window, 4)->Print();
    QCOMPARE(check->warnings()->count(), 1);
    QVERIFY(check->warnings()->item(0)->text().startsWith("no-thickness-stiffness: "));
  }

  // At the window's first size every row is in view, the last one whole.
  void everyRowShowsWithoutScrolling() {
    ui_.window->ShowSectionCheck();
    PageOf(*ui_.window, 1)->Print();
    QTableWidget* table = ui_.window->section_check_window()->table();
    QCOMPARE(table->rowCount(), 11);
    QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(10, 0))));
  }

  // Printed while the window was closed: the Print checked itself, and
  // opening the window shows that check without printing again.
  void pageSwitchShowsEachPagesOwnLastPrint() {
    SectionPage* pipe = PageOf(*ui_.window, 1);
    QVERIFY(pipe->LastSection() == nullptr);
    pipe->Print();
    const std::shared_ptr<const PrintedSection> printed = pipe->LastSection();
    QVERIFY(printed != nullptr);
    QCOMPARE(printed->fibers.fibers(), std::int64_t{20});
    ui_.window->ShowSectionCheck();
    QVERIFY(pipe->LastSection() == printed);
    SectionCheckWindow* check = ui_.window->section_check_window();
    QCOMPARE(check->TableText(), QString::fromStdString(CheckReportText(CoreCheck(Pages()[0]))));
    ui_.window->page_control()->setCurrentIndex(3);
    QVERIFY(check->status()->text().contains(kNotPrintedText));
    ui_.window->page_control()->setCurrentIndex(0);
    QCOMPARE(check->TableText(), QString::fromStdString(CheckReportText(CoreCheck(Pages()[0]))));
  }

  void failedPrintShowsNoPropertiesAndItsWarnings() {
    ui_.window->ShowSectionCheck();
    Find<QLineEdit>(*ui_.window, "Edit3")->setText("0");  // pipe n = 0: division by zero
    PageOf(*ui_.window, 1)->Print();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"error"});
    SectionCheckWindow* check = ui_.window->section_check_window();
    QVERIFY(check->status()->text().contains("error box"));
    QVERIFY(check->table()->item(0, 0) == nullptr);
    // The outcome can be copied; there is no picture to export.
    QVERIFY(Find<QPushButton>(*check, "CopyTableButton")->isEnabled());
    QVERIFY(!Find<QPushButton>(*check, "ExportSvgButton")->isEnabled());
    QVERIFY(!Find<QPushButton>(*check, "ExportPngButton")->isEnabled());
  }

  // A cancelled Print: how far it got, and no picture to export, whether the
  // window was open during the Print or opened after it.
  void cancelledPrintSaysHowFarItGot_data() {
    QTest::addColumn<bool>("open_during");
    QTest::newRow("open during the Print") << true;
    QTest::newRow("opened after it") << false;
  }
  void cancelledPrintSaysHowFarItGot() {
    QFETCH(bool, open_during);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    if (open_during) ui_.window->ShowSectionCheck();
    const int fibers = PrintAndCancel(*ui_.window, 400000);
    QVERIFY(fibers > 0);
    ui_.window->ShowSectionCheck();
    SectionCheckWindow* check = ui_.window->section_check_window();
    QVERIFY2(check->status()->text().endsWith(
                 QStringLiteral("section check: %1 fibers, cancelled").arg(fibers)),
             qPrintable(check->status()->text()));
    QVERIFY(Find<QPushButton>(*check, "CopyTableButton")->isEnabled());
    QVERIFY(!Find<QPushButton>(*check, "ExportSvgButton")->isEnabled());
    QVERIFY(!Find<QPushButton>(*check, "ExportPngButton")->isEnabled());
  }

  // The exact shape beneath the dots, from the check the table shows: the
  // core's outline at the view's size (its extent: check_picture_test).
  void exactShapeIsDrawnUnderTheFibers_data() {
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 7; ++page) QTest::newRow(Pages()[page - 1].cli_name.data()) << page;
  }
  void exactShapeIsDrawnUnderTheFibers() {
    QFETCH(int, page);
    ui_.window->page_control()->setCurrentIndex(page - 1);
    PageOf(*ui_.window, page)->Print();
    ui_.window->ShowSectionCheck();
    const PrintedSection& printed = *PageOf(*ui_.window, page)->LastSection();
    const SectionPictureView& view = *ui_.window->section_check_window()->view();
    const SectionPicture expected =
        DrawSectionPicture(printed.fibers, printed.check.base1, printed.check.base2, view.width(),
                           view.height(), 1, CheckPictureShapes(printed.check));
    const SectionPicture& shown = view.picture();
    QCOMPARE(shown.outlines.size(), std::size_t{1});
    QVERIFY(!shown.outlines[0].rects.empty() || !shown.outlines[0].rounds.empty());
    QVERIFY(shown.outlines[0].rects == expected.outlines[0].rects);
    QVERIFY(shown.outlines[0].rounds == expected.outlines[0].rounds);
    QCOMPARE(shown.outlines[0].rgb, kPictureShapeColor);
  }

  // A shape that is not real: nothing drawn, and the picture's line says why.
  void noShapeSaysWhyInThePicture() {
    ui_.window->ShowSectionCheck();
    Find<QLineEdit>(*ui_.window, "Edit2")->setText("-1");  // pipe t
    PageOf(*ui_.window, 1)->Print();
    const SectionPicture& shown = ui_.window->section_check_window()->view()->picture();
    QVERIFY(shown.outlines.empty());
    QVERIFY(std::any_of(shown.marks.begin(), shown.marks.end(), [](const PictureMark& m) {
      return m.text == "exact shape not drawn: no-shape";
    }));
  }

  // Dots are true size (or all grown by one factor): a dot's radius over the
  // scale is the fiber's own radius sqrt(a / pi), times that factor.
  void viewIsToScale() {
    ui_.window->ShowSectionCheck();
    PageOf(*ui_.window, 1)->Print();
    const SectionPicture& picture = ui_.window->section_check_window()->view()->picture();
    QVERIFY(picture.scale > 0);
    int dots = 0;
    for (const PictureMark& mark : picture.marks) {
      if (mark.kind != PictureMarkKind::kDot) continue;
      ++dots;
      const double area = 298.451302;  // each pipe fiber's area as written
      QVERIFY(std::fabs(mark.r / picture.scale / picture.dot_factor - std::sqrt(area / M_PI)) <
              1e-9);
      // Every dot on the mid-wall circle of radius 95, at the scale.
      if (dots == 1) {
        const double x0 = mark.x1 - 93.830392 * picture.scale;
        const double y0 = mark.y1 + 14.861274 * picture.scale;
        for (const PictureMark& m : picture.marks) {
          if (m.kind == PictureMarkKind::kDot) {
            QVERIFY(std::fabs(std::hypot(m.x1 - x0, m.y1 - y0) / picture.scale - 95) < 1e-5);
          }
        }
      }
    }
    QCOMPARE(dots, 20);
  }

  // Past FiberRaster::kExactFibers the picture keeps its dots as one raster.
  // The view paints it once into a kept image: repaints, a restore and a
  // switch to another page and back show that image; a new size paints it
  // again. The exported SVG still holds every fiber.
  void viewPaintsFromItsKeptImage() {
    ui_.window->ShowSectionCheck();
    SectionCheckWindow* check = ui_.window->section_check_window();
    SectionPictureView* view = check->view();
    QVERIFY(QTest::qWaitForWindowExposed(check));
    ui_.window->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("20000"));
    PageOf(*ui_.window, 1)->Print();
    QVERIFY(!view->picture().raster.coverage.empty());
    QVERIFY(view->picture().marks.size() < 40);
    view->repaint();
    const std::int64_t painted = view->images_painted();
    QVERIFY(painted >= 1);
    check->repaint();
    check->hide();
    check->show();
    view->repaint();
    QTabWidget* tabs = ui_.window->page_control();
    tabs->setCurrentIndex(1);
    view->repaint();
    tabs->setCurrentIndex(0);
    view->repaint();
    QApplication::processEvents();
    QCOMPARE(view->images_painted(), painted);
    QVERIFY(!view->picture().raster.coverage.empty());

    view->resize(view->width() + 40, view->height());
    view->repaint();
    QCOMPARE(view->images_painted(), painted + 1);

    QTemporaryDir dir;
    ui_.dialogs->save_file_name = dir.filePath("pipe.svg");
    QTest::mouseClick(Find<QPushButton>(*check, "ExportSvgButton"), Qt::LeftButton);
    const QByteArray svg = ReadFileBytes(dir.filePath("pipe.svg"));
    QVERIFY(svg.endsWith("</svg>\n"));
    QCOMPARE(svg.count("<circle"), 20000 + 2);  // every fiber, fiber 1's ring, the base point's
    QCOMPARE(svg.count("fill=\"#0000FF\""), 20000);
  }

  void copyTableAndExportThroughTheSeam() {
    ui_.window->ShowSectionCheck();
    PageOf(*ui_.window, 4)->Print();  // a Print on a page not shown changes nothing shown
    ui_.window->page_control()->setCurrentIndex(3);
    SectionCheckWindow* check = ui_.window->section_check_window();
    QTest::mouseClick(Find<QPushButton>(*check, "CopyTableButton"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), check->TableText());
    QVERIFY(check->TableText().contains("warning: no-thickness-stiffness"));

    QTemporaryDir dir;
    ui_.dialogs->save_file_name = dir.filePath("plate.svg");
    QTest::mouseClick(Find<QPushButton>(*check, "ExportSvgButton"), Qt::LeftButton);
    // The page's name, in the folder saved to last (the File menu's).
    QVERIFY2(ui_.dialogs->offered_paths.back().endsWith("/plate-check.svg"),
             qPrintable(ui_.dialogs->offered_paths.back()));
    ui_.dialogs->save_file_name = dir.filePath("plate.png");
    QTest::mouseClick(Find<QPushButton>(*check, "ExportPngButton"), Qt::LeftButton);
    QCOMPARE(ui_.dialogs->offered_paths.back(), QDir(dir.path()).filePath("plate-check.png"));
    ui_.dialogs->save_file_name.clear();  // cancelled: nothing written, nothing said
    QTest::mouseClick(Find<QPushButton>(*check, "ExportPngButton"), Qt::LeftButton);
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"save file", "save file", "save file"}));
    QVERIFY(ReadFileBytes(dir.filePath("plate.svg")).startsWith("<svg "));
    QCOMPARE(QImage(dir.filePath("plate.png")).size(), check->view()->size());

    ui_.dialogs->save_file_name = dir.filePath("no/such/dir/x.svg");
    QTest::mouseClick(Find<QPushButton>(*check, "ExportSvgButton"), Qt::LeftButton);
    QCOMPARE(ui_.dialogs->calls.back().kind, QStringLiteral("error"));
  }

  void settingsRememberWhetherOpenAndWhere() {
    ui_.window->ShowSectionCheck();
    SectionCheckWindow* check = ui_.window->section_check_window();
    check->resize(700, 500);
    QVERIFY(SectionCheckWindow::WasOpen());
    // The program ends with it open: the next window opens it again, at its size.
    ui_.Close();
    ui_.Open();
    QTRY_VERIFY(ui_.window->section_check_window() != nullptr);
    QTRY_VERIFY(ui_.window->section_check_window()->isVisible());
    QCOMPARE(ui_.window->section_check_window()->size(), QSize(700, 500));
    // Closed by the user: it stays closed next time.
    ui_.window->section_check_window()->close();
    QVERIFY(!SectionCheckWindow::WasOpen());
  }

  // Open at the last run's end, the check window comes back beside the
  // window without taking the keyboard: typing goes where it goes without it.
  void restoredCheckWindowLeavesTheKeyboardToThePage_data() {
    QTest::addColumn<bool>("was_open");
    QTest::newRow("closed at the last run's end") << false;
    QTest::newRow("open at the last run's end") << true;
  }
  void restoredCheckWindowLeavesTheKeyboardToThePage() {
    QFETCH(bool, was_open);
    ui_.Close();
    QSettings().setValue(QStringLiteral("SectionCheck/open"), was_open);
    ui_.Open();
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    if (was_open) {
      QTRY_VERIFY(ui_.window->section_check_window() != nullptr);
      SectionCheckWindow* check = ui_.window->section_check_window();
      QVERIFY(QTest::qWaitForWindowExposed(check));
      // Shown later by Ctrl+I, it takes the keyboard as before: nothing left
      // on its native window says otherwise.
      QVERIFY(!check->windowHandle()->property("_q_showWithoutActivating").toBool());
    }
    QApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(ui_.window.get()));
    auto* first = Find<QLineEdit>(*ui_.window, "Edit1");
    const QString before = first->text();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(first->text(), before + "7");
  }

  void mainWindowIsUnchangedByTheCheckWindow() {
    const QSize before = ui_.window->size();
    ui_.window->ShowSectionCheck();
    QCOMPARE(ui_.window->size(), before);
    QVERIFY(ui_.window->section_check_window()->isWindow());
  }

 private:
  TestWindow ui_;
};

}  // namespace

QTEST_MAIN(SectionCheckWindowTest)
#include "section_check_window_test.moc"
