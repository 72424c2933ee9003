/*
 * Shows what was read from an input file: its sections, the lines refused, and a check table,
 * warnings and picture for the selected section. Open reads into local objects, moves them into
 * the members once the file has opened, refills the lists and shows the first section. From then
 * on a change of row in the section list calls ShowSection, which works from the kept sections
 * without reading the file again.
 */
#include "app/input_file_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/check_table.h"
#include "app/dialogs.h"
#include "app/print_progress.h"
#include "app/qt_input_opener.h"
#include "app/section_picture_view.h"
#include "core/inspect_report.h"
#include "core/print.h"
#include "core/read_sections.h"

namespace kestrova {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The fibers told to the progress dialog this often.
constexpr std::int64_t kProgressEvery = 4096;

}  // namespace

// Qt::Window gives it a frame of its own even when it has a parent.
InputFileWindow::InputFileWindow(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName(QStringLiteral("InputFileWindow"));
  setWindowTitle(QStringLiteral("输入文件 Input File"));
  resize(1000, 600);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("InputStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  section_list_ = new QListWidget(this);
  section_list_->setObjectName(QStringLiteral("InputSections"));
  errors_ = new QListWidget(this);
  errors_->setObjectName(QStringLiteral("InputErrors"));
  errors_->setWordWrap(true);
  table_ = MakeCheckTable(this);
  warnings_ = MakeCheckWarnings(this);
  view_ = new SectionPictureView(this);
  view_->setObjectName(QStringLiteral("InputView"));
  connect(section_list_, &QListWidget::currentRowChanged, this, &InputFileWindow::ShowSection);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("截面 Sections"), this));
  left->addWidget(section_list_, 3);
  left->addWidget(new QLabel(QStringLiteral("未读的行 Lines refused"), this));
  left->addWidget(errors_, 2);
  auto* middle = new QVBoxLayout;
  middle->addWidget(table_, 3);
  middle->addWidget(MakeCheckWarningsCaption(warnings_, this));
  middle->addWidget(warnings_, 2);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 3);
  body->addLayout(middle, 2);
  body->addWidget(view_, 3);
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(status_);
  whole->addLayout(body, 1);
}

InputFileWindow::~InputFileWindow() = default;

bool InputFileWindow::Open(const QString& path) {
  QtInputOpener opener;
  // The points are kept because ShowSection hands them to the picture long after the reading is
  // over.
  auto sections = std::make_unique<ReadSections>(/*keep_points=*/true);
  PrintProgress progress(this, progress_delay_, QStringLiteral("读取中 Reading: %1 fibers"));
  ReadOptions options;
  options.progress_every = kProgressEvery;
  // Cancelling arrives as an exception from Report; it is caught here and passed to the reader as
  // false, so it does not unwind through the reading code.
  options.progress = [&progress](std::int64_t fibers) {
    try {
      progress.Report(fibers);
      return true;
    } catch (const PrintCancelled&) {
      return false;
    }
  };
  ReadInput read = ReadRebar(path.toStdString(), opener, *sections, options);
  // Returning before any member is assigned leaves the previous file and its sections on show.
  if (!read.opened) {
    dialogs_.ErrorBox(this, QStringLiteral("无法打开文件 The file could not be opened:\n%1\n%2")
                                .arg(path, Q(read.why)));
    return false;
  }
  path_ = path;
  // The locals are moved from here on, so everything below reads the members.
  read_ = std::move(read);
  sections_ = std::move(sections);

  setWindowTitle(QStringLiteral("输入文件 Input File - %1").arg(path_));
  status_->setText(Q(InspectSummaryText(path_.toStdString(), read_, *sections_)));
  errors_->clear();
  for (const InputError& error : read_.errors) errors_->addItem(Q(error.Text()));
  // The count can be larger than the list of errors kept: with 250 refused and 100 listed, the
  // last item says 150 more.
  const std::int64_t unlisted = read_.error_count - static_cast<std::int64_t>(read_.errors.size());
  if (unlisted > 0) errors_->addItem(QStringLiteral("… %1 more refused lines").arg(unlisted));
  // Clearing the list and setting its row would otherwise call ShowSection while the list is still
  // being rebuilt. The blocker lasts to the end of the function, which is why ShowSection is
  // called by hand below.
  const QSignalBlocker quiet(section_list_);
  section_list_->clear();
  for (const ReadSection& section : sections_->sections()) {
    const std::size_t warnings = section.check.Warnings().size();
    section_list_->addItem(Q(SectionHeading(section)) +
                           (warnings == 0   ? QString()
                            : warnings == 1 ? QStringLiteral(" (1 warning)")
                                            : QStringLiteral(" (%1 warnings)").arg(warnings)));
  }
  // With no sections the row is -1, which ShowSection takes as nothing to show.
  section_list_->setCurrentRow(sections_->sections().empty() ? -1 : 0);
  ShowSection(section_list_->currentRow());
  return true;
}

void InputFileWindow::ShowSection(int row) {
  // There are no sections before the first successful Open, and the row is -1 when none is
  // selected. The negative test also has to come before the row is cast to an unsigned index.
  if (!sections_ || row < 0 || row >= static_cast<int>(sections_->sections().size())) {
    ShowCheck(table_, warnings_, nullptr, CheckColumns::kFibersOnly);
    view_->Clear();
    return;
  }
  // Open adds one list item per section in the same order, so the row is the section's index;
  // sorting or filtering the list would break that.
  const ReadSection& section = sections_->sections()[static_cast<std::size_t>(row)];
  const SectionCheck check = CheckOfReadSection(section);
  ShowCheck(table_, warnings_, &check, CheckColumns::kFibersOnly);
  view_->SetFibers(section.points, section.first_name, 0, 0, MaterialKey(section));
}

}  // namespace kestrova
