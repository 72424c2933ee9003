#pragma once
// What every window test needs: a recorder in place of the modal boxes, a
// watchdog that fails the test if a modal widget appears anyway (and closes
// it, so the test never hangs), and a fresh window.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/listing_box.h"
#include "app/main_window.h"
#include "app/section_page.h"

namespace kestrova::testing {

// One call on the dialog seam: "error", "input error", "about", "information",
// "open", "save file", "open file".
struct DialogCall {
  QString kind;
  QString text;
};

class RecordingDialogs : public Dialogs {
 public:
  void ErrorBox(QWidget*, const QString& text) override { calls.push_back({"error", text}); }
  void InputErrorDialog(QWidget*) override { calls.push_back({"input error", {}}); }
  void AboutBox(QWidget*, const QString& text) override { calls.push_back({"about", text}); }
  void InformationBox(QWidget*, const QString& text) override {
    calls.push_back({"information", text});
  }
  bool OpenDocument(const QUrl& url) override {
    calls.push_back({"open", url.toLocalFile()});
    return open_succeeds;
  }
  QString OpenFileName(QWidget*, const QString&, const QString& folder, const QString&) override {
    calls.push_back({"open file", folder});
    if (open_answers.empty()) return {};
    const QString answer = open_answers.front();
    open_answers.erase(open_answers.begin());
    return answer;
  }

  QString SaveFileName(QWidget*, const QString& caption, const QString& suggested,
                       const QString&) override {
    calls.push_back({"save file", caption});
    offered_paths.push_back(suggested);
    if (save_answers.empty()) return save_file_name;
    const QString answer = save_answers.front();
    save_answers.erase(save_answers.begin());
    return answer;
  }

  QStringList kinds() const {
    QStringList out;
    for (const DialogCall& call : calls) out << call.kind;
    return out;
  }

  std::vector<DialogCall> calls;
  bool open_succeeds = true;
  QString save_file_name;  // what SaveFileName answers; empty: cancelled
  // Answered first, one per call, before save_file_name.
  std::vector<QString> save_answers, open_answers;
  std::vector<QString> offered_paths;  // the names SaveFileName offered
};

// Polls for modal widgets other than a Print's progress dialog (which does not
// block). Whatever it finds it records and closes.
class ModalWatchdog {
 public:
  ModalWatchdog() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (paused) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || qobject_cast<QProgressDialog*>(modal) != nullptr) return;
      found << QStringLiteral("%1 \"%2\"")
                   .arg(modal->metaObject()->className(), modal->windowTitle());
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
    });
    timer_.start();
  }

  QStringList found;
  // For a test that opens a real box on purpose and closes it itself.
  bool paused = false;

 private:
  QTimer timer_;
};

// A fresh window per test: Open() in init(), Close() in cleanup(), which
// returns the modal widgets the watchdog had to close (none, in a passing test).
struct TestWindow {
  void Open() {
    dialogs = std::make_unique<RecordingDialogs>();
    window = std::make_unique<MainWindow>(*dialogs);
    window->BuildAllPages();
    watchdog = std::make_unique<ModalWatchdog>();
  }

  QStringList Close() {
    const QStringList found = watchdog->found;
    watchdog.reset();
    window.reset();
    return found;
  }

  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<ModalWatchdog> watchdog;
};

// The test application's set-up, once per program.
inline void SetUpTestApplication() {
  SetUpApplication(*qApp);
  // Exit closes the window; the test program goes on.
  QApplication::setQuitOnLastWindowClosed(false);
}

inline SectionPage* PageOf(MainWindow& window, int number) {
  return window.pages().at(static_cast<std::size_t>(number - 1));
}

template <typename T>
T* Find(QWidget& root, const QString& name) {
  return root.findChild<T*>(name);
}

// tests/data, as the build names it (__FILE__ may be relative to the build
// folder, e.g. under a compiler cache, and the tests run elsewhere), made
// absolute as the window shows paths: under wine "/work/..." is "Z:/work/...".
inline QString TestDataFile(const QString& name) {
  return QFileInfo(QDir(QString::fromUtf8(KESTROVA_TEST_DATA_DIR)).filePath(name))
      .absoluteFilePath();
}

inline QByteArray ReadFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Prints `n` fibers on the pipe page and presses Cancel as soon as the
// progress dialog shows, modal to the window. Returns the fibers the text box
// then lists (two lines each after the two header lines), or -1 when no such
// dialog showed.
inline int PrintAndCancel(MainWindow& window, int n) {
  window.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(n));
  SectionPage* pipe = PageOf(window, 1);
  pipe->set_progress_delay(std::chrono::milliseconds(0));
  bool cancelled = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QProgressDialog* progress : window.findChildren<QProgressDialog*>()) {
      auto* cancel = progress->findChild<QPushButton*>();
      if (!progress->isVisible() || progress->windowModality() == Qt::NonModal ||
          cancel == nullptr || cancelled) {
        continue;
      }
      QTest::mouseClick(cancel, Qt::LeftButton);
      cancelled = true;
    }
  });
  poll.start();
  pipe->Print();
  if (!cancelled) return -1;
  return (int(pipe->text_box()->PlainText().split('\n').size()) - 3) / 2;
}

}  // namespace kestrova::testing
