// Print on the pipe page in a shown window, through to the text box holding
// the listing and the paint box having drawn its figure. One process measures
// one fiber count, so that its peak memory is that count's alone:
//
//   window_print_bench FIBERS [RUNS] [--dialog] [--cancel]
//
//   --dialog   the progress dialog shows from the start of each Print (else
//              it never shows)
//   --cancel   instead of timing whole Prints, presses Cancel at moments
//              spread over a Print and reports the longest wait from the
//              press to the Print's return
//
// Prints one line: the median, fastest and slowest time, the median
// processor time of this process, the peak resident memory (getrusage) per
// fiber, and per fiber over the memory before the first Print. Exits non-zero when a Print fails or
// the box holds the wrong number of lines.
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/window_print_bench 1000000 3 --dialog

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/application.h"
#include "app/check_figure_view.h"
#include "app/dialogs.h"
#include "app/listing_box.h"
#include "app/main_window.h"
#include "app/section_page.h"
#include "bench/app/bench_support.h"

using kestrova::bench::CountingDialogs;
using kestrova::bench::CurrentMegabytes;
using kestrova::bench::PeakMegabytes;
using kestrova::bench::ProcessorSeconds;

namespace {

// One Print, through to both boxes painted; wall seconds, and this process's
// processor seconds in `cpu` (the steadier figure on a busy machine; an X
// server's own work is not in it).
double TimedPrint(kestrova::SectionPage& page, double* cpu = nullptr) {
  QElapsedTimer timer;
  const double cpu_before = ProcessorSeconds();
  timer.start();
  page.Print();
  page.text_box()->repaint();
  page.figure_view()->repaint();
  QApplication::processEvents();
  if (cpu != nullptr) *cpu = ProcessorSeconds() - cpu_before;
  return timer.nsecsElapsed() / 1e9;
}

// Presses Cancel `after` into a Print; returns the seconds from the press to
// the Print's return with both boxes painted, or a negative value when the Print ended first.
double CancelLatency(kestrova::SectionPage& page, QWidget& window, double after) {
  QElapsedTimer timer;
  bool pressed = false;
  QTimer press;
  kestrova::bench::CancelWhenDue(press, window, pressed);
  press.start(int(after * 1000));
  timer.start();
  page.Print();
  // What the stopped Print left, on screen.
  page.text_box()->repaint();
  page.figure_view()->repaint();
  const double ended = timer.nsecsElapsed() / 1e9;
  press.stop();
  // Measured from when the user pressed, not from when the press was seen.
  return pressed ? ended - after : -1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kestrova::SetUpApplication(app);
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_print_bench FIBERS [RUNS] [--dialog] [--cancel]\n");
    return 64;
  }
  const int fibers = std::atoi(argv[1]);
  int runs = 3;
  bool dialog = false;
  bool cancel = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dialog") == 0) {
      dialog = true;
    } else if (std::strcmp(argv[i], "--cancel") == 0) {
      cancel = dialog = true;
    } else {
      runs = std::max(1, std::atoi(argv[i]));
    }
  }

  CountingDialogs dialogs;
  kestrova::MainWindow window(dialogs);
  window.show();
  QApplication::processEvents();
  kestrova::SectionPage* pipe = window.pages().front();
  window.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(fibers));
  pipe->set_progress_delay(dialog ? std::chrono::milliseconds(0) : std::chrono::hours(1));
  const double before = CurrentMegabytes();

  if (cancel) {
    // The whole Print's time first, then presses spread over it.
    const double whole = TimedPrint(*pipe);
    double worst = 0;
    int presses = 0;
    for (double share : {0.05, 0.3, 0.6, 0.9}) {
      const double latency = CancelLatency(*pipe, window, whole * share);
      if (latency < 0) continue;
      worst = std::max(worst, latency);
      ++presses;
    }
    std::printf("%9d fibers  cancel: longest wait %.3f s over %d presses (Print %.3f s)%s\n",
                fibers, worst, presses, whole, worst <= 0.2 && presses > 0 ? "" : "  NOT met");
    return dialogs.failures == 0 && presses > 0 ? 0 : 1;
  }

  std::vector<double> seconds;
  std::vector<double> cpu_seconds;
  for (int i = 0; i < runs; ++i) {
    double cpu = 0;
    seconds.push_back(TimedPrint(*pipe, &cpu));
    cpu_seconds.push_back(cpu);
  }
  std::sort(cpu_seconds.begin(), cpu_seconds.end());
  const std::size_t lines = pipe->text_box()->text().line_count();
  // Header, two lines a fiber, and the empty line after the last break.
  const bool whole = lines == std::size_t(3) + 2 * std::size_t(fibers);
  std::sort(seconds.begin(), seconds.end());
  const double peak = PeakMegabytes();
  std::printf(
      "%9d fibers  %6.3f s (min %.3f, max %.3f, cpu %.3f; %d runs)  peak %6.1f MB, %4.0f "
      "bytes/fiber (%.0f over the %.1f MB before Print)%s\n",
      fibers, seconds[seconds.size() / 2], seconds.front(), seconds.back(),
      cpu_seconds[cpu_seconds.size() / 2], runs, peak, peak * 1024 * 1024 / fibers,
      (peak - before) * 1024 * 1024 / fibers, before, whole ? "" : "  WRONG LINE COUNT");
  return dialogs.failures == 0 && whole ? 0 : 1;
}
