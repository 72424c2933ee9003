// Print on the pipe page with n = 100000 in a shown window, through to the
// text box holding the listing and the paint box having drawn its figure.
// Prints the median of several runs and whether it is under half a second.
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/window_print_bench [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "app/check_figure_view.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/section_page.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kestrova::SetUpApplication(app);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int fibers = 100000;

  CountingDialogs dialogs;
  kestrova::MainWindow window(dialogs);
  window.show();
  QApplication::processEvents();
  kestrova::SectionPage* pipe = window.pages().front();
  window.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(fibers));

  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    pipe->Print();
    // The text box and the paint box repaint with the new contents.
    pipe->text_box()->repaint();
    pipe->figure_view()->repaint();
    QApplication::processEvents();
    seconds.push_back(timer.nsecsElapsed() / 1e9);
  }
  // Lines as the box shows them (a fiber's two lines share a text block).
  const int lines = int(pipe->text_box()->toPlainText().count(QLatin1Char('\n')));
  std::sort(seconds.begin(), seconds.end());
  const double median = seconds[seconds.size() / 2];
  std::printf(
      "  pipe Print, n = %d, in the window: median %.3f s of %d runs (min %.3f, max %.3f)\n",
      fibers, median, runs, seconds.front(), seconds.back());
  std::printf("  listing lines %d (expected %d); target under 0.500 s: %s\n", lines, 2 + 2 * fibers,
              median < 0.5 ? "met" : "NOT met");
  return dialogs.failures == 0 && lines == 2 + 2 * fibers ? 0 : 1;
}
