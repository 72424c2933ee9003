#pragma once
// The window: seven pages in a tab control, the Tools and Help menus and the
// status bar.
// Everything a page does lives in SectionPage; the window keeps what belongs
// to all of them: Exit, Help Document, About, the status bar following the
// active page, the fixed size and the user's decimal separator.

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QTabWidget;

namespace kestrova {

class CompositeWindow;
class Dialogs;
class InputFileWindow;
class SectionCheckWindow;
class SectionPage;

// Opened by its bare name from the current directory, or else from the
// installed documentation directory.
inline const QString kHelpDocumentName =
    QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document.pdf");

// The status bar's fixed panels.
inline const QString kHelpPanelText = QStringLiteral("请按F1查找帮助 For help,Please press F1");
inline const QString kMakerPanelText = QStringLiteral("Kestrova 项目组  www.kestrova.example.org");
inline const QString kAuthorPanelText = QStringLiteral("作者 Kestrova  example.org");

// The About box's text: seven lines joined by CR LF, the fourth empty, no
// break after the last.
QString AboutText();

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);

  // Where the user's decimal separator comes from; read now and again on
  // every locale change, when the fields still holding their initial texts
  // take the new separator. Tests turn the locale around through this.
  void SetDecimalSeparatorSource(std::function<QString()> source);
  const std::string& decimal_separator() const { return decimal_separator_; }

  // Where Help Document looks after the current directory (empty: nowhere).
  void SetInstalledHelpDirectory(const QString& dir) { installed_help_directory_ = dir; }
  const QString& installed_help_directory() const { return installed_help_directory_; }

  // Centres the window on its screen (before it is first shown).
  void CentreOnScreen();

  // The window is made with its first page only; the other pages and the
  // icon follow right after its first paint (or a page at once when its tab
  // is chosen). This makes them all now.
  void BuildAllPages();

  const std::vector<SectionPage*>& pages() const { return pages_; }
  QTabWidget* page_control() const { return page_control_; }
  SectionPage* active_page() const;
  // Made the first time Tools > Composite Section… opens it.
  CompositeWindow* composite_window() const { return composite_window_; }
  // nullptr until Tools > Section Check first opens it.
  SectionCheckWindow* section_check_window() const { return check_window_; }
  // nullptr until File > Open Input File… first opens a file.
  InputFileWindow* input_file_window() const { return input_window_; }

 public slots:
  void Exit();
  // Opens the help document, from the current directory or else the
  // installed one; if it is missing or will not open, says so.
  void OpenHelpDocument();
  void ShowAbout();
  // File menu (main_window_files.cpp): the active page's text box, paint box
  // and fibers, each through the save dialog into a file written whole.
  void SaveListing();
  void ExportCheckFigure();
  void ExportFibers();
  void ShowCompositeWindow();
  // Tools > Add Page to Composite (Ctrl+Shift+A): the active page's last
  // completed Print as the composite's next part, the composite window
  // shown beside without taking the keyboard. Enabled while the page has one.
  void AddPageToComposite();
  // File > Open Input File… and its recent files (main_window_inputs.cpp):
  // the open dialog, then the file read back in the input file window.
  void OpenInputFile();
  void OpenInputFileAt(const QString& path);
  // Opens the section check window (made on first use) and raises it.
  void ShowSectionCheck();

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void PageChosen();
  // The active page's caption in the first panel; while its last Print stands
  // cancelled, the message saying so in place of the help and maker panels.
  void ShowActivePageCaption();
  void BuildMenu();
  void BuildStatusBar();
  // Reads the separator from its source; the pages rewrite the initial texts
  // they still show.
  void TakeDecimalSeparator();
  void BuildFileMenu();
  // Open Input File… and Recent Input Files at the top of the File menu.
  void AddInputFileActions(QMenu* file);
  void ShowRecentInputFiles();
  // The Tools menu, made before Help the first time it is asked for.
  QMenu* ToolsMenu();
  // The section check window, made the first time it is asked for.
  SectionCheckWindow* CheckWindow();
  // The composite window, made on first use.
  CompositeWindow* CompositeWindowMade();

  Dialogs& dialogs_;
  QString installed_help_directory_;
  std::function<QString()> decimal_separator_source_;
  std::string decimal_separator_ = ".";
  QTabWidget* page_control_ = nullptr;
  std::vector<SectionPage*> pages_;
  std::vector<QLabel*> status_panels_;
  QLabel* status_message_ = nullptr;
  bool rest_requested_ = false;
  bool icon_set_ = false;
  CompositeWindow* composite_window_ = nullptr;
  SectionCheckWindow* check_window_ = nullptr;
  InputFileWindow* input_window_ = nullptr;
  QMenu* recent_inputs_ = nullptr;
};

}  // namespace kestrova
