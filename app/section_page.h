#pragma once
// One tab page, built from its row of the page table and its layout: the
// input group with the page's fields, the picture zone with the schematic and
// the check figure, the control panel with Print, Copy, Clear and Exit, and
// the output group with the text box. The seven pages differ only in their
// data.

#include <QHash>
#include <QWidget>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/page_layout.h"
#include "core/page_spec.h"
#include "core/section_check.h"
#include "core/section_picture.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova {

class CheckFigureView;
class Dialogs;
class ListingBox;

// The most fibers one Print writes into a text box; more would freeze the
// window or exhaust memory (the command line streams any count).
inline constexpr std::int64_t kWindowFiberLimit = 1000000;
// A Print running longer than this shows its progress with Cancel.
inline constexpr std::chrono::milliseconds kProgressDelay{500};

// One Print's section check with the fibers as the solver reads them.
struct PrintedSection {
  SectionCheck check;
  std::vector<FiberPoint> fibers;
  std::string first_name;
};

class SectionPage : public QWidget {
  Q_OBJECT

 public:
  // `decimal_separator` gives the user's separator for reading reals at the
  // moment of each Print. The controls are made by Build(), so that the
  // window can show its first page before it makes the others.
  SectionPage(const PageSpec& spec, const PageLayout& layout, Dialogs& dialogs,
              std::function<std::string()> decimal_separator, QWidget* parent = nullptr);

  // Makes the page's controls; does nothing the second time.
  void Build();
  bool built() const { return built_; }

  const PageSpec& spec() const { return spec_; }
  ListingBox* text_box() const { return text_box_; }
  CheckFigureView* figure_view() const { return figure_view_; }
  // The field's edit or combo box, by its control name ("Edit1", "ComboBox1").
  QWidget* field_widget(std::string_view control) const;
  // Keyboard order of the input fields: reading order, except that the start
  // number comes before the material box.
  const std::vector<QWidget*>& field_tab_order() const { return field_tab_order_; }

  // Tests shorten this to see the progress dialog at once.
  void set_progress_delay(std::chrono::milliseconds delay) { progress_delay_ = delay; }

  // The user's separator changed: a field that still holds its initial text
  // shows it with the new separator. Typed texts are never rewritten.
  void DecimalSeparatorChanged(const std::string& before, const std::string& after);

  // The text a field holds as Print reads it (UTF-8).
  std::string FieldText(const FieldSpec& field) const;
  // The text box's contents as Copy puts them on the clipboard (CR LF ends).
  QString ListingText() const;
  // Whether the last Print completed and nothing cleared it since.
  bool print_completed() const { return print_completed_; }
  // The fibers the last Print wrote before Cancel stopped it; empty when it
  // was not cancelled, or Clear came after it. The text box and the figure
  // then show only part of the section.
  std::optional<std::int64_t> cancelled_after() const { return cancelled_after_; }

  // The last Print's section check, or nullptr before any Print: every
  // Print checks its section as it writes (RunCheckedPrint), whether the
  // check window is open or not, so that opening it prints nothing again.
  std::shared_ptr<const PrintedSection> LastSection() const { return printed_section_; }

 public slots:
  // The controls may not exist yet (see Build()): every public slot, a new one
  // too, calls Build() before it touches them.
  void Print();
  // Focus the text box, select all of it and put it on the clipboard as plain
  // text with CR LF line ends; an empty box leaves the clipboard alone.
  void Copy();
  // Empty the text box, blank the figure, empty the edits in their numbering
  // order and set the material box back to "iSteel01".
  void Clear();

 signals:
  void ExitRequested();
  // After every Print and Clear: print_completed() and cancelled_after() may
  // have changed.
  void PrintStateChanged();
  // After every Print, whatever its end.
  void Printed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildInputGroup(const PageLayout& layout);
  void BuildPictureZone(const PageLayout& layout);
  void BuildControlPanel(const PageLayout& layout);
  void BuildOutputGroup(const PageLayout& layout);
  void SetTabOrder();
  // After a Print that ended on a field's text: focus it, its text selected.
  void TakeUserToField(std::string_view name);

  const PageSpec& spec_;
  const PageLayout layout_;  // a copy: a page may have a frame made for it
  bool built_ = false;
  Dialogs& dialogs_;
  std::function<std::string()> decimal_separator_;
  std::chrono::milliseconds progress_delay_ = kProgressDelay;
  bool print_completed_ = false;
  std::optional<std::int64_t> cancelled_after_;

  QHash<QString, QLineEdit*> edits_;
  QComboBox* material_box_ = nullptr;
  std::vector<QWidget*> field_tab_order_;
  CheckFigureView* figure_view_ = nullptr;
  ListingBox* text_box_ = nullptr;
  QPushButton* print_button_ = nullptr;
  QPushButton* copy_button_ = nullptr;
  QPushButton* clear_button_ = nullptr;
  QPushButton* exit_button_ = nullptr;

  std::shared_ptr<const PrintedSection> printed_section_;
};

}  // namespace kestrova
