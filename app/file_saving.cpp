/*
 * Writes a file's bytes to disk and runs the save command around that. The byte-array and
 * whole-file functions are thin adapters over the streaming ones, so one loop does the writing.
 * SaveStreamThroughDialog asks for a path, remembers its folder, then saves. SaveFileAtomically
 * returns a failure reason, empty on success, while the dialog functions return the path, empty
 * when nothing was saved.
 */
#include "app/file_saving.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "app/dialogs.h"

namespace kestrova {
namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

}  // namespace

QString SaveFileAtomically(const QString& path, const QByteArray& bytes) {
  return SaveFileAtomically(path, [&bytes](const ByteOutput& out) {
    out(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  });
}

QString SaveFileAtomically(const QString& path,
                           const std::function<void(const ByteOutput&)>& write) {
  QSaveFile file(path);
  // Never write the target in place, even where a temporary file cannot be
  // made beside it: then the save fails and the old file stays.
  file.setDirectWriteFallback(false);
  // Unbuffered, and every write's count checked: a full disk first takes
  // part of a write, and a buffered flush counts that part as success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // Doubles as the failure flag: once it is set, the loop below is skipped for later pieces, so
  // `write` can run on to its end.
  QString reason;
  write([&](std::string_view bytes) {
    qint64 done = 0;
    const auto size = static_cast<qint64>(bytes.size());
    // A write may take only part of what it is offered: if 4096 of 10000 bytes go, the next turn
    // offers the remaining 5904.
    while (reason.isEmpty() && done < size) {
      const qint64 wrote = file.write(bytes.data() + done, size - done);
      // Zero counts as a failure too, or the loop would never end.
      if (wrote <= 0) {
        reason = file.errorString();
        break;
      }
      done += wrote;
    }
  });
  if (!reason.isEmpty()) {
    file.cancelWriting();
    // The result is not needed: a cancelled commit returns false, and the reason was kept at the
    // failing write.
    file.commit();  // removes the temporary file
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString LastFolder() {
  // The remembered folder may have been removed since, so it is checked each time.
  const QString folder = QSettings().value(kLastFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolderOf(const QString& path) {
  QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
}

QString SaveFailedText(const QString& path, const QString& reason) {
  // Both arguments go in with one call, so a path that itself contains "%2" is left as it is.
  return QStringLiteral("无法保存文件 The file could not be saved:\n%1\n%2").arg(path, reason);
}

QString NothingToSaveText(const QString& what) {
  return QStringLiteral("请先输出 Press Print first: the %1 is empty, so there is nothing to save.")
      .arg(what);
}

QString PartialNotSavedText(const QString& why) {
  return why +
         QStringLiteral(": what it wrote is partial, so it is not saved. Press Print again first.");
}

QString SaveThroughDialog(Dialogs& dialogs, QWidget* parent, const QString& caption,
                          const QString& default_name, const QString& filters,
                          const std::function<QByteArray(const QString&)>& make) {
  // `make` runs only once a path is chosen and the temporary file is open.
  return SaveStreamThroughDialog(
      dialogs, parent, caption, default_name, filters,
      [&make](const QString& path, const ByteOutput& out) {
        const QByteArray bytes = make(path);
        out(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      });
}

QString SaveStreamThroughDialog(
    Dialogs& dialogs, QWidget* parent, const QString& caption, const QString& default_name,
    const QString& filters,
    const std::function<void(const QString& path, const ByteOutput& out)>& write) {
  const QString path =
      dialogs.SaveFileName(parent, caption, QDir(LastFolder()).filePath(default_name), filters);
  if (path.isEmpty()) return {};
  // Remembered before the save, so a failed save still changes the folder offered next.
  RememberFolderOf(path);
  const QString reason = SaveFileAtomically(path, [&](const ByteOutput& out) { write(path, out); });
  if (!reason.isEmpty()) {
    dialogs.ErrorBox(parent, SaveFailedText(path, reason));
    return {};
  }
  return path;
}

}  // namespace kestrova
