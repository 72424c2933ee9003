// kestrova-screenshots DIR: presses Print on every page with its initial
// texts and writes the window as DIR/page1.png .. DIR/page7.png, then the
// section check window on each page as DIR/check1.png .. DIR/check7.png,
// then File > Open Input File… on the pipe page's listing and on a
// hand-written file as DIR/input1.png and DIR/input2.png, and the composite
// window with a box, a pipe across its walls and a circle of bars in its
// hollow as DIR/composite.png.
// Boxes that Print would show are written to standard error instead.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>
#include <vector>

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

  // The check window at scale: the pipe page's picture of a million fibers.
  {
    kestrova::SectionPage* pipe = window.pages().front();
    window.page_control()->setCurrentWidget(pipe);
    auto* count = pipe->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    const QString before = count->text();
    count->setText(QStringLiteral("1000000"));
    pipe->Print();
    QApplication::processEvents();
    const QString file = dir.filePath(QStringLiteral("check1-million.png"));
    if (!window.section_check_window()->grab().save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      ++failures;
    } else {
      std::printf("%s\n", qPrintable(file));
    }
    count->setText(before);
    pipe->Print();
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

  // A composite: a box, a pipe across its walls (their shared area hatched
  // between the pipe's fibers) and a circle of bars in its hollow.
  window.ShowCompositeWindow();
  kestrova::CompositeWindow* composite = window.composite_window();
  const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> parts[] = {
      {"box", {{"a", "300"}, {"b", "300"}, {"t", "20"}, {"n1", "4"}, {"n2", "4"}}},
      {"pipe", {{"D", "280"}, {"t", "20"}, {"n", "8"}}},
      {"circle", {{"D", "200"}, {"n", "8"}}}};
  for (const auto& [name, fields] : parts) {
    for (kestrova::SectionPage* page : window.pages()) {
      if (page->spec().cli_name != name) continue;
      window.page_control()->setCurrentWidget(page);
      for (const auto& [field, text] : fields) {
        const kestrova::FieldSpec* spec = kestrova::FindField(page->spec(), field);
        auto* edit = page->findChild<QLineEdit*>(
            QString::fromLatin1(spec->control.data(), spec->control.size()));
        if (edit != nullptr) edit->setText(QString::fromLatin1(text));
      }
      page->Print();
      composite->AddActivePage();
    }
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
