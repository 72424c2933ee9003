/*
 * Lays out the application's window around a tab control of section pages and keeps the
 * window-wide parts in step with the chosen page. The constructor makes the page objects but
 * builds only the first; the others are built when their tab is chosen or just after the first
 * paint. Menu actions and page signals lead to short slots, which hand messages and document
 * opening to the Dialogs object. The status bar is refilled from the active page's state, and a
 * changed decimal separator is stored and then passed to the pages. Construction order matters,
 * because the menus and status bar connect to pages that must already exist.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/help_document.h"
#include "app/page_layout.h"
#include "app/print_progress.h"
#include "app/section_check_window.h"
#include "app/section_page.h"
#include "app/window_icon.h"
#include "kestrova_version.h"
#include "sections/page_table.h"

namespace kestrova {

QString AboutText() {
  const QString br = QStringLiteral("\r\n");
  const QString version = QStringLiteral(KESTROVA_VERSION);
  const QString line1 =
      QStringLiteral("凯斯特罗瓦 Kestrova %1: ABAQUS 梁单元纤维截面生成工具").arg(version);
  const QString line2 = QStringLiteral(
      "本软件由 Kestrova 项目组编写  https://www.kestrova.example.org  team@kestrova.example.org");
  const QString line3 = QStringLiteral("项目主页：https://www.kestrova.example.org");
  const QString line5 =
      QStringLiteral("Kestrova %1: beam-fiber sections for ABAQUS input files").arg(version);
  const QString line6 =
      QStringLiteral("Written by the Kestrova project team  team@kestrova.example.org");
  const QString line7 = QStringLiteral("Home page: https://www.kestrova.example.org");
  // The break that closes the first group is followed at once by another, which leaves the fourth
  // line empty; that is why there is no line4.
  return line1 + (br + line2 + br + line3 + br) + br + line5 + (br + line6 + br + line7);
}

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      installed_help_directory_(InstalledHelpDirectory()),
      decimal_separator_source_([] { return QLocale::system().decimalPoint(); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kApplicationTitle);
  // Read before any page exists, because each page is given a lambda that returns this member and
  // may call it as soon as it is made.
  decimal_separator_ = decimal_separator_source_().toStdString();

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  // The status bar's height comes off here because kClientSize counts it in; the menu bar's height
  // is not counted and is added in the constructor's last statement.
  client->setFixedSize(kClientSize.width(), kClientSize.height() - kStatusBarHeight);
  setCentralWidget(client);

  page_control_ = new QTabWidget(client);
  page_control_->setObjectName(QStringLiteral("PageControl1"));
  page_control_->setGeometry(kPageControlGeometry);
  page_control_->setUsesScrollButtons(false);
  // Tabs and pages_ grow together in the order of Pages(), so a tab index is also an index into
  // pages_. PageChosen and active_page() rely on this; moving or inserting a tab alone would pick
  // the wrong page.
  for (const PageSpec& spec : Pages()) {
    auto* page =
        new SectionPage(spec, LayoutOfPage(spec), dialogs_, [this] { return decimal_separator_; });
    page_control_->addTab(
        page, QString::fromUtf8(spec.caption.data(), static_cast<qsizetype>(spec.caption.size())));
    connect(page, &SectionPage::ExitRequested, this, &MainWindow::Exit);
    pages_.push_back(page);
  }
  pages_.front()->Build();
  // The keyboard starts in the first field, whatever window opens beside.
  pages_.front()->field_tab_order().front()->setFocus();
  // Connected only after the loop: adding the first tab already moves the current index from -1 to
  // 0 and emits currentChanged, while pages_ is still empty and the status panels do not exist.
  // PageChosen needs both.
  connect(page_control_, &QTabWidget::currentChanged, this, &MainWindow::PageChosen);

  BuildMenu();
  BuildStatusBar();
  ShowActivePageCaption();

  // The design is in fixed pixels: no size change is ever taken, whether by
  // border, maximise or a double click on the title bar.
  setFixedSize(kClientSize.width(), menuBar()->sizeHint().height() + kClientSize.height());
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* tools = bar->addMenu(QStringLiteral("工具 Tools"));
  tools->setObjectName(QStringLiteral("ToolsMenu"));
  auto* check = new QAction(QStringLiteral("截面检查 Section Check"), this);
  check->setObjectName(QStringLiteral("SectionCheck1"));
  check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  check->setShortcutContext(Qt::WindowShortcut);
  connect(check, &QAction::triggered, this, &MainWindow::ShowSectionCheck);
  tools->addAction(check);
  addAction(check);
  // Open at the last run's end: open again once the window is up, leaving
  // the keyboard where it is.
  if (SectionCheckWindow::WasOpen()) {
    QTimer::singleShot(0, this, [this] { CheckWindow()->Reopen(); });
  }

  QMenu* help = bar->addMenu(QStringLiteral("帮助 Help"));
  help->setObjectName(QStringLiteral("HelpMenu"));

  auto* document = new QAction(QStringLiteral("帮助文档 Help  Document"), this);
  document->setObjectName(QStringLiteral("HelpDocument1"));
  document->setShortcut(QKeySequence(Qt::Key_F1));
  // Taken at window level, so F1 works with the focus in any edit or text box.
  document->setShortcutContext(Qt::WindowShortcut);
  connect(document, &QAction::triggered, this, &MainWindow::OpenHelpDocument);
  help->addAction(document);
  addAction(document);

  QAction* separator = help->addSeparator();
  separator->setObjectName(QStringLiteral("N1"));

  auto* about = new QAction(QStringLiteral("关于 About"), this);
  about->setObjectName(QStringLiteral("About1"));
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
  help->addAction(about);
  // Comes last because it works on the bar as it stands: File goes in front of the first menu, and
  // Composite Section joins the Tools menu made above, after Section Check. The bar ends up as
  // File, Tools, Help.
  BuildFileMenu();
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setFixedHeight(kStatusBarHeight);
  bar->setSizeGripEnabled(false);
  bar->setFont(StatusBarFont());
  const QString texts[] = {QString(), kHelpPanelText, kMakerPanelText, kAuthorPanelText};
  // Panels 0 to 2 have fixed widths, and panel 3 takes what is left through its stretch of 1.
  // ShowActivePageCaption finds them by index: 0 holds the caption, and 1 and 2 make way for the
  // message.
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(texts[i], bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i < 3) {
      panel->setFixedWidth(kStatusPanelWidths[i]);
      bar->addPermanentWidget(panel, 0);
    } else {
      // An explicit minimum overrides the label's own, so a long text is cut off instead of
      // claiming more width.
      panel->setMinimumWidth(1);
      bar->addPermanentWidget(panel, 1);
    }
    status_panels_.push_back(panel);
  }
  // Shown alone in the two middle panels' room: they hold only fixed texts.
  status_message_ = new QLabel(bar);
  status_message_->setObjectName(QStringLiteral("StatusMessage"));
  status_message_->setAlignment(Qt::AlignCenter);
  status_message_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_message_->setFixedWidth(kStatusPanelWidths[1] + kStatusPanelWidths[2]);
  status_message_->hide();
  bar->insertPermanentWidget(1, status_message_, 0);
  for (SectionPage* page : pages_) {
    // The slot ignores which page sent the signal and reads the active one again, so a Print
    // changing state on a hidden page does not put its message in the bar.
    connect(page, &SectionPage::PrintStateChanged, this, &MainWindow::ShowActivePageCaption);
  }
}

void MainWindow::PageChosen() {
  // Before the page is painted: a tab chosen before the rest were made.
  pages_[static_cast<std::size_t>(page_control_->currentIndex())]->Build();
  ShowActivePageCaption();
}

void MainWindow::BuildAllPages() {
  // The first page, and any page whose tab was already chosen, gets Build again here, so Build
  // must stay harmless to repeat.
  for (SectionPage* page : pages_) page->Build();
  if (!icon_set_) {
    icon_set_ = true;
    // The application's too, for the boxes the window opens.
    const QIcon icon = KestrovaIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
  }
}

bool MainWindow::event(QEvent* event) {
  // Paint events keep coming, so the flag lets only the first one queue the work. The zero timer
  // fires from the event loop, after this handler has returned.
  if (event->type() == QEvent::Paint && !rest_requested_) {
    // The first page is on the screen: make the rest once this paint is done.
    rest_requested_ = true;
    QTimer::singleShot(0, this, &MainWindow::BuildAllPages);
  }
  return QMainWindow::event(event);
}

void MainWindow::ShowActivePageCaption() {
  status_panels_[0]->setText(page_control_->tabText(page_control_->currentIndex()));
  // Tested for presence and not for its value, so a Print cancelled after 0 still brings up the
  // message.
  const std::optional<std::int64_t> cancelled = active_page()->cancelled_after();
  status_message_->setText(cancelled ? CancelledPrintText(*cancelled) : QString());
  status_message_->setVisible(cancelled.has_value());
  status_panels_[1]->setVisible(!cancelled);
  status_panels_[2]->setVisible(!cancelled);
}

void MainWindow::SetDecimalSeparatorSource(std::function<QString()> source) {
  decimal_separator_source_ = std::move(source);
  TakeDecimalSeparator();
}

void MainWindow::TakeDecimalSeparator() {
  const std::string before = decimal_separator_;
  // Stored before the pages are told, because their lambda reads this member: on a change from "."
  // to ",", a page that asks during DecimalSeparatorChanged already gets ",". An equal separator
  // returns early and leaves the fields alone.
  decimal_separator_ = decimal_separator_source_().toStdString();
  if (decimal_separator_ == before) return;
  for (SectionPage* page : pages_) page->DecimalSeparatorChanged(before, decimal_separator_);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) TakeDecimalSeparator();
  if (event->type() == QEvent::WindowStateChange) {
    // Some window systems maximise past a fixed size; the window refuses any
    // size but its own, so it goes straight back. Minimising is the user's.
    static constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & kRefused) {
      // Put off to the event loop so that the state is not changed again inside the event
      // reporting it. It is read afresh then and only the refused bits are cleared, so a window
      // both minimised and maximised stays minimised.
      QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~kRefused); });
    }
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::CentreOnScreen() {
  const QScreen* on = screen();
  if (on == nullptr) return;
  // size() is already final, since the constructor fixed it, but it leaves out the title bar and
  // frame: the area inside them is what gets centred.
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), on->availableGeometry()));
}

void MainWindow::Exit() { close(); }

void MainWindow::OpenHelpDocument() {
  // The bare name in the current directory first, as the shell would resolve
  // it; then the installed copy.
  QString path;
  for (const QString& candidate : HelpDocumentCandidates(installed_help_directory_)) {
    if (QFileInfo(candidate).isFile()) {
      path = candidate;
      break;
    }
  }
  if (path.isEmpty()) {
    // Both texts go into a single arg call, so a "%1" or "%2" that happens to be part of a
    // directory name is not replaced in turn.
    dialogs_.InformationBox(
        this, QStringLiteral("找不到帮助文档 The help document was not found:\n"
                             "%1\n(looked for in %2)")
                  .arg(kHelpDocumentName, installed_help_directory_.isEmpty()
                                              ? QDir::currentPath()
                                              : QDir::currentPath() + QStringLiteral(", ") +
                                                    installed_help_directory_));
    return;
  }
  if (!dialogs_.OpenDocument(QUrl::fromLocalFile(path))) {
    dialogs_.InformationBox(this, QStringLiteral("无法打开帮助文档 The help document could not be "
                                                 "opened:\n%1\n(no application opens it)")
                                      .arg(kHelpDocumentName));
  }
}

void MainWindow::ShowAbout() { dialogs_.AboutBox(this, AboutText()); }

SectionCheckWindow* MainWindow::CheckWindow() {
  // The menu action and the reopening timer both come through here, so whichever is first makes
  // the window and the other finds the same one.
  if (check_window_ == nullptr) {
    check_window_ = new SectionCheckWindow(page_control_, pages_, dialogs_, this);
  }
  return check_window_;
}

void MainWindow::ShowSectionCheck() {
  CheckWindow()->show();
  check_window_->raise();
}

}  // namespace kestrova
