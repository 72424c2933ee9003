// The main window's File menu and the composite window it opens from Tools:
// saving what a page made, and combining pages.

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "app/check_figure_view.h"
#include "app/composite_window.h"
#include "app/dialogs.h"
#include "app/file_saving.h"
#include "app/main_window.h"
#include "app/print_progress.h"
#include "app/section_page.h"
#include "core/fiber_export.h"
#include "core/figure_svg.h"

namespace kestrova {
namespace {

// Each save command asks the active page for its content, has WhyNotSaved refuse what is partial
// or empty, and hands SaveThroughDialog a callback that turns the chosen path into bytes. The
// composite commands share one CompositeWindow, made on first use and told of page changes by the
// handler BuildFileMenu connects. That handler passes over a composite window not yet made, so
// both commands that open it call ActivePageChanged themselves.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The format a path asks for by its suffix; without one, the first offered.
bool Wants(const QString& path, const QString& suffix) {
  // Only the path's suffix is lowered, so `suffix` must be given in lower case: "beam.PNG" matches
  // "png". A path without a suffix matches no named format and falls to the caller's default.
  return QFileInfo(path).suffix().toLower() == suffix;
}

// Why what a page shows is not saved now, or "": a cancelled Print's is
// partial, and an empty one is nothing.
QString WhyNotSaved(const SectionPage& page, bool empty, const QString& what) {
  // Tests whether there is a count, not its value, so a Print cancelled after 0 fibers is still
  // reported as cancelled. This comes before the empty test for the same reason.
  if (const std::optional<std::int64_t> cancelled = page.cancelled_after()) {
    return PartialNotSavedText(CancelledPrintText(*cancelled));
  }
  return empty ? NothingToSaveText(what) : QString();
}

}  // namespace

// Relies on pages_ standing in tab order and on some tab being current: currentIndex() is -1 in a
// tab control without tabs, which is no index into pages_.
SectionPage* MainWindow::active_page() const {
  return pages_[static_cast<std::size_t>(page_control_->currentIndex())];
}

// Needs page_control_ and pages_ filled beforehand: the enabling of Add Page to Composite is
// worked out here at once, and only pages already in pages_ are connected.
void MainWindow::BuildFileMenu() {
  QMenuBar* bar = menuBar();
  auto* file = new QMenu(QStringLiteral("文件 File"), bar);
  file->setObjectName(QStringLiteral("FileMenu"));
  // Goes in front of whatever menu is first; with a null action insertMenu appends, which serves
  // an empty bar.
  bar->insertMenu(bar->actions().isEmpty() ? nullptr : bar->actions().front(), file);

  auto add = [&](QMenu* menu, const char* name, const QString& text, auto slot) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    addAction(action);  // its shortcut works with the menu closed
    return action;
  };
  AddInputFileActions(file);
  QAction* save = add(file, "SaveListingAs1", QStringLiteral("保存输出 Save Listing As…"),
                      &MainWindow::SaveListing);
  save->setShortcut(QKeySequence::Save);
  save->setShortcutContext(Qt::WindowShortcut);
  add(file, "ExportCheckFigure1", QStringLiteral("导出检测图 Export Check Figure…"),
      &MainWindow::ExportCheckFigure);
  add(file, "ExportFibers1", QStringLiteral("导出纤维 Export Fibers…"), &MainWindow::ExportFibers);
  file->addSeparator();
  QAction* exit = add(file, "Exit1", QStringLiteral("退出 Exit"), &MainWindow::Exit);
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  exit->setShortcutContext(Qt::WindowShortcut);

  add(ToolsMenu(), "CompositeSection1", QStringLiteral("组合截面 Composite Section…"),
      &MainWindow::ShowCompositeWindow);
  QAction* add_page =
      add(ToolsMenu(), "AddPageToComposite1", QStringLiteral("加入组合截面 Add Page to Composite"),
          &MainWindow::AddPageToComposite);
  add_page->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  add_page->setShortcutContext(Qt::WindowShortcut);

  // The composite window's Add, and Add Page to Composite, follow the active
  // page and its Prints.
  auto follow = [this, add_page] {
    // Runs on every tab change and Print state change, so the action's enabled state belongs to
    // the page now in front, not to the one that sent the signal.
    SectionPage* page = active_page();
    add_page->setEnabled(page != nullptr && page->print_completed());
    if (composite_window_ != nullptr) composite_window_->ActivePageChanged();
  };
  // The signals tell only of later changes; this call sets the state to start with.
  follow();
  connect(page_control_, &QTabWidget::currentChanged, this, follow);
  for (SectionPage* page : pages_) connect(page, &SectionPage::PrintStateChanged, this, follow);
}

// Finds the menu again by its object name, so the two calls in BuildFileMenu fill one menu.
// Changing the name in one place only would make a second Tools menu.
QMenu* MainWindow::ToolsMenu() {
  QMenuBar* bar = menuBar();
  if (auto* tools = bar->findChild<QMenu*>(QStringLiteral("ToolsMenu"))) return tools;
  auto* tools = new QMenu(QStringLiteral("工具 Tools"), bar);
  tools->setObjectName(QStringLiteral("ToolsMenu"));
  // Stays null when the bar has no Help menu, and Tools then goes to the end.
  QAction* before = nullptr;
  for (QAction* action : bar->actions()) {
    if (action->menu() != nullptr && action->menu()->objectName() == QStringLiteral("HelpMenu")) {
      before = action;
    }
  }
  bar->insertMenu(before, tools);
  return tools;
}

void MainWindow::SaveListing() {
  SectionPage* page = active_page();
  // Build() comes before the page is read, because pages other than the first may not have been
  // made yet.
  page->Build();
  const QString why = WhyNotSaved(*page, page->ListingText().isEmpty(), QStringLiteral("listing"));
  if (!why.isEmpty()) {
    dialogs_.InformationBox(this, why);
    return;
  }
  SaveThroughDialog(dialogs_, this, QStringLiteral("保存输出 Save Listing As"),
                    Q(page->spec().cli_name) + QStringLiteral(".inp"),
                    QStringLiteral("ABAQUS input (*.inp);;All files (*)"),
                    [page](const QString&) { return page->ListingText().toUtf8(); });
}

void MainWindow::ExportCheckFigure() {
  SectionPage* page = active_page();
  page->Build();
  CheckFigureView* view = page->figure_view();
  const QString why = WhyNotSaved(*page, view->blank(), QStringLiteral("check figure"));
  if (!why.isEmpty()) {
    dialogs_.InformationBox(this, why);
    return;
  }
  SaveThroughDialog(
      dialogs_, this, QStringLiteral("导出检测图 Export Check Figure"),
      Q(page->spec().cli_name) + QStringLiteral(".svg"),
      QStringLiteral("SVG image (*.svg);;PNG image (*.png)"), [view](const QString& path) {
        // What the screen shows: the box is clear, so its ground
        // is the window's pixels under it, not its own palette.
        QWidget* window = view->window();
        // The grab is in device pixels: on a screen scaled by 2, a box of 300 by 200 gives a PNG
        // of 600 by 400, while the SVG below keeps 300 by 200.
        const QImage shown =
            window->grab(QRect(view->mapTo(window, QPoint(0, 0)), view->size())).toImage();
        // Any suffix but png, or none, gets SVG, the first format offered.
        if (Wants(path, QStringLiteral("png"))) {
          QByteArray bytes;
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::WriteOnly);
          shown.save(&buffer, "PNG");
          return bytes;
        }
        // The figures leave their box's corner blank: its pixel is the ground.
        const QRgb ground =
            shown.isNull() ? view->palette().color(QPalette::Window).rgb() : shown.pixel(0, 0);
        // The mask drops the alpha byte of the QRgb: 0xFFF0F0F0 becomes 0xF0F0F0.
        return QByteArray::fromStdString(
            FigureSvg(view->steps(), view->width(), view->height(), ground & 0xFFFFFF));
      });
}

void MainWindow::ExportFibers() {
  SectionPage* page = active_page();
  page->Build();
  // Its own test below says when nothing was printed.
  if (const QString why = WhyNotSaved(*page, /*empty=*/false, {}); !why.isEmpty()) {
    dialogs_.InformationBox(this, why);
    return;
  }
  // The fibers are those of a Print run again on the fields as they stand; it
  // must write the listing the text box shows, or the fields changed since.
  class Fields : public FieldTexts {
   public:
    // Holds the page by reference and reads a field's text each time it is asked, so a later run
    // sees the fields as they stand then.
    explicit Fields(const SectionPage& page) : page_(page) {}
    std::string Text(const FieldSpec& field) const override { return page_.FieldText(field); }

   private:
    const SectionPage& page_;
  } fields(*page);
  const std::string shown = page->ListingText().toStdString();
  // Run before the dialog opens, so a mismatch is told before a file name is asked for. The
  // namespace is spelled out because the member function of the same name hides the free one.
  const FiberExport check =
      kestrova::ExportFibers(page->spec(), fields, decimal_separator_, FiberFormat::kCsv);
  // The empty test is needed beside the comparison: two empty listings would be equal and pass.
  if (shown.empty() || check.listing != shown) {
    dialogs_.InformationBox(this,
                            QStringLiteral("请先输出 Press Print first: the fibers exported are "
                                           "those of the listing shown, and the fields have "
                                           "changed since, or nothing was printed."));
    return;
  }
  SaveThroughDialog(
      dialogs_, this, QStringLiteral("导出纤维 Export Fibers"),
      Q(page->spec().cli_name) + QStringLiteral(".csv"),
      QStringLiteral("CSV (*.csv);;JSON (*.json)"), [&](const QString& path) {
        // CSV reuses the text already made for the check; JSON needs another run. The callback
        // captures locals by reference, so it must not outlive this function.
        if (!Wants(path, QStringLiteral("json"))) {
          return QByteArray::fromStdString(check.text);
        }
        return QByteArray::fromStdString(
            kestrova::ExportFibers(page->spec(), fields, decimal_separator_, FiberFormat::kJson)
                .text);
      });
}

void MainWindow::AddPageToComposite() {
  SectionPage* page = active_page();
  // The slot is public and can be called without the action, so it repeats the action's enabling
  // condition.
  if (page == nullptr || !page->print_completed()) return;
  CompositeWindowMade()->ActivePageChanged();
  composite_window_->AddActivePage();
  if (!composite_window_->isVisible()) {
    // Set for this one show() and cleared after it; left on, ShowCompositeWindow's show() would
    // not activate the window either.
    composite_window_->setAttribute(Qt::WA_ShowWithoutActivating);
    composite_window_->show();
    composite_window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  // Keeps the keyboard with the main window, also when the composite window was already open.
  activateWindow();
}

// The window gets functions, not values, so it reads the page and decimal separator current at the
// time of each call. The main window is its parent and deletes it.
CompositeWindow* MainWindow::CompositeWindowMade() {
  if (composite_window_ == nullptr) {
    composite_window_ = new CompositeWindow(
        dialogs_, [this] { return active_page(); }, [this] { return decimal_separator_; }, this);
  }
  return composite_window_;
}

void MainWindow::ShowCompositeWindow() {
  CompositeWindowMade()->ActivePageChanged();
  composite_window_->show();
  // show() does nothing for a window already visible, so raise() brings it up from behind others.
  composite_window_->raise();
  composite_window_->activateWindow();
}

}  // namespace kestrova
