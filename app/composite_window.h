#pragma once
// The composite section window (Tools > Composite Section…): a list of parts
// taken from the pages, printed as one listing (core/composite.h). Non-modal;
// the numbers, the listing, the figure and the file format come from the
// core, and the window only shows them.
//
// Controls (object names): PartsTable (page, main sizes, material, fibers,
// first and last number), AddPartButton (enabled while the active page has a
// completed Print), MoveUpButton, MoveDownButton, RemoveButton,
// CompositeStartEdit, CompositePrintButton, CompositeCopyButton,
// CompositeSaveListingButton, CompositeClearButton, OpenCompositeButton,
// SaveCompositeButton, CompositeFigure, CompositeListing, CompositeStatus,
// CompositeCheck (the section check of all parts together, as --check writes it).
// Print, Copy, Save Listing and Save are enabled while the list has parts.
// Save Listing says why it writes nothing when there is no listing, or the
// last Print stopped at an error (its listing is partial).

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/composite.h"

class QLabel;
class QVBoxLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kestrova {

class Dialogs;
class SectionPage;
class SectionPictureView;

class CompositeWindow : public QWidget {
  Q_OBJECT

 public:
  // `active_page` gives the main window's page at the moment of a click;
  // `decimal_separator` the user's separator at the moment of a Print, Open or
  // Save (composite files hold ".", the parts the separator in force).
  CompositeWindow(Dialogs& dialogs, std::function<SectionPage*()> active_page,
                  std::function<std::string()> decimal_separator, QWidget* parent = nullptr);

  const Composite& composite() const { return composite_; }
  const CompositePrint& last_print() const { return print_; }
  // The picture of the last Print as shown (core/composite_picture.h).
  const SectionPictureView& figure() const { return *figure_; }
  // The listing of the last Print, CR LF ends, as Copy and Save write it.
  const std::string& listing() const { return listing_; }
  // The check of the last Print as text, as --check writes it ("" before one).
  QString CheckText() const;

 signals:
  // After every Print and Clear.
  void Printed();

 public slots:
  // Looks at the active page again: Add is enabled while it has a completed Print.
  void ActivePageChanged();
  void AddActivePage();
  void MoveUp();
  void MoveDown();
  void Remove();
  void Print();
  void Copy();
  void SaveListing();
  void Clear();
  void OpenComposite();
  void SaveComposite();

 private:
  void PartsChanged();
  void ShowParts();
  int CurrentRow() const;

  Dialogs& dialogs_;
  std::function<SectionPage*()> active_page_;
  std::function<std::string()> decimal_separator_;
  Composite composite_;
  CompositePrint print_;
  bool printed_ = false;
  std::string listing_;

  QTableWidget* parts_table_ = nullptr;
  QPushButton* add_button_ = nullptr;
  std::vector<QPushButton*> need_parts_;  // enabled while the list has parts
  QLineEdit* start_edit_ = nullptr;
  SectionPictureView* figure_ = nullptr;  // the composite's picture
  QPlainTextEdit* listing_box_ = nullptr;
  QLabel* status_ = nullptr;
  QVBoxLayout* right_ = nullptr;         // the figure, and below it the section check
  QTableWidget* check_table_ = nullptr;  // the check of the whole
  QListWidget* check_warnings_ = nullptr;
};

}  // namespace kestrova
