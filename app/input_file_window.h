#pragma once
// The window File > Open Input File… opens: the beam rebar of an input file
// read back (core/rebar_reader.h), its sections listed, and for the section
// chosen the section check window's table (fibers only), warnings and
// picture, one colour per material with a key. The lines the file refused
// are listed with their file and line. A long reading shows Print's
// progress dialog; its Cancel stops the reading, and what was read so far
// is shown as such.
//
// Controls: InputStatus (label), InputSections (list), InputErrors (list),
// CheckTable, CheckWarnings, InputView.

#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>

#include "core/rebar_reader.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace kestrova {

class Dialogs;
class ReadSections;
class SectionPictureView;

class InputFileWindow : public QWidget {
  Q_OBJECT

 public:
  InputFileWindow(Dialogs& dialogs, QWidget* parent);
  ~InputFileWindow() override;

  // Reads `path` and shows it. False, after an error box saying why, when
  // the file cannot be opened; the window then shows what it showed before.
  bool Open(const QString& path);

  // How long a reading runs before the progress dialog shows.
  void set_progress_delay(std::chrono::milliseconds delay) { progress_delay_ = delay; }

  const QString& path() const { return path_; }
  const ReadInput& read() const { return read_; }
  const ReadSections* sections() const { return sections_.get(); }
  QLabel* status() const { return status_; }
  QListWidget* section_list() const { return section_list_; }
  QListWidget* errors() const { return errors_; }
  QTableWidget* table() const { return table_; }
  QListWidget* warnings() const { return warnings_; }
  SectionPictureView* view() const { return view_; }

 public slots:
  // Shows the section in that row of the list (none for -1).
  void ShowSection(int row);

 private:
  Dialogs& dialogs_;
  std::chrono::milliseconds progress_delay_{500};
  QString path_;
  ReadInput read_;
  std::unique_ptr<ReadSections> sections_;
  QLabel* status_ = nullptr;
  QListWidget* section_list_ = nullptr;
  QListWidget* errors_ = nullptr;
  QTableWidget* table_ = nullptr;
  QListWidget* warnings_ = nullptr;
  SectionPictureView* view_ = nullptr;
};

}  // namespace kestrova
