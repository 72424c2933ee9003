/*
 * Shows the check of the active page's last Print and keeps it current. Tab changes, a Print on
 * the active page and the window being shown all lead to Follow, which fetches the page's stored
 * section and passes it to Show. Show fills the table, warnings and picture, and sets which
 * buttons work. Copying and exporting then use what Show left behind, namely the table text and
 * the view. The open flag and the geometry go to QSettings as window events arrive, so nothing has
 * to be saved at program end.
 */
#include "app/section_check_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "app/check_table.h"
#include "app/dialogs.h"
#include "app/file_saving.h"
#include "app/section_page.h"
#include "app/section_picture_view.h"
#include "core/check_report.h"

namespace kestrova {
namespace {

// WasOpen, showEvent and closeEvent share this key; under another name, the state stored by
// earlier runs would no longer be found.
const QString kOpenKey = QStringLiteral("SectionCheck/open");
const QString kGeometryKey = QStringLiteral("SectionCheck/geometry");

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The pages must be in the order of the tabs, since ActivePage uses the tab index as an index into
// them.
SectionCheckWindow::SectionCheckWindow(QTabWidget* page_control, std::vector<SectionPage*> pages,
                                       Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      page_control_(page_control),
      pages_(std::move(pages)),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("SectionCheckWindow"));
  setWindowTitle(QStringLiteral("截面检查 Section Check"));
  resize(760, 560);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("CheckStatus"));
  status_->setWordWrap(true);

  table_ = MakeCheckTable(this);
  warnings_ = MakeCheckWarnings(this);

  view_ = new SectionPictureView(this);
  view_->setObjectName(QStringLiteral("CheckView"));

  auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  copy_button_ = button("CopyTableButton", QStringLiteral("复制表格 Copy Table"));
  svg_button_ = button("ExportSvgButton", QStringLiteral("导出 SVG Export SVG"));
  png_button_ = button("ExportPngButton", QStringLiteral("导出 PNG Export PNG"));
  connect(copy_button_, &QPushButton::clicked, this, &SectionCheckWindow::CopyTable);
  connect(svg_button_, &QPushButton::clicked, this, &SectionCheckWindow::ExportSvg);
  connect(png_button_, &QPushButton::clicked, this, &SectionCheckWindow::ExportPng);

  auto* left = new QVBoxLayout;
  left->addWidget(table_, 3);
  left->addWidget(MakeCheckWarningsCaption(warnings_, this));
  left->addWidget(warnings_, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy_button_);
  buttons->addStretch(1);
  buttons->addWidget(svg_button_);
  buttons->addWidget(png_button_);
  auto* right = new QVBoxLayout;
  right->addWidget(view_, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 0);
  body->addLayout(right, 1);
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(status_);
  whole->addLayout(body, 1);
  whole->addLayout(buttons);

  connect(page_control_, &QTabWidget::currentChanged, this, &SectionCheckWindow::Follow);
  for (SectionPage* page : pages_) {
    connect(page, &SectionPage::Printed, this, [this, page] {
      // A Print on another page is not lost: the page keeps its section, and Follow fetches it
      // once that tab is chosen.
      if (page == ActivePage() && isVisible()) Follow();
    });
  }
}

// With nothing stored yet, as on a first run, the answer is false.
bool SectionCheckWindow::WasOpen() { return QSettings().value(kOpenKey, false).toBool(); }

void SectionCheckWindow::Reopen() {
  // Told so, a window manager does not give the keyboard to a window as it
  // is shown.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // This runs showEvent, which restores the geometry and fills the window, and it creates the
  // native window that windowHandle() returns below.
  show();
  // Qt keeps the attribute on the native window as this property; cleared,
  // Ctrl+I later gives the window the keyboard as it shows it.
  setAttribute(Qt::WA_ShowWithoutActivating, false);
  windowHandle()->setProperty("_q_showWithoutActivating", QVariant());
  // Some platforms (Qt's offscreen one) give it the keyboard all the same:
  // the main window asks for it back.
  QWidget* owner = parentWidget();
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
}

// Null when there is no current tab (index -1) or the index lies beyond the pages given; callers
// have to test for it.
SectionPage* SectionCheckWindow::ActivePage() const {
  const int index = page_control_->currentIndex();
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : nullptr;
}

// Does nothing while hidden, which spares the work; showEvent calls it again, so the window
// catches up when it next appears.
void SectionCheckWindow::Follow() {
  if (!isVisible()) return;
  SectionPage* page = ActivePage();
  if (page == nullptr) return;
  // This shared pointer keeps the section alive until the end of the call, whatever the page does
  // with its own.
  const std::shared_ptr<const PrintedSection> section = page->LastSection();
  const QString caption = page_control_->tabText(page_control_->currentIndex());
  if (!section) {
    status_->setText(caption + QStringLiteral("\n") + kNotPrintedText);
    Show(nullptr);
    return;
  }
  const std::string report = CheckReportText(section->check);
  // The status takes just the report's first line: "a\nb" gives "a". Without a line break, find
  // returns npos and substr yields the whole text.
  status_->setText(caption + QStringLiteral("\n") + Q(report.substr(0, report.find('\n'))) +
                   QStringLiteral(", ") + QString::fromLatin1(OutcomeName(section->check.end)));
  Show(section.get());
}

// Null empties the window. After a cancelled Print the table can still be copied, but both exports
// are off.
void SectionCheckWindow::Show(const PrintedSection* section) {
  const bool has = section != nullptr;
  ShowCheck(table_, warnings_, has ? &section->check : nullptr);
  // Built from the same check as the table on screen, so both change together; an empty text makes
  // CopyTable leave the clipboard as it is.
  table_text_ = has ? Q(CheckReportText(section->check)) : QString();
  copy_button_->setEnabled(has);
  // Only a completed Print's fibers are whole: a failed one has none, and a
  // cancelled one only some.
  const bool whole = has && section->check.end == PrintEnd::kCompleted;
  svg_button_->setEnabled(whole);
  png_button_->setEnabled(whole);
  if (!has) {
    view_->Clear();
    return;
  }
  view_->SetFibers(section->fibers, section->first_name, section->check.base1,
                   section->check.base2);
}

void SectionCheckWindow::CopyTable() {
  if (!table_text_.isEmpty()) QApplication::clipboard()->setText(table_text_);
}

// Both exports go as the File menu's saves do: the remembered folder, the
// page's name, written whole or not at all.
void SectionCheckWindow::ExportSvg() {
  SectionPage* page = ActivePage();
  if (page == nullptr) return;
  // The suggested name starts with the page's cli_name: "box" gives "box-check.svg".
  SaveThroughDialog(dialogs_, this, QStringLiteral("导出 SVG Export SVG"),
                    Q(std::string(page->spec().cli_name)) + QStringLiteral("-check.svg"),
                    QStringLiteral("SVG (*.svg)"), [this](const QString&) {
                      return QByteArray::fromStdString(SectionPictureSvg(view_->picture()));
                    });
}

void SectionCheckWindow::ExportPng() {
  SectionPage* page = ActivePage();
  if (page == nullptr) return;
  SaveThroughDialog(dialogs_, this, QStringLiteral("导出 PNG Export PNG"),
                    Q(std::string(page->spec().cli_name)) + QStringLiteral("-check.png"),
                    QStringLiteral("PNG (*.png)"), [this](const QString&) {
                      QByteArray bytes;
                      // The image is encoded in memory because SaveThroughDialog takes the content
                      // as bytes and does the writing itself.
                      QBuffer buffer(&bytes);
                      buffer.open(QIODevice::WriteOnly);
                      view_->ToImage().save(&buffer, "PNG");
                      return bytes;
                    });
}

void SectionCheckWindow::showEvent(QShowEvent* event) {
  // Restored on the first show of a run alone; later ones keep the place the window already has.
  if (!geometry_restored_) {
    geometry_restored_ = true;
    const QByteArray geometry = QSettings().value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
  }
  QSettings().setValue(kOpenKey, true);
  QWidget::showEvent(event);
  // Qt marks the widget visible before it sends this event, so the visibility test in Follow
  // passes here.
  Follow();
}

void SectionCheckWindow::closeEvent(QCloseEvent* event) {
  // Closed by the user: the next run starts without it. The program ending
  // destroys it without closing it, so it comes back then.
  QSettings().setValue(kOpenKey, false);
  // Moves and resizes have been saved along the way, so a program that ends without closing the
  // window still finds its last place.
  SaveGeometry();
  QWidget::closeEvent(event);
}

void SectionCheckWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Events that come while the window is hidden, such as the one for the constructor's 760 x 560,
  // must not overwrite the stored geometry before showEvent has read it.
  if (isVisible()) SaveGeometry();
}

void SectionCheckWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The same guard as in moveEvent, for the same reason.
  if (isVisible()) SaveGeometry();
}

void SectionCheckWindow::SaveGeometry() const {
  // saveGeometry() packs position, size and the maximized or full-screen state into one byte
  // array, the form that restoreGeometry() takes back in showEvent.
  QSettings().setValue(kGeometryKey, saveGeometry());
}

}  // namespace kestrova
