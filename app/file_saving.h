#pragma once
// Files the window writes: always whole or not at all. The bytes go to a
// temporary file beside the target, which is renamed over it only once
// everything is written and flushed (QSaveFile), so a failed write (a full
// disk, a folder that is a file) leaves any old file as it was.
//
//   SaveFileAtomically("/tmp/a.inp", bytes)          -> ""  (saved)
//   SaveFileAtomically("/etc/passwd/a.inp", bytes)   -> "Not a directory" or the like
//
// The folder of the last file saved or opened is remembered across runs
// (QSettings "files/lastFolder") and offered first the next time.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace kestrova {

class Dialogs;

// "" when written; otherwise the reason, as the system gives it.
QString SaveFileAtomically(const QString& path, const QByteArray& bytes);

// Takes a file's bytes a piece at a time, for a file too large to hold whole;
// after a failed write it drops the rest.
using ByteOutput = std::function<void(std::string_view bytes)>;
// The same, the bytes as `write` hands them to its output.
QString SaveFileAtomically(const QString& path,
                           const std::function<void(const ByteOutput&)>& write);

QString LastFolder();
void RememberFolderOf(const QString& path);

// The whole save command: the save dialog (which asks before overwriting),
// then the bytes `make` gives for the chosen path, written
// atomically; a failure goes to the error box with the path and the reason.
// Returns the path written, or "" when cancelled or failed.
//   SaveThroughDialog(dialogs, w, "保存输出 Save Listing As", "pipe.inp",
//                     "ABAQUS input (*.inp)", make)
QString SaveThroughDialog(Dialogs& dialogs, QWidget* parent, const QString& caption,
                          const QString& default_name, const QString& filters,
                          const std::function<QByteArray(const QString& path)>& make);
// The same, the file written a piece at a time as `write` hands it on.
QString SaveStreamThroughDialog(
    Dialogs& dialogs, QWidget* parent, const QString& caption, const QString& default_name,
    const QString& filters,
    const std::function<void(const QString& path, const ByteOutput& out)>& write);

// Why a save command writes nothing, in an information box before the save
// dialog, as Export Fibers says it (so the file is never empty or partial):
//   NothingToSaveText("listing")
//     -> "请先输出 Press Print first: the listing is empty, so there is nothing to save."
//   PartialNotSavedText("输出已取消 Print cancelled after 2048 fibers")
//     -> "输出已取消 Print cancelled after 2048 fibers: what it wrote is partial,
//         so it is not saved. Press Print again first."  (one line)
QString NothingToSaveText(const QString& what);
QString PartialNotSavedText(const QString& why);

// The error box text of a failed save:
//   "无法保存文件 The file could not be saved:\n/x/a.inp\nNo space left on device"
QString SaveFailedText(const QString& path, const QString& reason);

}  // namespace kestrova
