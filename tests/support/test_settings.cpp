// Linked into every Qt Test program. Qt's test mode puts the settings (and
// every standard location) under ~/.qttest, apart from the user's own, so a
// check window the user left open never comes up in a test and a test never
// writes the user's last folder. It is switched on before main(): the first
// QSettings fixes the folder for the whole program, and QApplication itself
// may make one.

#include <QStandardPaths>

namespace {

[[maybe_unused]] const bool kTestSettings = [] {
  QStandardPaths::setTestModeEnabled(true);
  return true;
}();

}  // namespace
