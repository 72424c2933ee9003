// Start-up of the window beside a bare Qt window (a QApplication and one
// QTabWidget with one empty tab), twice: at Qt's own size for it (200 x 100)
// and at the window's client size (795 x 617), since a larger window costs
// more to put on the screen whatever it holds. Each is started as a fresh
// process, in turns, and the time runs from the launch to the first paint of
// the shown window. Prints the medians, their quartiles and the ratios
// (target: within 1.3x).
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/window_startup_bench [runs]

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/font_preload.h"
#include "app/main_window.h"
#include "app/page_layout.h"

namespace {

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class NoDialogs : public kestrova::Dialogs {
 public:
  void ErrorBox(QWidget*, const QString&) override {}
  void InputErrorDialog(QWidget*) override {}
  void AboutBox(QWidget*, const QString&) override {}
  void InformationBox(QWidget*, const QString&) override {}
  bool OpenDocument(const QUrl&) override { return false; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
};

// The first frame: every widget's paint event up to the first timer event
// after them (the window makes its hidden pages on a timer after its first
// paint; that is not start-up).
class FirstFrameWatch : public QObject {
 public:
  bool painted = false;
  bool frame_done = false;
  std::int64_t last_paint_ns = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !frame_done) {
      painted = true;
      last_paint_ns = NowNs();
    } else if (event->type() == QEvent::Timer && painted) {
      frame_done = true;
    }
    return false;
  }
};

// One start: build, show, wait for the first frame, print the nanoseconds
// from `launched` to its last paint and leave at once (teardown is not
// start-up).
int Child(const char* mode, std::int64_t launched, int argc, char** argv) {
  const bool bare = std::strncmp(mode, "bare", 4) == 0;
  // The program's own start: main.cpp, step by step.
  std::optional<kestrova::FontPreload> fonts;
  if (!bare) fonts.emplace();
  QApplication app(argc, argv);
  if (fonts) fonts->FillFontDatabase();
  FirstFrameWatch watch;
  app.installEventFilter(&watch);
  QWidget* window = nullptr;
  NoDialogs dialogs;
  if (bare) {
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Tab"));
    if (std::strcmp(mode, "bare-sized") == 0) tabs->resize(kestrova::kClientSize);
    window = tabs;
  } else {
    kestrova::SetUpApplication(app);
    auto* main_window = new kestrova::MainWindow(dialogs);
    main_window->CentreOnScreen();
    window = main_window;
  }
  window->show();
  if (fonts) fonts->Wait();
  QElapsedTimer limit;
  limit.start();
  while (!watch.painted && limit.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  std::printf("%lld\n", static_cast<long long>(watch.last_paint_ns - launched));
  std::fflush(stdout);
  _exit(watch.painted ? 0 : 1);
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    return Child(argv[2], std::atoll(argv[3]), argc, argv);
  }
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const char* modes[] = {"bare", "bare-sized", "kestrova"};
  constexpr int kModes = 3;
  std::vector<double> seconds[kModes];
  for (int run = 0; run < runs + 1; ++run) {
    for (int m = 0; m < kModes; ++m) {
      QProcess child;
      child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      child.start(QCoreApplication::applicationFilePath(),
                  {"--child", modes[m], QString::number(NowNs())});
      if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s window did not start\n", modes[m]);
        return 1;
      }
      const double s = child.readAllStandardOutput().trimmed().toLongLong() / 1e9;
      if (run > 0) seconds[m].push_back(s);  // the first round warms the caches
    }
  }
  const char* labels[] = {"bare QTabWidget, Qt's size (200 x 100):", "bare QTabWidget, 795 x 617:",
                          "Kestrova window (first page):"};
  std::printf("  start-up to first paint, %d fresh processes each (ms):\n", runs);
  std::printf("    %-42s %7s %7s %7s\n", "", "median", "q1", "q3");
  for (int m = 0; m < kModes; ++m) {
    std::printf("    %-42s %7.1f %7.1f %7.1f\n", labels[m], Quantile(seconds[m], 0.5) * 1e3,
                Quantile(seconds[m], 0.25) * 1e3, Quantile(seconds[m], 0.75) * 1e3);
  }
  const double kestrova = Quantile(seconds[2], 0.5);
  for (int m = 0; m < 2; ++m) {
    const double ratio = kestrova / Quantile(seconds[m], 0.5);
    std::printf("    ratio to the %s: %.2fx; target within 1.30x: %s\n",
                m == 0 ? "bare window at Qt's size" : "bare window at the same size", ratio,
                ratio <= 1.3 ? "met" : "NOT met");
  }
  return 0;
}
