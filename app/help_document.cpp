#include "app/help_document.h"

#include <QCoreApplication>
#include <QDir>

#include "app/main_window.h"

// Set by the build from the install directories: the documentation directory
// relative to the executables' directory.
#ifndef KESTROVA_DOC_DIR_FROM_BIN
#define KESTROVA_DOC_DIR_FROM_BIN "../share/doc/kestrova"
#endif

namespace kestrova {

QString InstalledHelpDirectory() {
  const QString bin = QCoreApplication::applicationDirPath();
  if (bin.isEmpty()) return {};
  return QDir::cleanPath(QDir(bin).filePath(QStringLiteral(KESTROVA_DOC_DIR_FROM_BIN)));
}

QStringList HelpDocumentCandidates(const QString& installed_dir) {
  QStringList candidates{QDir::current().filePath(kHelpDocumentName)};
  if (!installed_dir.isEmpty()) candidates << QDir(installed_dir).filePath(kHelpDocumentName);
  return candidates;
}

}  // namespace kestrova
