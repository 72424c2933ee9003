#pragma once
// What the window benches share: a dialog seam that counts any box as a
// failed run, and the process's own measures (peak and present resident
// memory, processor time).

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QObject>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "app/dialogs.h"

namespace kestrova::bench {

// Any box would be a failure of the run: report it and go on.
class CountingDialogs : public kestrova::Dialogs {
 public:
  void ErrorBox(QWidget*, const QString& text) override { Fail(text); }
  void InputErrorDialog(QWidget*) override { Fail(QStringLiteral("input error dialog")); }
  void AboutBox(QWidget*, const QString&) override {}
  void InformationBox(QWidget*, const QString&) override {}
  bool OpenDocument(const QUrl&) override { return false; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int failures = 0;

 private:
  void Fail(const QString& text) {
    ++failures;
    std::fprintf(stderr, "Print failed: %s\n", qPrintable(text));
  }
};

inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// The resident set now, from /proc (the peak before any Print is the start-up's).
inline double CurrentMegabytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  long pages = 0, resident = 0;
  if (statm != nullptr) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

inline double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// When `press` times out, Cancel on every progress dialog `window` shows;
// `pressed` tells whether one was there.
inline void CancelWhenDue(QTimer& press, QWidget& window, bool& pressed) {
  press.setSingleShot(true);
  QObject::connect(&press, &QTimer::timeout, [&window, &pressed] {
    for (QProgressDialog* progress : window.findChildren<QProgressDialog*>()) {
      if (!progress->isVisible()) continue;
      progress->cancel();
      pressed = true;
    }
  });
}

}  // namespace kestrova::bench
