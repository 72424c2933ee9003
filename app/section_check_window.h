#pragma once
// The section check window: non-modal, it follows the main window's active
// page and shows that page's last Print checked: the property table (fibers,
// exact, error %), the warnings and the fibers to scale. It copies its table
// as text and exports its view as SVG or PNG (file names through Dialogs),
// the view only of a completed Print.
// Whether it was open, and where, is kept in QSettings across runs.
//
// Controls: CheckStatus (label), CheckTable, CheckWarnings, CheckView,
// CopyTableButton, ExportSvgButton, ExportPngButton.

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace kestrova {

class Dialogs;
class SectionPage;
class SectionPictureView;
struct PrintedSection;

inline const QString kNotPrintedText =
    QStringLiteral("此页尚未输出 This page has not been printed yet: press Print to check it.");

class SectionCheckWindow : public QWidget {
  Q_OBJECT

 public:
  SectionCheckWindow(QTabWidget* page_control, std::vector<SectionPage*> pages, Dialogs& dialogs,
                     QWidget* parent);

  // Whether the window was open when the program last ended (QSettings).
  static bool WasOpen();
  // Shows it again at start-up, as the last run left it; the main window
  // keeps the keyboard.
  void Reopen();

  QLabel* status() const { return status_; }
  QTableWidget* table() const { return table_; }
  QListWidget* warnings() const { return warnings_; }
  SectionPictureView* view() const { return view_; }
  // The table as the clipboard gets it (the core's text form).
  QString TableText() const { return table_text_; }

 public slots:
  // Shows the active page's last Print (or says there was none).
  void Follow();
  void CopyTable();
  void ExportSvg();
  void ExportPng();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SectionPage* ActivePage() const;
  void Show(const std::shared_ptr<const PrintedSection>& section);
  void SaveGeometry() const;

  QTabWidget* page_control_;
  std::vector<SectionPage*> pages_;
  Dialogs& dialogs_;
  QLabel* status_ = nullptr;
  QTableWidget* table_ = nullptr;
  QListWidget* warnings_ = nullptr;
  SectionPictureView* view_ = nullptr;
  QPushButton* copy_button_ = nullptr;
  QPushButton* svg_button_ = nullptr;
  QPushButton* png_button_ = nullptr;
  QString table_text_;
  bool geometry_restored_ = false;
};

}  // namespace kestrova
