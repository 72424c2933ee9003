#pragma once
// Keeps a long Print answerable: once it has run longer than a delay it shows
// a progress dialog with Cancel, and Cancel stops the Print (the lines and
// marks made so far stay, as after a failure).
//
//   PrintProgress progress(page, std::chrono::milliseconds(500));
//   options.progress = [&](std::int64_t n) { progress.Report(n); };  // may throw PrintCancelled

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <chrono>
#include <cstdint>

class QWidget;

namespace kestrova {

class PrintProgress {
 public:
  PrintProgress(QWidget* parent, std::chrono::milliseconds delay);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // Called every so many fibers; lets the window answer now and then. Throws PrintCancelled when
  // the user has pressed Cancel.
  void Report(std::int64_t fibers_written);

  bool shown() const { return dialog_ != nullptr; }

 private:
  QWidget* parent_;
  std::chrono::milliseconds delay_;
  QElapsedTimer timer_;
  qint64 answered_at_ = 0;         // when the window last answered, on timer_
  qint64 labelled_at_ = -1000000;  // when the label last changed
  QPointer<QProgressDialog> dialog_;
};

}  // namespace kestrova
