// kestrova-screenshots DIR: presses Print on every page with its initial
// texts and writes the window as DIR/page1.png .. DIR/page7.png, then the
// section check window on each page as DIR/check1.png .. DIR/check7.png,
// then File > Open Input File… on the pipe page's listing and on a
// hand-written file as DIR/input1.png and DIR/input2.png, and the composite
// window with the box and the circle of bars as DIR/composite.png.
// Boxes that Print would show are written to standard error instead.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/application.h"
#include "app/composite_window.h"
#include "app/dialogs.h"
#include "app/input_file_window.h"
#include "app/main_window.h"
#include "app/section_check_window.h"
#include "app/section_page.h"

namespace {

class ReportingDialogs : public kestrova::Dialogs {
 public:
  void ErrorBox(QWidget*, const QString& text) override { Report("error box", text); }
  void InputErrorDialog(QWidget*) override { Report("input error dialog", QString()); }
  void AboutBox(QWidget*, const QString&) override {}
  void InformationBox(QWidget*, const QString& text) override { Report("information", text); }
  bool OpenDocument(const QUrl&) override { return false; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }

  int page = 0;

 private:
  void Report(const char* what, const QString& text) {
    std::fprintf(stderr, "page %d: %s %s\n", page, what, qPrintable(text));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kestrova-screenshots DIR\n");
    return 64;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  // The check window keeps its state in the settings: not the user's.
  QStandardPaths::setTestModeEnabled(true);
  kestrova::SetUpApplication(app);
  ReportingDialogs dialogs;
  kestrova::MainWindow window(dialogs);
  window.BuildAllPages();
  window.show();
  QApplication::processEvents();

  int failures = 0;
  for (kestrova::SectionPage* page : window.pages()) {
    dialogs.page = page->spec().number;
    window.page_control()->setCurrentWidget(page);
    page->Print();
    QApplication::processEvents();
    const QString file = dir.filePath(QStringLiteral("page%1.png").arg(page->spec().number));
    if (!window.grab().save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      ++failures;
    } else {
      std::printf("%s\n", qPrintable(file));
    }
  }
  window.ShowSectionCheck();
  for (kestrova::SectionPage* page : window.pages()) {
    window.page_control()->setCurrentWidget(page);
    QApplication::processEvents();
    const QString file = dir.filePath(QStringLiteral("check%1.png").arg(page->spec().number));
    if (!window.section_check_window()->grab().save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      ++failures;
    } else {
      std::printf("%s\n", qPrintable(file));
    }
  }

  // Input files read back: a page's listing, and a file written by hand.
  const QTemporaryDir inputs;
  const QByteArray listing = window.pages().front()->ListingText().toUtf8();
  const QByteArray by_hand =
      "** a column: a tube with bars, and a second set, written by hand\n"
      "*Part, name=Column\n"
      "*rebar, element=beam, material=Tube, name=t-1\n"
      "tube, 900, 100, 0\n"
      "*rebar, element=beam, mat=Tube, name=t-2\n"
      "tube, 900, 0, 100\n"
      "*rebar, element=beam, mat=Tube, name=t-3\n"
      "tube, 900, -100, 0\n"
      "*rebar, element=beam, mat=Tube, name=t-4\n"
      "tube, 900, 0, -100\n"
      "*rebar, element=beam, mat=B500, name=t-6\n"
      "tube, 314, 50, 50\n"
      "tube, 314, -50, -50\n"
      "*rebar, element=beam, mat=B500\n"
      "tube, 314, -50, 50\n"
      "*End Part\n";
  const std::pair<const char*, const QByteArray*> files[] = {{"pipe.inp", &listing},
                                                             {"column.inp", &by_hand}};
  for (int i = 0; i < 2; ++i) {
    const QString path = inputs.filePath(QString::fromLatin1(files[i].first));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(*files[i].second);
    file.close();
    window.OpenInputFileAt(path);
    QApplication::processEvents();
    const QString shot = dir.filePath(QStringLiteral("input%1.png").arg(i + 1));
    if (window.input_file_window() == nullptr || !window.input_file_window()->grab().save(shot)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(shot));
      ++failures;
    } else {
      std::printf("%s\n", qPrintable(shot));
    }
  }

  // A composite: the box page's section with the circle page's bars inside.
  window.ShowCompositeWindow();
  kestrova::CompositeWindow* composite = window.composite_window();
  for (kestrova::SectionPage* page : window.pages()) {
    if (page->spec().cli_name != "box" && page->spec().cli_name != "circle") continue;
    window.page_control()->setCurrentWidget(page);
    composite->AddActivePage();
  }
  composite->Print();
  QApplication::processEvents();
  const QString shot = dir.filePath(QStringLiteral("composite.png"));
  if (!composite->grab().save(shot)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(shot));
    ++failures;
  } else {
    std::printf("%s\n", qPrintable(shot));
  }
  return failures == 0 ? 0 : 1;
}
