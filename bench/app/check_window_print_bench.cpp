// Print on the pipe page in a shown window with the section check window
// closed or open, one process per row so that each peak memory is its own:
//
//   check_window_print_bench FIBERS [RUNS] [--open] [--cancel]
//
//   --open     the check window is open (it checks every Print and shows its
//              picture); the row then also gives the longest of: a repaint of
//              the check window, a switch to another page and back, and a
//              restore of the check window from minimised (each through to
//              painted, nothing left to do)
//   --cancel   instead of timing whole Prints, presses Cancel at moments
//              spread over a Print and reports the longest wait from the
//              press to the window idle again (the Print returned, what it
//              left painted, no events waiting)
//
// A Print runs from the click to done: the text box, the paint box and (open)
// the check window painted, every event handled. The figures: the median wall
// time and processor time of this process (an X server's own work is not in
// it), and the peak resident memory (getrusage) per fiber, whole and over the
// memory before the first Print. Exits non-zero when a Print fails.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/check_window_print_bench 1000000 3 --open

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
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
#include "app/section_check_window.h"
#include "app/section_page.h"
#include "bench/app/bench_support.h"

using kestrova::bench::CountingDialogs;
using kestrova::bench::CurrentMegabytes;
using kestrova::bench::PeakMegabytes;
using kestrova::bench::ProcessorSeconds;

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Bench {
  kestrova::MainWindow& window;
  kestrova::SectionPage& pipe;

  kestrova::SectionCheckWindow* check() const {
    kestrova::SectionCheckWindow* c = window.section_check_window();
    return c != nullptr && c->isVisible() ? c : nullptr;
  }

  // Everything shown painted now, and every waiting event handled: the
  // window is idle.
  void Settle() const {
    pipe.text_box()->repaint();
    pipe.figure_view()->repaint();
    if (kestrova::SectionCheckWindow* c = check()) c->repaint();
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }

  double Print(double* cpu) const {
    const double cpu_before = ProcessorSeconds();
    QElapsedTimer timer;
    timer.start();
    pipe.Print();
    Settle();
    *cpu = ProcessorSeconds() - cpu_before;
    return timer.nsecsElapsed() / 1e9;
  }

  // The longest of `runs` goes of `step`, each through to idle.
  template <typename Step>
  double Longest(int runs, Step step) const {
    double worst = 0;
    for (int i = 0; i < runs; ++i) {
      QElapsedTimer timer;
      timer.start();
      step();
      Settle();
      worst = std::max(worst, timer.nsecsElapsed() / 1e9);
    }
    return worst;
  }

  // Presses Cancel `after` into a Print; the seconds from the press to idle,
  // or a negative value when the Print ended first.
  double CancelLatency(double after) const {
    bool pressed = false;
    QTimer press;
    kestrova::bench::CancelWhenDue(press, window, pressed);
    QElapsedTimer timer;
    press.start(int(after * 1000));
    timer.start();
    pipe.Print();
    Settle();
    const double ended = timer.nsecsElapsed() / 1e9;
    press.stop();
    return pressed ? ended - after : -1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // the check window's settings are not the user's
  kestrova::SetUpApplication(app);
  if (argc < 2) {
    std::fprintf(stderr, "usage: check_window_print_bench FIBERS [RUNS] [--open] [--cancel]\n");
    return 64;
  }
  const int fibers = std::atoi(argv[1]);
  int runs = 3;
  bool open = false, cancel = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--open") == 0) {
      open = true;
    } else if (std::strcmp(argv[i], "--cancel") == 0) {
      cancel = true;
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
  if (open) {
    window.ShowSectionCheck();
    window.activateWindow();
  }
  const Bench bench{window, *pipe};
  bench.Settle();
  const char* mode = open ? "open  " : "closed";

  if (cancel) {
    pipe->set_progress_delay(std::chrono::milliseconds(0));
    double cpu = 0;
    const double whole = bench.Print(&cpu);
    double worst = 0;
    int presses = 0;
    for (double share : {0.05, 0.3, 0.6, 0.9}) {
      const double latency = bench.CancelLatency(whole * share);
      if (latency < 0) continue;
      worst = std::max(worst, latency);
      ++presses;
    }
    std::printf(
        "%8d fibers  check window %s  cancel: longest wait to idle %.3f s over %d presses "
        "(Print %.3f s)%s\n",
        fibers, mode, worst, presses, whole, worst <= 0.2 && presses > 0 ? "" : "  NOT met");
    return dialogs.failures == 0 && presses > 0 ? 0 : 1;
  }

  const double before = CurrentMegabytes();
  std::vector<double> seconds, cpu_seconds;
  for (int i = 0; i < runs; ++i) {
    double cpu = 0;
    seconds.push_back(bench.Print(&cpu));
    cpu_seconds.push_back(cpu);
  }
  double repaint = 0, page_switch = 0, restore = 0;
  if (kestrova::SectionCheckWindow* check = bench.check()) {
    repaint = bench.Longest(5, [check] { check->repaint(); });
    QTabWidget* tabs = window.page_control();
    page_switch = bench.Longest(3, [tabs] {
      tabs->setCurrentIndex(1);
      QApplication::processEvents();
      tabs->setCurrentIndex(0);
    });
    restore = bench.Longest(3, [check] {
      check->showMinimized();
      QApplication::processEvents();
      check->showNormal();
      check->raise();
    });
  }
  const double peak = PeakMegabytes();
  std::printf(
      "%8d fibers  check window %s  Print %6.3f s (cpu %.3f; %d runs)  peak %6.1f MB, "
      "%4.0f bytes/fiber (%.0f over the %.1f MB before)",
      fibers, mode, Median(seconds), Median(cpu_seconds), runs, peak, peak * 1024 * 1024 / fibers,
      (peak - before) * 1024 * 1024 / fibers, before);
  if (open) {
    std::printf("  repaint %.0f ms, page switch %.0f ms, restore %.0f ms", repaint * 1000,
                page_switch * 1000, restore * 1000);
  }
  std::printf("\n");
  return dialogs.failures == 0 ? 0 : 1;
}
