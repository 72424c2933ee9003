// Linked into every Qt Test program. Qt's test mode puts the settings (and
// every standard location) under ~/.qttest, apart from the user's own, so a
// check window the user left open never comes up in a test and a test never
// writes the user's last folder. It is switched on before main(): the first
// QSettings fixes the folder for the whole program, and QApplication itself
// may make one. On Windows the settings would go to the registry, which test
// mode does not move: there they go to a file in the test's folder instead.

#include <QSettings>
#include <QStandardPaths>

namespace {

[[maybe_unused]] const bool kTestSettings = [] {
  QStandardPaths::setTestModeEnabled(true);
#ifdef Q_OS_WIN
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
#endif
  return true;
}();

}  // namespace
