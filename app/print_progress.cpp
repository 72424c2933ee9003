#include "app/print_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "app/dialogs.h"
#include "core/print.h"

namespace kestrova {
namespace {

// How often a running Print lets the window answer once the dialog shows:
// often enough that Cancel is seen at once, seldom enough that answering
// costs little of the Print.
constexpr qint64 kAnswerIntervalMs = 40;
// The count changes in the label a few times a second: enough to read, and
// each change lays the dialog out again.
constexpr qint64 kLabelIntervalMs = 250;

}  // namespace

PrintProgress::PrintProgress(QWidget* parent, std::chrono::milliseconds delay, QString label)
    : parent_(parent), delay_(delay), label_(std::move(label)) {
  timer_.start();
}

PrintProgress::~PrintProgress() { delete dialog_.data(); }

void PrintProgress::Report(std::int64_t fibers_written) {
  const qint64 now = timer_.elapsed();
  if (dialog_) {
    if (now - answered_at_ < kAnswerIntervalMs) return;
  } else {
    if (now < delay_.count()) return;
    dialog_ = new QProgressDialog(parent_);
    dialog_->setObjectName(QStringLiteral("PrintProgress"));
    dialog_->setWindowTitle(kApplicationTitle);
    dialog_->setCancelButtonText(QStringLiteral("取消 Cancel"));
    // The fiber count is the generator's own: show activity, not a fraction.
    dialog_->setRange(0, 0);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->show();
  }
  answered_at_ = now;
  if (now - labelled_at_ >= kLabelIntervalMs) {
    labelled_at_ = now;
    dialog_->setLabelText(label_.arg(fibers_written));
  }
  QCoreApplication::processEvents();
  if (dialog_ && dialog_->wasCanceled()) {
    cancelled_after_ = fibers_written;
    throw PrintCancelled{};
  }
}

QString CancelledPrintText(std::int64_t fibers) {
  return QStringLiteral("输出已取消 Print cancelled after %1 %2")
      .arg(fibers)
      .arg(fibers == 1 ? QStringLiteral("fiber") : QStringLiteral("fibers"));
}

}  // namespace kestrova
