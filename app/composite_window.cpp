/*
 * Lets the user gather printed pages into a list of parts, print them as one listing, and open or
 * save that list. The list lives in composite_, and the table is redrawn from it by ShowParts
 * after each change. Print runs the core on composite_, keeps the outcome in print_ and listing_,
 * and spreads it over the check, the listing box, the picture, the table and the status line. The
 * flag printed_ tells whether print_ still belongs to the list as it stands; editing the list or
 * opening a file drops it.
 */
#include "app/composite_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/check_table.h"
#include "app/dialogs.h"
#include "app/file_saving.h"
#include "app/fonts.h"
#include "app/section_page.h"
#include "app/section_picture_view.h"
#include "core/check_report.h"
#include "core/composite_file.h"
#include "core/composite_picture.h"
#include "core/number_text.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

// The view need not end in a zero byte, so its length is passed along.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kCompositeFilter =
    QStringLiteral("组合截面 Composite section (*.txt);;All files (*)");
const QString kListingFilter = QStringLiteral("ABAQUS input (*.inp);;All files (*)");

// The order has to match the header labels in the constructor and the cells in ShowParts; kColumns
// is the count, and the columns from kFibers on are right-aligned.
enum Column { kPage, kSizes, kMaterial, kFibers, kFirst, kLast, kColumns };

}  // namespace

CompositeWindow::CompositeWindow(Dialogs& dialogs, std::function<SectionPage*()> active_page,
                                 std::function<std::string()> decimal_separator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      active_page_(std::move(active_page)),
      decimal_separator_(std::move(decimal_separator)) {
  setObjectName(QStringLiteral("CompositeWindow"));
  setWindowTitle(QStringLiteral("组合截面 Composite Section"));

  // Creates a button, gives it the object name by which it can be found, and connects its click to
  // a slot of this window. The window is its parent and so deletes it.
  auto button = [this](const char* name, const QString& caption, auto slot) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };

  auto* part_buttons = new QHBoxLayout;
  add_button_ = button("AddPartButton", QStringLiteral("添加当前页 Add current page"),
                       &CompositeWindow::AddActivePage);
  part_buttons->addWidget(add_button_);
  part_buttons->addWidget(
      button("MoveUpButton", QStringLiteral("上移 Move up"), &CompositeWindow::MoveUp));
  part_buttons->addWidget(
      button("MoveDownButton", QStringLiteral("下移 Move down"), &CompositeWindow::MoveDown));
  part_buttons->addWidget(
      button("RemoveButton", QStringLiteral("删除 Remove"), &CompositeWindow::Remove));
  part_buttons->addStretch(1);
  part_buttons->addWidget(
      button("OpenCompositeButton", QStringLiteral("打开 Open…"), &CompositeWindow::OpenComposite));
  auto* save_composite =
      button("SaveCompositeButton", QStringLiteral("保存 Save…"), &CompositeWindow::SaveComposite);
  part_buttons->addWidget(save_composite);

  parts_table_ = new QTableWidget(0, kColumns, this);
  parts_table_->setObjectName(QStringLiteral("PartsTable"));
  parts_table_->setHorizontalHeaderLabels(
      {QStringLiteral("页 Page"), QStringLiteral("尺寸 Sizes"), QStringLiteral("材料 Material"),
       QStringLiteral("纤维 Fibers"), QStringLiteral("首 First"), QStringLiteral("末 Last")});
  parts_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  parts_table_->setSelectionMode(QAbstractItemView::SingleSelection);
  parts_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  parts_table_->verticalHeader()->setVisible(true);
  parts_table_->horizontalHeader()->setSectionResizeMode(kSizes, QHeaderView::Stretch);

  auto* print_row = new QHBoxLayout;
  auto* start_label = new QLabel(QStringLiteral("纤维起始编号 Start Number"), this);
  start_edit_ = new QLineEdit(QString::fromLatin1(kCompositeStartInitial), this);
  start_edit_->setObjectName(QStringLiteral("CompositeStartEdit"));
  start_edit_->setMaximumWidth(100);
  print_row->addWidget(start_label);
  print_row->addWidget(start_edit_);
  print_row->addStretch(1);
  auto* print =
      button("CompositePrintButton", QStringLiteral("输出 Print"), &CompositeWindow::Print);
  auto* copy = button("CompositeCopyButton", QStringLiteral("复制 Copy"), &CompositeWindow::Copy);
  auto* save_listing =
      button("CompositeSaveListingButton", QStringLiteral("保存输出 Save Listing As…"),
             &CompositeWindow::SaveListing);
  for (QPushButton* b : {print, copy, save_listing}) print_row->addWidget(b);
  // ShowParts enables and disables these together, so the list has to be filled before the
  // constructor calls it at the end.
  need_parts_ = {print, copy, save_listing, save_composite};
  print_row->addWidget(
      button("CompositeClearButton", QStringLiteral("清空 Clear"), &CompositeWindow::Clear));

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("CompositeStatus"));
  status_->setWordWrap(true);
  // Three lines, from the start and whatever the summary: the rows above do
  // not move when it appears. Its warnings are in the check's list as well,
  // and the whole text in the tip.
  status_->setFixedHeight(3 * status_->fontMetrics().lineSpacing() + 4);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  listing_box_ = new QPlainTextEdit(this);
  listing_box_->setObjectName(QStringLiteral("CompositeListing"));
  listing_box_->setReadOnly(true);
  listing_box_->setFont(TextBoxFont());
  listing_box_->setUndoRedoEnabled(false);

  figure_ = new SectionPictureView(this);
  figure_->setObjectName(QStringLiteral("CompositeFigure"));
  figure_->setMinimumSize(360, 360);
  figure_->SetEmptyText(QStringLiteral("尚未输出 Not printed yet"));

  auto* left = new QVBoxLayout;
  left->addLayout(part_buttons);
  left->addWidget(parts_table_, 2);
  left->addLayout(print_row);
  left->addWidget(status_);
  left->addWidget(listing_box_, 3);
  right_ = new QVBoxLayout;
  right_->addWidget(figure_, 2);
  // The section check of the whole, as the check window shows a page's.
  check_table_ = MakeCheckTable(this);
  check_warnings_ = MakeCheckWarnings(this);
  ShowCheck(check_table_, check_warnings_, nullptr);
  // The warnings under the table, the column's whole width: beside it they
  // had a word or two a line.
  right_->addWidget(check_table_);
  right_->addWidget(MakeCheckWarningsCaption(check_warnings_, this));
  right_->addWidget(check_warnings_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 3);
  layout->addLayout(right_, 2);
  resize(1080, 680);

  // Both calls need the widgets above to exist. The first already calls active_page_, so that
  // callback must work, if only by returning nullptr, while this window is being constructed.
  ActivePageChanged();
  ShowParts();
}

void CompositeWindow::ActivePageChanged() {
  SectionPage* page = active_page_();
  add_button_->setEnabled(page != nullptr && page->print_completed());
}

// Gives -1 when no row is current, so each caller tests the sign before it indexes
// composite_.parts.
int CompositeWindow::CurrentRow() const {
  const int row = parts_table_->currentRow();
  return row >= 0 && row < static_cast<int>(composite_.parts.size()) ? row : -1;
}

void CompositeWindow::AddActivePage() {
  SectionPage* page = active_page_();
  // Tested again although the button is disabled in this case: the slot is public and can be
  // called without the button.
  if (page == nullptr || !page->print_completed()) return;
  CompositePart part;
  // A pointer, not a copy: the page's spec has to outlive the part. The texts below are copied, so
  // later typing in the page does not change the part.
  part.page = &page->spec();
  // Every field as typed, but the start: the composite numbers its parts.
  for (const FieldSpec& field : page->spec().fields) {
    if (field.name != "start") part.texts[std::string(field.name)] = page->FieldText(field);
  }
  composite_.parts.push_back(std::move(part));
  PartsChanged();
  // The new part is the last one, and selecting it lets Move up act on it at once.
  parts_table_->selectRow(static_cast<int>(composite_.parts.size()) - 1);
}

void CompositeWindow::MoveUp() {
  const int row = CurrentRow();
  // Row 0 has nothing above it, and -1 means no row; both end here.
  if (row <= 0) return;
  std::swap(composite_.parts[row], composite_.parts[row - 1]);
  PartsChanged();
  // The selection follows the part, so repeated clicks carry the same one upward: from row 3 to 2,
  // then to 1.
  parts_table_->selectRow(row - 1);
}

void CompositeWindow::MoveDown() {
  const int row = CurrentRow();
  if (row < 0 || row + 1 >= static_cast<int>(composite_.parts.size())) return;
  std::swap(composite_.parts[row], composite_.parts[row + 1]);
  PartsChanged();
  parts_table_->selectRow(row + 1);
}

void CompositeWindow::Remove() {
  const int row = CurrentRow();
  if (row < 0) return;
  composite_.parts.erase(composite_.parts.begin() + row);
  PartsChanged();
  if (!composite_.parts.empty()) {
    // Selects the part that moved into the gap, or the new last one. Removing row 2 of three
    // leaves two parts, and min(2, 1) selects row 1.
    parts_table_->selectRow(std::min(row, static_cast<int>(composite_.parts.size()) - 1));
  }
}

void CompositeWindow::PartsChanged() {
  // Edited in the window: the parts' file lines no longer say where they stand.
  for (CompositePart& part : composite_.parts) part.line = 0;
  // Only the flag drops. The listing, figure and check on show remain those of the last Print,
  // while the table goes back to dashes and CheckText to an empty string.
  printed_ = false;
  ShowParts();
}

// Rebuilds every row from composite_, adding the numbers of the last Print while printed_ holds.
// It also sets the buttons that need parts, so whatever changes the list has to end here.
void CompositeWindow::ShowParts() {
  parts_table_->setRowCount(static_cast<int>(composite_.parts.size()));
  for (std::size_t i = 0; i < composite_.parts.size(); ++i) {
    const CompositePart& part = composite_.parts[i];
    // print_.parts can be shorter than the list; the parts beyond its end show dashes.
    const bool ran = printed_ && i < print_.parts.size();
    const PrintedPart* printed = ran ? &print_.parts[i] : nullptr;
    // A part that ran but gave no fibers shows the count 0 and dashes for first and last, since
    // there are no numbers to name.
    const bool has_fibers = printed != nullptr && printed->fibers > 0;
    const QString cells[kColumns] = {
        Q(part.page->caption),
        Q(PartSizes(part)),
        Q(PartText(part, "material")),
        printed != nullptr ? QString::number(printed->fibers) : QStringLiteral("–"),
        has_fibers ? Q(FiberNumberText(printed->first)) : QStringLiteral("–"),
        has_fibers ? Q(FiberNumberText(printed->last)) : QStringLiteral("–")};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c >= kFibers) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      parts_table_->setItem(static_cast<int>(i), c, item);
    }
  }
  parts_table_->resizeColumnToContents(kPage);
  for (QPushButton* b : need_parts_) b->setEnabled(!composite_.parts.empty());
}

// Runs the whole list and shows the outcome, whether or not the run completed. The widgets are all
// brought up to date and Printed is emitted before a message box opens, so the user sees the new
// state behind it.
void CompositeWindow::Print() {
  // Taken from the box as typed, without a check here; the edit is not followed between Prints, so
  // composite_.start may be older than the box until this line.
  composite_.start = start_edit_->text().toStdString();
  StringListingSink sink;
  CompositePrintOptions options;
  options.print.decimal_separator = decimal_separator_();
  options.print.fiber_limit = kWindowFiberLimit;
  options.keep_fibers = true;
  options.check = true;
  print_ = RunCompositePrint(composite_, sink, options);
  // Points into print_ itself, so nothing is copied; a Print without a check empties the table and
  // the list.
  ShowCheck(check_table_, check_warnings_, print_.check ? &*print_.check : nullptr);
  // Has to be set before ShowParts below, which otherwise would show dashes for the new numbers.
  printed_ = true;
  listing_ = sink.text();
  // Only the copy for the text box gets plain LF; listing_ keeps CR LF for Copy and Save Listing.
  QString shown = QString::fromStdString(listing_);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  listing_box_->setPlainText(shown);
  CompositePictureInput picture = CompositePictureOf(composite_, print_);
  figure_->SetFibers(std::move(picture.fibers), {}, 0, 0, std::move(picture.key),
                     std::move(picture.parts));
  ShowParts();

  QStringList status;
  for (const CompositeWarning& warning : print_.warnings) status << Q(warning.message);
  // The summary or the error message goes in front of the warnings: two parts of 100 and 250
  // fibers give "2 parts, 350 fibers" as the first line.
  if (print_.result.end == PrintEnd::kCompleted) {
    std::int64_t fibers = 0;
    for (const PrintedPart& part : print_.parts) fibers += part.fibers;
    status.prepend(QStringLiteral("%1 parts, %2 fibers").arg(print_.parts.size()).arg(fibers));
  } else {
    status.prepend(Q(print_.result.message));
  }
  status_->setText(status.join(QLatin1Char('\n')));
  status_->setToolTip(status_->text());
  emit Printed();
  switch (print_.result.end) {
    case PrintEnd::kCompleted:
    case PrintEnd::kCancelled:
      break;
    case PrintEnd::kInputError:
      dialogs_.InputErrorDialog(this);
      break;
    case PrintEnd::kErrorBox:
      dialogs_.ErrorBox(this, Q(print_.result.message));
      break;
  }
}

// Empty before a Print, after one that gave no check, and as soon as the list changes.
QString CompositeWindow::CheckText() const {
  return printed_ && print_.check ? QString::fromStdString(CheckReportText(*print_.check))
                                  : QString();
}

void CompositeWindow::Copy() {
  if (listing_.empty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(listing_));
}

void CompositeWindow::SaveListing() {
  // The button is enabled by the parts alone, so a list that was never printed gets here with no
  // listing.
  if (listing_.empty()) {
    dialogs_.InformationBox(this, NothingToSaveText(QStringLiteral("listing")));
    return;
  }
  if (print_.result.end != PrintEnd::kCompleted) {
    dialogs_.InformationBox(
        this, PartialNotSavedText(QStringLiteral("输出未完成 The last Print stopped at an error")));
    return;
  }
  SaveThroughDialog(dialogs_, this, QStringLiteral("保存输出 Save Listing As"),
                    QStringLiteral("composite.inp"), kListingFilter,
                    [this](const QString&) { return QByteArray::fromStdString(listing_); });
}

// Returns the window to its state before the first part, start number included. Printed is emitted
// here as well, so that whoever follows the last Print learns that it is gone.
void CompositeWindow::Clear() {
  composite_.parts.clear();
  printed_ = false;
  print_ = {};
  listing_.clear();
  listing_box_->clear();
  ShowCheck(check_table_, check_warnings_, nullptr);
  status_->clear();
  figure_->Clear();
  start_edit_->setText(QString::fromLatin1(kCompositeStartInitial));
  ShowParts();
  emit Printed();
}

void CompositeWindow::OpenComposite() {
  const QString path = dialogs_.OpenFileName(this, QStringLiteral("打开组合截面 Open Composite"),
                                             LastFolder(), kCompositeFilter);
  if (path.isEmpty()) return;
  // Remembered before the file is read, so the next dialog starts in this folder even if the
  // reading fails.
  RememberFolderOf(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    dialogs_.ErrorBox(this, QStringLiteral("无法打开文件 The file could not be opened:\n%1\n%2")
                                .arg(path, file.errorString()));
    return;
  }
  try {
    // The assignment happens only once the whole file has been read; if reading throws, the
    // present list stays untouched.
    composite_ = ReadCompositeFile(file.readAll().toStdString(), Pages(), decimal_separator_());
  } catch (const CompositeFileError& error) {
    dialogs_.ErrorBox(this, QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())));
    return;
  }
  start_edit_->setText(Q(composite_.start));
  // PartsChanged is not called here, as it would set each part's line to 0; the parts just read
  // still match the file.
  printed_ = false;
  ShowParts();
}

void CompositeWindow::SaveComposite() {
  SaveThroughDialog(
      dialogs_, this, QStringLiteral("保存组合截面 Save Composite"),
      QStringLiteral("composite.txt"), kCompositeFilter, [this](const QString&) {
        // The start may have been typed since the last Print, so it is fetched again before the
        // text is made.
        composite_.start = start_edit_->text().toStdString();
        return QByteArray::fromStdString(CompositeFileText(composite_, decimal_separator_()));
      });
}

}  // namespace kestrova
