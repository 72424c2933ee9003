#pragma once
// Keeps a long Print answerable: once it has run longer than a delay it shows
// a progress dialog with Cancel, and Cancel stops the Print (the lines and
// marks made so far stay, as after a failure).
//
//   PrintProgress progress(page, std::chrono::milliseconds(500));
//   options.progress = [&](std::int64_t n) { progress.Report(n); };  // may throw PrintCancelled
//   progress.cancelled_after()  -> the fibers written when Cancel stopped it

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <chrono>
#include <cstdint>

class QWidget;

namespace kestrova {

// What the window says of a Print that Cancel stopped, until the next Print
// or Clear of its page:
//   CancelledPrintText(1)      -> "输出已取消 Print cancelled after 1 fiber"
//   CancelledPrintText(400000) -> "输出已取消 Print cancelled after 400000 fibers"
QString CancelledPrintText(std::int64_t fibers);

class PrintProgress {
 public:
  // `label` says what is counted, the count as %1: reading a file says
  // "读取中 Reading: %1 fibers".
  PrintProgress(QWidget* parent, std::chrono::milliseconds delay,
                QString label = QStringLiteral("输出中 Printing: %1 fibers"));
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // Called every so many fibers; lets the window answer now and then. Throws PrintCancelled when
  // the user has pressed Cancel.
  void Report(std::int64_t fibers_written);

  bool shown() const { return dialog_ != nullptr; }
  // The count Report was given when it threw PrintCancelled: the fibers whose
  // lines were written (-1 while not cancelled).
  std::int64_t cancelled_after() const { return cancelled_after_; }

 private:
  QWidget* parent_;
  std::chrono::milliseconds delay_;
  QString label_;
  QElapsedTimer timer_;
  qint64 answered_at_ = 0;         // when the window last answered, on timer_
  qint64 labelled_at_ = -1000000;  // when the label last changed
  std::int64_t cancelled_after_ = -1;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace kestrova
