/*
 * Checks a UTF-8 path before opening it read-only and hands the caller the open file, or null with
 * the reason in why.
 */
#include "app/qt_input_opener.h"

#include <QFile>
#include <QFileInfo>

namespace kestrova {
namespace {

class QtInputFile : public InputFile {
 public:
  explicit QtInputFile(const QString& path) : file_(path) {}
  bool Open() { return file_.open(QIODevice::ReadOnly); }
  // Returns the bytes read, 0 at the end and -1 on an error.
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    return static_cast<std::ptrdiff_t>(file_.read(buffer, static_cast<qint64>(size)));
  }
  std::string error() const override { return file_.errorString().toStdString(); }

 private:
  QFile file_;
};

}  // namespace

std::unique_ptr<InputFile> QtInputOpener::Open(const std::string& path, std::string& why) {
  const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  const QFileInfo info(name);
  // Tested first: isDir() and isFile() are both false for a missing path, which would then read as
  // "not a regular file".
  if (!info.exists()) {
    why = "No such file or directory";
    return nullptr;
  }
  if (info.isDir()) {
    why = "Is a directory";
    return nullptr;
  }
  if (!info.isFile()) {
    why = "not a regular file";
    return nullptr;
  }
  auto file = std::make_unique<QtInputFile>(name);
  if (!file->Open()) {
    why = file->error();
    return nullptr;
  }
  return file;
}

}  // namespace kestrova
