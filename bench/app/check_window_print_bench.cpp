// Print on the pipe page with n = 100000 in a shown window, with the section
// check window closed and then open (checking every Print and drawing its
// fibers to scale). Prints both medians and whether open stays within 1.2x of
// closed.
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/check_window_print_bench [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "app/check_figure_view.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/section_check_window.h"
#include "app/section_page.h"

namespace {

// Counts error and input-error boxes as failed Prints and ignores the rest. No method here waits
// for a user, so the timed loop runs on after a failure and main turns a non-zero count into exit
// status 1.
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

// Each run spans the Print and the repaints. repaint() paints at once, where update() would leave
// the drawing to a later event outside the clock. With an even number of runs the median is the
// upper middle one: 4 runs take index 2, the third fastest.
double MedianPrint(kestrova::MainWindow& window, int runs) {
  kestrova::SectionPage* pipe = window.pages().front();
  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    pipe->Print();
    pipe->text_box()->repaint();
    pipe->figure_view()->repaint();
    // Looked up on each run because main calls this function before and after the check window is
    // shown; while it is absent or hidden it adds no repaint.
    if (kestrova::SectionCheckWindow* check = window.section_check_window();
        check != nullptr && check->isVisible()) {
      check->repaint();
    }
    // Events queued by this Print are charged to this run and not left for the next one.
    QApplication::processEvents();
    seconds.push_back(timer.nsecsElapsed() / 1e9);
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // the check window's settings are not the user's
  kestrova::SetUpApplication(app);
  // atoi gives 0 for text that is no number, and max lifts that to 1, so the median has at least
  // one time to pick from.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int fibers = 100000;

  CountingDialogs dialogs;
  kestrova::MainWindow window(dialogs);
  window.show();
  QApplication::processEvents();
  window.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(fibers));

  const double closed = MedianPrint(window, runs);
  window.ShowSectionCheck();
  QApplication::processEvents();
  const double open = MedianPrint(window, runs);
  window.section_check_window()->close();
  const double ratio = open / closed;
  std::printf("  pipe Print, n = %d: check window closed %.3f s, open %.3f s (median of %d)\n",
              fibers, closed, open, runs);
  std::printf("  open / closed %.2fx; target at most 1.20x: %s\n", ratio,
              ratio <= 1.2 ? "met" : "NOT met");
  // Only failed Prints set the status; missing the 1.20x target is printed but still exits with 0.
  return dialogs.failures == 0 ? 0 : 1;
}
