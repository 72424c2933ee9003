// The window as built: every control of every page with its name, place and
// text, the tab order, the status bar, the menu and F1, the tooltips, the fixed
// size, the faces, the real message boxes, Exit and the decimal separator.

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/check_figure_view.h"
#include "app/fonts.h"
#include "app/help_document.h"
#include "app/listing_box.h"
#include "app/page_layout.h"
#include "app/schematic_view.h"
#include "kestrova_version.h"
#include "sections/page_table.h"
#include "tests/support/made_up_page.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Where a control stands: its parent and its rectangle in the parent.
struct Place {
  // The object name is both the key that looks the control up and part of the test row's tag, so a
  // failing row says which control moved.
  QString name;
  QString parent;
  // In the parent's coordinates, as QWidget::geometry() gives it. A rectangle therefore means
  // nothing without the parent beside it, and moving a group box leaves the rectangles of its
  // children as they are.
  QRect rect;
};

// The frame of each page as its own numbers, written out page by page.
std::vector<Place> PlacesOfPage(int page) {
  const QString n = QString::number(page);
  // Appends the page number to a common stem: on page 3, group("InputGroup") gives "InputGroup3".
  auto group = [&](const char* kind) { return QString::fromLatin1(kind) + n; };
  // Buttons, text box, paint box and picture are numbered across the window.
  const int b = 4 * (page - 1) + 1;
  // Counts on from the page's first button number. On page 3, b is 4 * 2 + 1 = 9, so button(0) to
  // button(3) are Button9 to Button12.
  auto button = [&](int i) { return QStringLiteral("Button%1").arg(b + i); };
  const QString tab = QStringLiteral("TabSheet") + n;
  const QString image = QStringLiteral("Image") + n;
  const QString paint = QStringLiteral("PaintBox") + n;
  const QString memo = QStringLiteral("Memo") + n;

  // Holds just the numbers that differ between some of the pages. What the pages share, such as
  // the 100 x 40 buttons and the 220 x 250 picture, stands as literals in the returned list. The
  // input, zone, panel and output rectangles are in the tab's coordinates; the captions, the
  // picture, the buttons and the text box are in those of their group box.
  struct Frame {
    QRect input, zone;
    QPoint schematic_caption, figure_caption, picture;
    int paint_height;
    QRect panel;
    QPoint buttons[4];
    QRect output;
    QSize text_box;
  };
  // The values are matched to Frame's members by position, so a member added or moved there has to
  // be added or moved here too. Pages 6 and 7 use this frame unchanged. Both columns end at the
  // same height: 400 + 145 and 312 + 233 are 545.
  const Frame common{QRect(11, 16, 265, 377),
                     QRect(291, 16, 473, 289),
                     QPoint(87, 16),
                     QPoint(315, 16),
                     QPoint(12, 23),
                     250,
                     QRect(11, 400, 265, 145),
                     {QPoint(24, 28), QPoint(144, 28), QPoint(24, 85), QPoint(144, 85)},
                     QRect(291, 312, 473, 233),
                     QSize(457, 209)};
  // A copy, so that each case below states its page's departures and leaves the rest as in the
  // common frame.
  Frame f = common;
  switch (page) {
    case 1:
      // moveTo() shifts the top left corner and keeps the size, so page 1's input group is still
      // 265 x 377. Where the size differs as well, the cases assign a whole rectangle.
      f.input.moveTo(19, 8);
      f.zone.moveTo(291, 8);
      f.panel.moveTo(19, 400);
      f.picture = QPoint(7, 39);
      break;
    case 2:
      f.input = QRect(11, 8, 265, 393);
      f.zone.moveTo(291, 8);
      f.picture = QPoint(6, 39);
      f.schematic_caption = QPoint(87, 17);
      f.figure_caption = QPoint(316, 17);
      // Starts 8 pixels higher than the common output group and is 8 taller, so its foot stays at
      // 545, level with the panel's (408 + 137).
      f.output = QRect(291, 304, 473, 241);
      // The text box goes with its output group: 16 narrower (8 on either side) and 24 shorter (16
      // above, 8 below). For this page 473 - 16 = 457 and 241 - 24 = 217. Change the two sizes
      // together.
      f.text_box = QSize(457, 217);
      f.panel = QRect(11, 408, 265, 137);
      f.buttons[0] = QPoint(24, 27);
      f.buttons[1] = QPoint(144, 27);
      f.buttons[2] = QPoint(24, 83);
      f.buttons[3] = QPoint(144, 83);
      break;
    case 3:
      // Page 3's input group takes the whole left column, from 8 to 545, so the control panel
      // cannot stand below it and moves under the output group in the right column.
      f.input = QRect(11, 8, 265, 537);
      f.zone.moveTo(291, 8);
      f.picture = QPoint(7, 39);
      f.schematic_caption = QPoint(87, 17);
      f.figure_caption = QPoint(316, 17);
      // The paint box starts 22 below the top of the picture zone, so 267 takes it exactly to the
      // zone's foot: 22 + 267 = 289.
      f.paint_height = 267;
      f.output = QRect(291, 304, 473, 161);
      f.text_box = QSize(457, 137);
      f.panel = QRect(291, 472, 473, 73);
      // In the wide, low panel the four buttons stand in one row instead of two by two. The last
      // ends at 358 + 100 = 458, within the panel's 473, and stands one pixel higher than the
      // others.
      f.buttons[0] = QPoint(14, 22);
      f.buttons[1] = QPoint(127, 22);
      f.buttons[2] = QPoint(242, 22);
      f.buttons[3] = QPoint(358, 21);
      break;
    case 4:
      f.picture = QPoint(12, 39);
      break;
    case 5:
      f.picture = QPoint(12, 31);
      break;
    default:
      // Reached by pages 6 and 7, which keep the common frame.
      break;
  }
  // Thirteen places a page. An entry's parent is either the tab or a group box that is itself in
  // the list, so the rows together check the nesting as well as the positions.
  return {
      {group("InputGroup"), tab, f.input},
      {group("PictureZone"), tab, f.zone},
      {group("SchematicCaption"), group("PictureZone"), QRect(f.schematic_caption, QSize(76, 13))},
      {group("FigureCaption"), group("PictureZone"), QRect(f.figure_caption, QSize(73, 13))},
      {image, group("PictureZone"), QRect(f.picture, QSize(220, 250))},
      {paint, group("PictureZone"), QRect(QPoint(241, 22), QSize(220, f.paint_height))},
      {group("ControlPanel"), tab, f.panel},
      {button(0), group("ControlPanel"), QRect(f.buttons[0], QSize(100, 40))},
      {button(1), group("ControlPanel"), QRect(f.buttons[1], QSize(100, 40))},
      {button(2), group("ControlPanel"), QRect(f.buttons[2], QSize(100, 40))},
      {button(3), group("ControlPanel"), QRect(f.buttons[3], QSize(100, 40))},
      {group("OutputGroup"), tab, f.output},
      {memo, group("OutputGroup"), QRect(QPoint(8, 16), f.text_box)},
  };
}

// Indexed by page number less one. The tab captions and the text of the first status panel are
// both compared with this table, so the two cannot drift apart unnoticed.
const char* const kCaptions[] = {
    "管状截面 Pipe-Section",   "箱型截面 Box-Section", "工字型 工- Section",    "板 Plate",
    "钢筋圈 Reinforce Circle", "钢筋排 Reinforce Row", "钢筋点 Reinforce Point"};

// Passes the length along because a string_view need not end in a null character. The bytes are
// read as UTF-8, which the Chinese labels need.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Whether the keyboard focus `focus` is on `control` (a combo box's editor
// counts as the combo box).
bool FocusIsOn(QWidget* focus, QWidget* control) {
  // No focus at all counts as "not on it", so callers may pass QApplication::focusWidget()
  // unchecked. `control` must not be null. The ancestor test accepts the line edit inside an
  // editable combo box; the proxy test accepts a widget that hands its focus on to the control.
  return focus != nullptr &&
         (focus == control || control->isAncestorOf(focus) || focus->focusProxy() == control);
}

}  // namespace

// Drives a real main window through its widgets and compares what it finds with literal
// expectations or with the page table. Qt Test runs init() before and cleanup() after each data
// row, so a row gets a newly opened window and cannot pass its changes on to the next. Message
// boxes normally go to a recording object whose calls the tests read; a modal widget that appears
// on screen fails the row in cleanup(), except where a test pauses the watchdog. A function named
// with _data fills the table for the test of the same name, and QFETCH takes one row's values from
// it.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Run once, before the first window is opened.
  void initTestCase() { SetUpTestApplication(); }

  void init() { ui_.Open(); }

  void cleanup() {
    // Closes the window first and judges afterwards, so the window is closed even for a row that
    // then fails here.
    const QStringList found = ui_.Close();
    QVERIFY2(found.isEmpty(), qPrintable("a modal widget appeared: " + found.join(", ")));
  }

  void controlsStandWhereTheFrameSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    // One row for each control, 7 x 13 = 91 in all, so one misplaced control is reported by name
    // and does not hide the others.
    for (int page = 1; page <= 7; ++page) {
      for (const Place& place : PlacesOfPage(page)) {
        QTest::addRow("page %d %s", page, qPrintable(place.name))
            << place.name << place.parent << place.rect;
      }
    }
  }

  void controlsStandWhereTheFrameSays() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QWidget* control = Find<QWidget>(*ui_.window, name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // The parent is compared as well as the rectangle: a control put in the wrong group box could
    // still have the right numbers, since they are relative to whatever parent it has.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), rect);
  }

  void controlsHaveTheirKindsAndTexts_data() {
    QTest::addColumn<int>("page");
    // Also serves as the table of fieldsStandInRowsWithTheirLabels().
    for (int page = 1; page <= 7; ++page) QTest::addRow("page %d", page) << page;
  }

  void controlsHaveTheirKindsAndTexts() {
    QFETCH(int, page);
    // The page table counts from 0 while page numbers in object names count from 1.
    const PageSpec& spec = Pages()[page - 1];
    const QString n = QString::number(page);
    QCOMPARE(Find<QGroupBox>(*ui_.window, "InputGroup" + n)->title(),
             QStringLiteral("信息输入区 Information Input"));
    QCOMPARE(Find<QGroupBox>(*ui_.window, "PictureZone" + n)->title(),
             QStringLiteral("图形区 Picture Zone"));
    QCOMPARE(Find<QGroupBox>(*ui_.window, "ControlPanel" + n)->title(),
             QStringLiteral("控制面板 Control Panel"));
    QCOMPARE(Find<QGroupBox>(*ui_.window, "OutputGroup" + n)->title(),
             QStringLiteral("输出纤维离散信息 Print Fiber Information"));
    QCOMPARE(Find<QLabel>(*ui_.window, "SchematicCaption" + n)->text(),
             QStringLiteral("纤维示意图"));
    QCOMPARE(Find<QLabel>(*ui_.window, "FigureCaption" + n)->text(), QStringLiteral("纤维检测图"));

    const QString captions[] = {QStringLiteral("输出 Print"), QStringLiteral("复制 Copy"),
                                QStringLiteral("清空 Clear"), QStringLiteral("退出 Exit")};
    // Taken from the page table in the same order as the captions above. The placement test builds
    // the button names by arithmetic instead, so a name swapped in the table shows up here as a
    // wrong caption.
    const std::string_view buttons[] = {spec.print_button, spec.copy_button, spec.clear_button,
                                        spec.exit_button};
    for (int i = 0; i < 4; ++i) {
      auto* button = Find<QPushButton>(*ui_.window, Q(buttons[i]));
      QVERIFY(button != nullptr);
      QCOMPARE(button->text(), captions[i]);
    }

    auto* picture = Find<SchematicView>(*ui_.window, "Image" + n);
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->page_number(), page);
    auto* paint_box = Find<CheckFigureView>(*ui_.window, "PaintBox" + n);
    QVERIFY(paint_box != nullptr);
    // Nothing has been printed yet, so there is no figure to draw.
    QVERIFY(paint_box->steps().empty());

    // Editing and wrapping for display only: tests/app/listing_box_test.cpp.
    auto* memo = Find<ListingBox>(*ui_.window, "Memo" + n);
    QVERIFY(memo != nullptr);
    QVERIFY(memo->text().empty());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // QFontInfo tells which face was really found, whereas QFont merely repeats the family asked
    // for. A missing font would pass unnoticed if the font itself were asked.
    QCOMPARE(QFontInfo(memo->font()).family(), kTextBoxFamily);
    QCOMPARE(memo->font().pixelSize(), 16);

    auto* tab = Find<QWidget>(*ui_.window, "TabSheet" + n);
    // indexOf() gives -1 for a widget that is not a page of the tab control, so this also fails
    // for a tab sheet that was made but never added.
    QCOMPARE(ui_.window->page_control()->indexOf(tab), page - 1);
    QCOMPARE(ui_.window->page_control()->tabText(page - 1), QString::fromUtf8(kCaptions[page - 1]));
  }

  // Each field: its two labels at the left, Chinese above English, and its
  // edit (or the material's combo box) beside them with the initial text; the
  // rows run top to bottom in the page's order, inside the input group.
  void fieldsStandInRowsWithTheirLabels_data() { controlsHaveTheirKindsAndTexts_data(); }

  void fieldsStandInRowsWithTheirLabels() {
    QFETCH(int, page);
    const PageSpec& spec = Pages()[page - 1];
    auto* group = Find<QGroupBox>(*ui_.window, QStringLiteral("InputGroup%1").arg(page));
    // Page 3 has its own column for the edits: 6 pixels further right and 4 narrower, ending at
    // 142 + 109 = 251 against 136 + 113 = 249 elsewhere.
    const int edit_left = page == 3 ? 142 : 136;
    const int edit_width = page == 3 ? 109 : 113;
    // Below zero means that no row has been seen yet, so the first row has no distance to check.
    int previous_top = -1;
    int edits = 0;
    for (const FieldSpec& field : spec.fields) {
      const QString control = Q(field.control);
      QWidget* input = Find<QWidget>(*group, control);
      QVERIFY2(input != nullptr, qPrintable(control));
      QCOMPARE(input->parentWidget(), group);
      QCOMPARE(input->geometry().topLeft().x(), edit_left);
      QCOMPARE(input->size(), QSize(edit_width, 21));
      // The field's kind in the page table decides which widget must be there. Combo boxes are
      // left out of `edits`, because the count at the end looks at line edits alone.
      if (field.kind == FieldKind::kMaterialName) {
        auto* combo = qobject_cast<QComboBox*>(input);
        QVERIFY2(combo != nullptr, qPrintable(control));
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->currentText(), QStringLiteral("iSteel01"));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        // Compared as a list, so the order of the entries counts as well as their names.
        QCOMPARE(items, QStringList({"iSteel01", "iSteel02", "iSteel03", "iSteel04", "iSteel05"}));
      } else {
        auto* edit = qobject_cast<QLineEdit*>(input);
        QVERIFY2(edit != nullptr, qPrintable(control));
        QCOMPARE(edit->text(), Q(field.initial));
        // 32767 is the length QLineEdit allows by default.
        QCOMPARE(edit->maxLength(), 32767);  // no limit of the window's own
        QVERIFY(edit->validator() == nullptr);
        ++edits;
      }

      // The labels carry the control's name plus a suffix, for example Edit1LabelZh and
      // Edit1LabelEn. The tooltip test finds them in the same way.
      auto* zh = Find<QLabel>(*group, control + "LabelZh");
      auto* en = Find<QLabel>(*group, control + "LabelEn");
      QVERIFY(zh != nullptr && en != nullptr);
      QCOMPARE(zh->text(), Q(field.label_zh));
      QCOMPARE(en->text(), Q(field.label_en));
      for (QLabel* label : {zh, en}) {
        QVERIFY2(label->x() >= 16 && label->x() <= 18, qPrintable(label->objectName()));
        // The whole text shows, clear of the edit.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QVERIFY2(label->geometry().right() < edit_left, qPrintable(label->objectName()));
      }
      // QRect::bottom() is the last row inside the rectangle, so labels that just touch give
      // en->y() - 1. The test lets them overlap by up to two pixel rows.
      QVERIFY(zh->geometry().bottom() <= en->y() + 1);
      // The middle of the input must lie somewhere within the height of its pair of labels, which
      // ties each edit to its own text without fixing an exact offset.
      const int centre = input->geometry().center().y();
      QVERIFY(centre >= zh->y() && centre <= en->geometry().bottom());

      if (previous_top >= 0) {
        // Measured from Chinese label to Chinese label. The lower bound also enforces the order:
        // two fields swapped on the page would give a negative distance, and two on the same row
        // would give 0.
        const int pitch = zh->y() - previous_top;
        QVERIFY2(pitch >= 35 && pitch <= 54, qPrintable(QString::number(pitch)));
      }
      previous_top = zh->y();
      QVERIFY(en->geometry().bottom() < group->height());
      QVERIFY(input->geometry().bottom() < group->height());
    }
    // Every edit of the group is one of the page's fields.
    QCOMPARE(int(group->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size()), edits);
  }

  void tabOrderFollowsEachPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // Both ends are included: edits(1, 6) gives Edit1 to Edit6.
    auto edits = [](int from, int to) {
      QStringList out;
      for (int i = from; i <= to; ++i) out << QStringLiteral("Edit%1").arg(i);
      return out;
    };
    // The order is written out because it cannot be worked out from the names: here Edit8 follows
    // Edit6, and page 2 goes from Edit9 to Edit18 and back to Edit10. Each list ends with the
    // page's first button, so the step from the last field to the buttons is covered too.
    QTest::newRow("pipe") << 1 << edits(1, 6) + QStringList{"Edit8", "ComboBox1", "Button1"};
    QTest::newRow("box") << 2 << QStringList{"Edit9",  "Edit18",    "Edit10", "Edit11",
                                             "Edit17", "Edit12",    "Edit13", "Edit14",
                                             "Edit16", "ComboBox2", "Button5"};
    QTest::newRow("i-section") << 3
                               << edits(19, 30) + QStringList{"Edit32", "ComboBox3", "Button9"};
    QTest::newRow("plate") << 4 << edits(33, 39) + QStringList{"Edit41", "ComboBox4", "Button13"};
    QTest::newRow("circle") << 5 << edits(42, 47) + QStringList{"Edit49", "ComboBox5", "Button17"};
    QTest::newRow("row") << 6 << edits(50, 56) + QStringList{"Edit58", "ComboBox6", "Button21"};
    QTest::newRow("point") << 7 << edits(59, 62) + QStringList{"Edit64", "ComboBox7", "Button25"};
  }

  void tabOrderFollowsEachPage() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    ui_.window->show();
    // Keyboard focus belongs to the active window. Before activation focusWidget() may be null,
    // and the key clicks below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    QWidget* first = Find<QWidget>(*ui_.window, order.first());
    first->setFocus(Qt::TabFocusReason);
    // Retried, because the focus change may need the event loop to run before it shows.
    QTRY_VERIFY(FocusIsOn(QApplication::focusWidget(), first));
    for (int i = 1; i < order.size(); ++i) {
      // The key goes to the widget that really has the focus, as a key press from a user would.
      // The test stops at the first wrong step, so the message names the exact pair between which
      // the order breaks.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* expected = Find<QWidget>(*ui_.window, order[i]);
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(FocusIsOn(focus, expected),
               qPrintable(QStringLiteral("after %1 expected %2, focus on %3")
                              .arg(order[i - 1], order[i],
                                   focus ? focus->objectName() : QStringLiteral("nothing"))));
    }
  }

  void statusPanelFollowsTheActivePage_data() {
    QTest::addColumn<int>("index");
    // The caption is passed as an argument and not as the format, so its characters are never read
    // as format directives.
    for (int i = 0; i < 7; ++i) QTest::addRow("%s", kCaptions[i]) << i;
  }

  void statusPanelFollowsTheActivePage() {
    QFETCH(int, index);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    auto* panel = Find<QLabel>(*ui_.window, "StatusPanel0");
    QCOMPARE(panel->text(), QString::fromUtf8(kCaptions[0]));  // right after start
    // The first click below goes to tab (index + 3) % 7, which is always another tab: from index 5
    // it is tab 1. The second click is then a real change of page even for index 0, the page the
    // window starts on.
    QTabBar* tabs = ui_.window->page_control()->tabBar();
    // Away and back by clicking the tabs, as a user does.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect((index + 3) % 7).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(ui_.window->page_control()->currentIndex(), index);
    QCOMPARE(panel->text(), QString::fromUtf8(kCaptions[index]));
    // The tab already active: nothing changes.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(panel->text(), QString::fromUtf8(kCaptions[index]));
  }

  void statusBarHasFourPanels() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    QStatusBar* bar = ui_.window->statusBar();
    QCOMPARE(bar->objectName(), QStringLiteral("StatusBar1"));
    QCOMPARE(bar->height(), 30);
    // Window coordinates start at 0, so a bar standing on the window's lower edge has height() - 1
    // as its last row.
    QCOMPARE(bar->geometry().bottom(), ui_.window->height() - 1);
    QVERIFY(!bar->isSizeGripEnabled());
    // Widths of the first three panels. The fourth has no fixed width here; it is held by the
    // checks that it starts after the third, shows its text whole and ends within the bar.
    const int widths[] = {135, 225, 265};
    int right = 0;
    for (int i = 0; i < 4; ++i) {
      auto* panel = Find<QLabel>(*bar, QStringLiteral("StatusPanel%1").arg(i));
      QVERIFY(panel != nullptr);
      QVERIFY(panel->alignment() & Qt::AlignHCenter);
      if (i < 3) QCOMPARE(panel->width(), widths[i]);
      // `right` is the last pixel column of the panel before, so neighbours may share that one
      // column but may not overlap further or change places.
      QVERIFY(panel->x() >= right);
      right = panel->geometry().right();
      // Each text shows whole.
      QVERIFY2(
          panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
          qPrintable(QStringLiteral("%1: %2 pixels in %3")
                         .arg(panel->text())
                         .arg(panel->fontMetrics().horizontalAdvance(panel->text()))
                         .arg(panel->contentsRect().width())));
    }
    QVERIFY(right <= bar->width());
    QCOMPARE(Find<QLabel>(*bar, "StatusPanel1")->text(),
             QStringLiteral("请按F1查找帮助 For help,Please press F1"));
    QVERIFY(Find<QLabel>(*bar, "StatusPanel2")->text().contains("example.org"));
    QVERIFY(Find<QLabel>(*bar, "StatusPanel3")->text().contains("example.org"));
  }

  void windowHasItsTitleMenuAndFirstPage() {
    QCOMPARE(ui_.window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(ui_.window->windowTitle(), QStringLiteral("凯斯特罗瓦 Kestrova"));
    QCOMPARE(ui_.window->page_control()->objectName(), QStringLiteral("PageControl1"));
    QCOMPARE(ui_.window->page_control()->count(), 7);
    QCOMPARE(ui_.window->page_control()->currentIndex(), 0);
    QVERIFY(!ui_.window->windowIcon().isNull());

    // File first, Help last (the File and Tools menus: file_menu_test.cpp).
    const QList<QAction*> menus = ui_.window->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("文件 File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("工具 Tools"));
    QCOMPARE(menus[2]->text(), QStringLiteral("帮助 Help"));
    const QList<QAction*> entries = menus[2]->menu()->actions();
    // The separator is an action too, which is why two commands make three entries.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->objectName(), QStringLiteral("HelpDocument1"));
    QCOMPARE(entries[0]->text(), QStringLiteral("帮助文档 Help  Document"));
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::Key_F1));
    // With this context the key works from any widget of the active window, which
    // f1OpensHelpFromAnyFocus() relies on.
    QCOMPARE(entries[0]->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(entries[1]->isSeparator());
    QCOMPARE(entries[1]->objectName(), QStringLiteral("N1"));
    QCOMPARE(entries[2]->objectName(), QStringLiteral("About1"));
    QCOMPARE(entries[2]->text(), QStringLiteral("关于 About"));
    QVERIFY(entries[2]->shortcut().isEmpty());
  }

  void sizeIsFixed_data() {
    QTest::addColumn<QString>("request");
    QTest::newRow("border drag") << "resize";
    QTest::newRow("maximise") << "maximise";
#ifndef Q_OS_WIN
    // A request only X11 window managers make (Windows has no full-screen
    // command for a window).
    QTest::newRow("full screen") << "full screen";
#endif
    QTest::newRow("geometry") << "geometry";
  }

  void sizeIsFixed() {
    QFETCH(QString, request);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    const QSize before = ui_.window->size();
    // Equal minimum and maximum sizes are what hold the window. The requests below then try to get
    // past them in different ways.
    QCOMPARE(ui_.window->minimumSize(), before);
    QCOMPARE(ui_.window->maximumSize(), before);
    if (request == "resize") ui_.window->resize(before + QSize(120, 80));
    if (request == "maximise") ui_.window->showMaximized();
    if (request == "full screen") ui_.window->showFullScreen();
    if (request == "geometry") ui_.window->setGeometry(QRect(0, 0, 400, 300));
    // Maximising and full screen are requests that the window system may answer later. Without the
    // wait, a change of size arriving late would be missed by the comparison.
    QTest::qWait(50);
    QCOMPARE(ui_.window->size(), before);
  }

  // The design's client area below the menu bar: 795 x 617, the tab control at
  // (8, 8) in it and the 30-pixel status bar at its foot.
  void clientAreaIsTheDesigns() {
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    // bottom() is the menu bar's last row, so one more gives the first row below it. The heights
    // that follow are measured from there, because the menu bar's own height depends on style and
    // font.
    const int menu_bottom = ui_.window->menuBar()->geometry().bottom() + 1;
    QCOMPARE(ui_.window->width(), 795);
    QCOMPARE(ui_.window->height() - menu_bottom, 617);
    QWidget* client = ui_.window->centralWidget();
    QCOMPARE(client->geometry(), QRect(0, menu_bottom, 795, 617 - 30));
    // In the central widget's coordinates. The control ends at 8 + 782 = 790 and 8 + 577 = 585,
    // inside the client area of 795 x 587.
    QCOMPARE(ui_.window->page_control()->geometry(), QRect(8, 8, 782, 577));
    QCOMPARE(ui_.window->statusBar()->geometry().top(), menu_bottom + 617 - 30);
    // The seven tabs stand in one row, whole.
    QTabBar* tabs = ui_.window->page_control()->tabBar();
    for (int i = 0; i < 7; ++i) {
      QVERIFY(tabs->tabRect(i).right() < ui_.window->page_control()->width());
      QCOMPARE(tabs->tabRect(i).top(), tabs->tabRect(0).top());
    }
    // Every page's frame fits in the page.
    for (SectionPage* page : ui_.window->pages()) {
      // Made current first, because a tab widget lays out the page it shows; a page never shown
      // may still have a size of its own, and the frames would be measured against the wrong
      // rectangle.
      ui_.window->page_control()->setCurrentWidget(page);
      QCOMPARE(page->size(), ui_.window->page_control()->currentWidget()->size());
      for (QWidget* child : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
      }
    }
  }

  // The window is made with its first page; a page chosen before the others
  // were made is made on the spot, and the rest and the icon follow the first
  // paint without anyone asking.
  // A page that is only a generator and a row: the page class makes its tab
  // in the shared frame, every field in the input group, and prints it.
  void aPageFromAMadeUpRowNeedsNoWindowCode() {
    // The row comes from test support and not from the window's page table, and the page is made
    // here without being added to any window.
    const PageSpec& spec = testing::kStripPage;
    SectionPage page(spec, LayoutOfPage(spec), *ui_.dialogs, [] { return std::string("."); });
    // Comes before the lookups below, which need the group box and the field widgets to exist.
    page.Build();
    const QRect group = page.findChild<QWidget*>(QStringLiteral("InputGroup8"))->geometry();
    for (const FieldSpec& field : spec.fields) {
      QWidget* widget = page.field_widget(field.control);
      QVERIFY2(widget != nullptr, field.control.data());
      // A field's geometry is relative to the group box, so it is held against a rectangle of the
      // group's size at (0, 0) and not against the group's own geometry, which is offset within
      // the page.
      QVERIFY(QRect(QPoint(0, 0), group.size()).contains(widget->geometry()));
    }
    // Prints with the initial values untouched. No recorded call means that no field was refused;
    // the listing then has four bars at 12.5, 37.5, 62.5 and 87.5, that is 25 apart with half a
    // step before the first.
    page.Print();
    QVERIFY(ui_.dialogs->calls.empty());
    QCOMPARE(page.text_box()->PlainText(),
             QStringLiteral("*Transverse Shear\n1e+10,1e+10\n"
                            "*rebar,element=beam,material=iSteel01,name=rebar-001\n"
                            "_PickedSet2,25,12.500000,0.000000\n"
                            "*rebar,element=beam,material=iSteel01,name=rebar-002\n"
                            "_PickedSet2,25,37.500000,0.000000\n"
                            "*rebar,element=beam,material=iSteel01,name=rebar-003\n"
                            "_PickedSet2,25,62.500000,0.000000\n"
                            "*rebar,element=beam,material=iSteel01,name=rebar-004\n"
                            "_PickedSet2,25,87.500000,0.000000\n"));
  }

  void laterPagesAreMadeAfterTheFirstPaint() {
    // Uses a window of its own, because the other tests find the controls of all seven pages in
    // the fixture's window without showing it, which is too late to watch them being made. The
    // recorder is declared first, so it is destroyed after the window that was given it.
    RecordingDialogs dialogs;
    MainWindow window(dialogs);
    QVERIFY(PageOf(window, 1)->built());
    QVERIFY(Find<QLineEdit>(window, "Edit1") != nullptr);
    for (int page = 2; page <= 7; ++page) QVERIFY(!PageOf(window, page)->built());
    // A page not yet made has its place in the window but none of its controls, so looking one up
    // gives null.
    QVERIFY(Find<QLineEdit>(window, "Edit42") == nullptr);

    // No event loop runs between this line and the next check, so the page has to be made within
    // the change of tab itself. The status panel must follow in the same call, and page 6 must
    // stay unmade.
    window.page_control()->setCurrentIndex(4);
    QVERIFY(PageOf(window, 5)->built());
    QCOMPARE(Find<QLineEdit>(window, "Edit42")->text(), QStringLiteral("200"));
    QCOMPARE(Find<QLabel>(window, "StatusPanel0")->text(),
             QStringLiteral("钢筋圈 Reinforce Circle"));
    QVERIFY(!PageOf(window, 6)->built());

    window.show();
    // Waits, with events running, for the last page alone. The loop after it does not wait, so the
    // other pages have to be ready by the time page 7 is.
    QTRY_VERIFY(PageOf(window, 7)->built());
    for (int page = 1; page <= 7; ++page) QVERIFY(PageOf(window, page)->built());
    QVERIFY(!window.windowIcon().isNull());
    // A page made while shown shows its controls.
    QVERIFY(Find<QLineEdit>(window, "Edit42")->isVisible());
  }

  void windowIsCentredOnTheScreen() {
    ui_.window->CentreOnScreen();
    const QRect screen = ui_.window->screen()->availableGeometry();
    // center() rounds to whole pixels, so an odd difference between the screen's size and the
    // window's can leave the two centres one pixel apart.
    QVERIFY(std::abs(ui_.window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(ui_.window->geometry().center().y() - screen.center().y()) <= 1);
  }

  void onlyTheElementNameLabelsHaveTooltips() {
    // Gathered from every widget in the window, while `expected` is built from the page table.
    // Comparing the two lists catches a tooltip that is missing as well as one on a widget that
    // should have none.
    QStringList with_tips;
    for (QWidget* widget : ui_.window->findChildren<QWidget*>()) {
      if (!widget->toolTip().isEmpty()) with_tips << widget->objectName();
    }
    QStringList expected;
    for (const PageSpec& spec : Pages()) {
      for (const FieldSpec& field : spec.fields) {
        if (field.kind != FieldKind::kElementName) continue;
        expected << Q(field.control) + "LabelZh" << Q(field.control) + "LabelEn";
        auto* zh = Find<QLabel>(*ui_.window, Q(field.control) + "LabelZh");
        auto* en = Find<QLabel>(*ui_.window, Q(field.control) + "LabelEn");
        QCOMPARE(zh->text(), QStringLiteral("单元名称"));
        QCOMPARE(zh->toolTip(), QStringLiteral("包含Rebar的集合单元编号或名称"));
        QCOMPARE(en->text(), QStringLiteral("Element Name"));
        QCOMPARE(
            en->toolTip(),
            QStringLiteral("Element number or name of the element set that contains these rebar"));
      }
    }
    // The widget tree and the page table need not list the labels in the same order, so both lists
    // are sorted before they are compared.
    with_tips.sort();
    expected.sort();
    QCOMPARE(with_tips, expected);
    // Two labels on each of seven pages. This keeps the comparison above from passing with two
    // empty lists.
    QCOMPARE(expected.size(), 14);
    for (int i = 0; i < 7; ++i) QVERIFY(ui_.window->page_control()->tabToolTip(i).isEmpty());
    for (QAction* action : ui_.window->findChildren<QAction*>()) {
      QVERIFY2(action->toolTip() == action->iconText() || action->toolTip().isEmpty() ||
                   action->isSeparator() || !action->menu(),
               qPrintable(action->objectName()));
    }
  }

  // "MS Sans Serif" and "Calibri" stand in as metric-near faces at the same
  // pixel heights; every Chinese character of the window has a glyph.
  void facesStandInAndChineseHasGlyphs() {
    QCOMPARE(QFontInfo(Find<QLineEdit>(*ui_.window, "Edit1")->font()).family(), kWindowFamily);
    // pixelSize() gives -1 for a font whose size was set in points, so this also checks that the
    // height is fixed in pixels and does not vary with the screen's resolution.
    QCOMPARE(Find<QLineEdit>(*ui_.window, "Edit1")->font().pixelSize(), 11);
    QCOMPARE(Find<QPushButton>(*ui_.window, "Button1")->font().pixelSize(), 11);
    QCOMPARE(QFontInfo(TextBoxFont()).family(), kTextBoxFamily);

    // Checked first, since Qt quietly puts another face in place of a missing family and the glyph
    // test below would then question the wrong font.
    QVERIFY(QFontDatabase::families().contains(kCjkFamily));
    const QFontMetrics cjk{QFont(kCjkFamily)};
    QString texts;
    for (QWidget* widget : ui_.window->findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<QLabel*>(widget)) texts += label->text();
      if (auto* group = qobject_cast<QGroupBox*>(widget)) texts += group->title();
      if (auto* button = qobject_cast<QPushButton*>(widget)) texts += button->text();
    }
    for (int i = 0; i < 7; ++i) texts += ui_.window->page_control()->tabText(i);
    texts += ui_.window->windowTitle() + AboutText();
    int chinese = 0;
    for (QChar c : texts) {
      // Characters below U+2E80, Latin letters and digits among them, are passed over; what
      // remains must have a glyph in the Chinese face.
      if (c.unicode() < 0x2E80) continue;
      ++chinese;
      QVERIFY2(cjk.inFont(c), qPrintable(QString(c)));
    }
    // Guards against an empty success: had the loop gathered no texts, no glyph would have been
    // missing either.
    QVERIFY(chinese > 100);
  }

  // F1 runs Help Document wherever the focus is. No help file here: the
  // information box names it.
  void f1OpensHelpFromAnyFocus_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("edit") << 1 << "Edit1";
    QTest::newRow("text box") << 1 << "Memo1";
    QTest::newRow("combo box") << 1 << "ComboBox1";
    QTest::newRow("button") << 1 << "Button1";
    QTest::newRow("plate text box") << 4 << "Memo4";
    QTest::newRow("point edit") << 7 << "Edit59";
  }

  void f1OpensHelpFromAnyFocus() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QTemporaryDir dir;
    // Both places where the document is looked for, this one and the current directory, are the
    // same empty temporary directory, so a copy on the developer's machine cannot change the
    // result.
    ui_.window->SetInstalledHelpDirectory(dir.path());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowActive(ui_.window.get()));
    ui_.window->page_control()->setCurrentIndex(page - 1);
    QWidget* target = Find<QWidget>(*ui_.window, focus);
    target->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(FocusIsOn(QApplication::focusWidget(), target));
    // Sent to the focused widget and not to the window, so a text box or combo box that kept the
    // key for itself would make the row fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Put back before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the rest of the run would stay in a directory about to be removed.
    QDir::setCurrent(previous);
    // The whole list is compared, so a key press that ran the command twice would fail too.
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"information"});
    QVERIFY(ui_.dialogs->calls[0].text.contains(
        QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document.pdf")));
  }

  void helpDocumentOpensByItsBareName_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("calls");
    // `opens` has no effect in this row: without a file, no attempt to open is expected.
    QTest::newRow("missing: says so") << false << true << QStringList{"information"};
    QTest::newRow("present: opened") << true << true << QStringList{"open"};
    // The attempt is made and fails, so the information box must come after it, in that order.
    QTest::newRow("present, no application") << true << false << QStringList{"open", "information"};
  }

  void helpDocumentOpensByItsBareName() {
    QFETCH(bool, present);
    QFETCH(bool, opens);
    QFETCH(QStringList, calls);
    QTemporaryDir dir;
    const QString name = QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document.pdf");
    if (present) {
      QFile file(QDir(dir.path()).filePath(name));
      // Opening for writing creates the file, and an empty one will do, since the recorder stands
      // in for the application that would show it.
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Sets the answer the recorder gives when asked to open a file.
    ui_.dialogs->open_succeeds = opens;
    QTemporaryDir installed;
    // An empty directory, so that the current directory is the one place that can supply the
    // document.
    ui_.window->SetInstalledHelpDirectory(installed.path());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Find<QAction>(*ui_.window, "HelpDocument1")->trigger();
    QDir::setCurrent(previous);
    QCOMPARE(ui_.dialogs->kinds(), calls);
    for (const DialogCall& call : ui_.dialogs->calls) {
      if (call.kind == "open") {
        // Canonical paths, since the temporary directory may be reached through a symbolic link
        // and the same file then has two spellings. By now the current directory is the old one
        // again, so a bare file name in the call would no longer lead to the file.
        QCOMPARE(QFileInfo(call.text).canonicalFilePath(),
                 QFileInfo(QDir(dir.path()).filePath(name)).canonicalFilePath());
      } else {
        QVERIFY(call.text.contains(name));
      }
    }
    // A failed attempt to open must not leave the window disabled either.
    QVERIFY(ui_.window->isEnabled());
  }

  // After the current directory, the installed copy; the current
  // directory's copy wins when both are there.
  void helpDocumentFromTheInstalledDirectory_data() {
    QTest::addColumn<bool>("in_current");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("opened");
    // The four rows cover every combination of the two places. "both" is the one that shows the
    // order of the search, as the other rows would pass with either order.
    QTest::newRow("installed only") << false << true << "installed";
    QTest::newRow("both: current directory first") << true << true << "current";
    QTest::newRow("current only") << true << false << "current";
    QTest::newRow("neither") << false << false << "";
  }

  void helpDocumentFromTheInstalledDirectory() {
    QFETCH(bool, in_current);
    QFETCH(bool, installed);
    QFETCH(QString, opened);
    const QString name = QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document.pdf");
    QTemporaryDir current_dir, installed_dir;
    if (in_current)
      QVERIFY(QFile(QDir(current_dir.path()).filePath(name)).open(QIODevice::WriteOnly));
    if (installed) {
      // The QFile is a temporary: it creates the file and closes it again at the end of the
      // statement.
      QVERIFY(QFile(QDir(installed_dir.path()).filePath(name)).open(QIODevice::WriteOnly));
    }
    ui_.window->SetInstalledHelpDirectory(installed_dir.path());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current_dir.path()));
    Find<QAction>(*ui_.window, "HelpDocument1")->trigger();
    QDir::setCurrent(previous);
    if (opened.isEmpty()) {
      QCOMPARE(ui_.dialogs->kinds(), QStringList{"information"});
      // With the document in neither place, the message must name the installed directory, so the
      // user can tell where it was expected.
      QVERIFY(ui_.dialogs->calls[0].text.contains(installed_dir.path()));
      return;
    }
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"open"});
    const QString expected =
        QDir(opened == "current" ? current_dir.path() : installed_dir.path()).filePath(name);
    QCOMPARE(QFileInfo(ui_.dialogs->calls[0].text).canonicalFilePath(),
             QFileInfo(expected).canonicalFilePath());
  }

  // A window made by the program looks in the doc directory of its install
  // tree, found from the executable's directory; on Windows the document
  // lies beside the program.
  void installedHelpDirectoryFollowsTheExecutable() {
    const QString dir = InstalledHelpDirectory();
#ifdef Q_OS_WIN
    QCOMPARE(dir, QCoreApplication::applicationDirPath());
#else
    // Only the tail is compared, as what stands before it depends on where the program was built
    // or installed.
    QVERIFY(dir.endsWith(QStringLiteral("/share/doc/kestrova")));
#endif
    // A relative path would change its meaning with the current directory, which is searched
    // separately.
    QVERIFY(QDir::isAbsolutePath(dir));
  }

  void aboutShowsSevenLines() {
    Find<QAction>(*ui_.window, "About1")->trigger();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"about"});
    const QString text = ui_.dialogs->calls[0].text;
    QCOMPARE(text, AboutText());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 7);
    QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
    // Seven pieces after splitting at "\r\n", with six of each character, mean that each break is
    // a full pair and no stray "\r" or "\n" is left inside a line.
    QCOMPARE(text.count('\n'), 6);
    QCOMPARE(text.count('\r'), 6);
    // Only the fourth line is empty; it parts the three lines of one language from the three of
    // the other.
    for (int i = 0; i < 7; ++i) QCOMPARE(lines[i].isEmpty(), i == 3);
    // The author lines name an address; the maker's lines its home page.
    QVERIFY(lines[1].contains("@kestrova.example.org") && lines[1].contains("http"));
    QVERIFY(lines[5].contains("@kestrova.example.org"));
    QVERIFY(lines[2].contains("example.org") && lines[6].contains("example.org"));
    // The version, in both languages' first lines.
    QVERIFY(lines[0].contains(QStringLiteral(KESTROVA_VERSION)));
    QVERIFY(lines[4].contains(QStringLiteral(KESTROVA_VERSION)));
  }

  void exitClosesTheWindowFromEveryPage_data() {
    QTest::addColumn<QString>("button");
    for (int page = 1; page <= 7; ++page) {
      // Exit is the fourth button of its page, so its number is four times the page number:
      // Button4 on page 1, Button28 on page 7.
      QTest::addRow("page %d", page) << QStringLiteral("Button%1").arg(4 * page);
    }
    // A row without a button name closes the window directly, as its close box would.
    QTest::newRow("close box") << QString();
  }

  void exitClosesTheWindowFromEveryPage() {
    QFETCH(QString, button);
    ui_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(ui_.window.get()));
    if (button.isEmpty()) {
      ui_.window->close();
    } else {
      auto* exit = Find<QPushButton>(*ui_.window, button);
      QCOMPARE(exit->text(), QStringLiteral("退出 Exit"));
      // Turns the name back into a tab index: "Button12" gives 12, and 12 / 4 - 1 = 2 is the third
      // page. The page is brought to the front so that its button is on show when it is clicked.
      ui_.window->page_control()->setCurrentIndex(button.mid(6).toInt() / 4 - 1);
      QTest::mouseClick(exit, Qt::LeftButton);
    }
    QVERIFY(!ui_.window->isVisible());
    // Closing asks no question and reports nothing.
    QVERIFY(ui_.dialogs->calls.empty());
  }

  // Reals are read with the user's separator, taken again when the locale
  // changes; the listing keeps ".".
  void decimalSeparatorFollowsTheLocale() {
    QString separator = QStringLiteral(".");
    // The lambda refers to the local variable, so assigning to `separator` later changes what the
    // source would answer without the window being told. That makes it possible to see when the
    // window asks again.
    ui_.window->SetDecimalSeparatorSource([&separator] { return separator; });
    SectionPage* pipe = PageOf(*ui_.window, 1);
    Find<QLineEdit>(*ui_.window, "Edit2")->setText(QStringLiteral("12,5"));

    pipe->Print();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"error"});
    // With "." in force the comma is refused, and the message quotes the text exactly as typed.
    QCOMPARE(ui_.dialogs->calls[0].text,
             QStringLiteral("'12,5' is not a valid floating point value."));

    separator = QStringLiteral(",");
    pipe->Print();  // not re-read yet
    // The second error shows that the window still uses the separator it read before.
    QCOMPARE(ui_.dialogs->calls.size(), std::size_t(2));

    QEvent change(QEvent::LocaleChange);
    // sendEvent() delivers the event before it returns, so the new separator can be checked on the
    // next line without waiting.
    QApplication::sendEvent(ui_.window.get(), &change);
    QCOMPARE(ui_.window->decimal_separator(), std::string(","));
    pipe->Print();
    // Still two calls: this time the value was accepted and no third error was recorded.
    QCOMPARE(ui_.dialogs->calls.size(), std::size_t(2));
    const QStringList lines = pipe->text_box()->PlainText().split('\n');
    // t = 12.5: A = (200 * 12.5 - 12.5 * 12.5) pi / 20 = 368.155389..., r = 93.75.
    QCOMPARE(lines[3], QStringLiteral("_PickedSet2,368.155389,92.595782,14.665731"));
  }

  // The real boxes, each opened and inspected once, then closed by the test.
  void realBoxesLookAsDescribed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("escapeCloses");
    const QString title = QStringLiteral("凯斯特罗瓦 Kestrova");
    QTest::newRow("error box") << "error" << title << int(QMessageBox::Critical)
                               << "'x' is not a valid floating point value." << QStringList{"OK"}
                               << true;
    // The one box that Escape must not close; it has a single Yes button, which the test has to
    // press.
    QTest::newRow("input error dialog")
        << "input error"
        << "Error" << int(QMessageBox::Critical) << "请输入正确数据 Please input the right data"
        << QStringList{"&Yes"} << false;
    // The box is expected to show plain "\n" breaks where the text handed to it has "\r\n".
    QTest::newRow("about") << "about" << title << int(QMessageBox::NoIcon)
                           << QString(AboutText()).replace("\r\n", "\n") << QStringList{"OK"}
                           << true;
    QTest::newRow("information") << "information" << title << int(QMessageBox::Information)
                                 << "not found" << QStringList{"OK"} << true;
  }

  void realBoxesLookAsDescribed() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    QFETCH(bool, escapeCloses);
    // This test opens real modal boxes on purpose; the watchdog would otherwise take them for
    // unexpected ones.
    ui_.watchdog->paused = true;
    // The starting values match no row: if no box is found, the title stays empty and the icon
    // stays -1, so the comparisons fail instead of passing on nothing.
    struct Seen {
      QString title, text;
      int icon = -1;
      QStringList buttons;
      bool default_is_first = false;
      bool open_after_escape = false;
      bool lines_fit = false;
    } seen;
    // Queued before the box is opened, because opening it blocks this function. The timer fires in
    // the box's own event loop, where the box is the active modal widget; `seen` is still alive at
    // that point, so capturing it by reference works.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = int(box->icon());
      for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
      seen.default_is_first = box->defaultButton() == box->buttons().value(0);
      // Each line of the text on one line of the box: none is wrapped.
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Starts as true once the label is found, and a single line that is too wide turns it
        // back. If the label is missing it stays false and the test fails.
        seen.lines_fit = true;
        for (const QString& line : box->text().split('\n')) {
          if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width()) {
            seen.lines_fit = false;
          }
        }
      }
      QTest::keyClick(box, Qt::Key_Escape);
      // Recorded before the click below, which would otherwise hide whether Escape had closed the
      // box.
      seen.open_after_escape = box->isVisible();
      // A box that ignored Escape has to be closed here, or the call that opened it would never
      // return and the test would hang.
      if (box->isVisible()) box->buttons().value(0)->click();
    });
    // The real implementation in place of the recorder. The call that matches the row returns once
    // its box has closed, so `seen` is filled in by the time it is compared.
    QtDialogs real;
    if (kind == "error") real.ErrorBox(ui_.window.get(), text);
    if (kind == "input error") real.InputErrorDialog(ui_.window.get());
    if (kind == "about") real.AboutBox(ui_.window.get(), AboutText());
    if (kind == "information") real.InformationBox(ui_.window.get(), text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, buttons);
    QVERIFY(seen.default_is_first);
    QCOMPARE(seen.open_after_escape, !escapeCloses);
    QVERIFY(seen.lines_fit);
  }

 private:
  // One object serves the whole class; init() and cleanup() open and close the window in it around
  // each row.
  TestWindow ui_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
