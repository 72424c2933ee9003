// The main window's File > Open Input File… and its recent files: an input
// file's beam rebar read back and shown in the input file window.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "app/dialogs.h"
#include "app/file_saving.h"
#include "app/input_file_window.h"
#include "app/main_window.h"
#include "core/recent_files.h"

namespace kestrova {
namespace {

// Both ways in, the open dialog and a recent entry, end in OpenInputFileAt, which reuses one
// InputFileWindow for every file. The recent list is kept in QSettings, not in a member, and the
// submenu is rebuilt from it after each successful opening. AddInputFileActions must run before
// that, as it makes the submenu ShowRecentInputFiles fills.
const QString kRecentKey = QStringLiteral("files/recentInputFiles");
const QString kInputFilter = QStringLiteral("ABAQUS input (*.inp *.INP);;All files (*)");

// A key not yet written gives an empty list, which leaves the submenu disabled.
std::vector<std::string> RecentFiles() {
  std::vector<std::string> recent;
  for (const QString& path : QSettings().value(kRecentKey).toStringList()) {
    recent.push_back(path.toStdString());
  }
  return recent;
}

}  // namespace

void MainWindow::AddInputFileActions(QMenu* file) {
  auto* open = new QAction(QStringLiteral("打开输入文件 Open Input File…"), this);
  open->setObjectName(QStringLiteral("OpenInputFile1"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  open->setShortcutContext(Qt::WindowShortcut);
  connect(open, &QAction::triggered, this, &MainWindow::OpenInputFile);
  file->addAction(open);
  addAction(open);  // its shortcut works with the menu closed

  recent_inputs_ = file->addMenu(QStringLiteral("最近的输入文件 Recent Input Files"));
  recent_inputs_->setObjectName(QStringLiteral("RecentInputFiles"));
  ShowRecentInputFiles();
  file->addSeparator();
}

void MainWindow::ShowRecentInputFiles() {
  // The menu owns the actions added below, so clear() deletes the old ones and rebuilding does not
  // pile them up.
  recent_inputs_->clear();
  const std::vector<std::string> recent = RecentFiles();
  recent_inputs_->setEnabled(!recent.empty());
  for (std::size_t i = 0; i < recent.size(); ++i) {
    const QString path = QString::fromStdString(recent[i]);
    // "&1 beam.inp": a digit to choose it by, and the file's name; the path
    // is its tip.
    QAction* action = recent_inputs_->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    // Counts from 1 like the digit in the text: i = 0 gives RecentInputFile1.
    action->setObjectName(QStringLiteral("RecentInputFile%1").arg(i + 1));
    action->setToolTip(path);
    action->setData(path);
    // Captures the path by value, since the loop's string is gone when the action is chosen.
    connect(action, &QAction::triggered, this, [this, path] { OpenInputFileAt(path); });
  }
}

void MainWindow::OpenInputFile() {
  const QString path = dialogs_.OpenFileName(this, QStringLiteral("打开输入文件 Open Input File"),
                                             LastFolder(), kInputFilter);
  // An empty path means the dialog was cancelled; folder and recent list stay as they were.
  if (path.isEmpty()) return;
  // Done before the file is read, so the folder is remembered even if opening fails.
  RememberFolderOf(path);
  OpenInputFileAt(path);
}

void MainWindow::OpenInputFileAt(const QString& path) {
  if (input_window_ == nullptr) input_window_ = new InputFileWindow(dialogs_, this);
  // Made absolute so that a stored entry still works when the current directory changes.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // Open has already shown the error box; a file that fails is not added to the list, and the
  // window is not raised.
  if (!input_window_->Open(absolute)) return;
  std::vector<std::string> recent = WithRecentFile(RecentFiles(), absolute.toStdString());
  QStringList kept;
  for (const std::string& file : recent) kept << QString::fromStdString(file);
  QSettings().setValue(kRecentKey, kept);
  ShowRecentInputFiles();
  input_window_->show();
  input_window_->raise();
  input_window_->activateWindow();
}

}  // namespace kestrova
