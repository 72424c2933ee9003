// Where the window keeps what it remembers (the check window, the last
// folder): the program's own file, ~/.config/Kestrova/Kestrova.conf on Linux,
// and in a test program the test's own, never the user's.

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Where test mode puts them. On Windows the tests keep them in a file too
// (tests/support/test_settings.cpp), not in the registry.
#ifdef Q_OS_WIN
const QString kExtension = QStringLiteral(".ini");
const QString kTestFolder = QStringLiteral("/AppData/Local/qttest/");
#else
const QString kExtension = QStringLiteral(".conf");
const QString kTestFolder = QStringLiteral("/.qttest/");
#endif

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpTestApplication(); }

  void settingsAreTheProgramsOwn() {
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Kestrova"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestrova"));
    QCOMPARE(QSettings().fileName(),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/Kestrova/Kestrova") + kExtension);
  }

  // Test mode is on before the program starts (tests/support/test_settings.cpp),
  // so even the first QSettings, which fixes the folder, is the test's.
  void testsKeepTheirSettingsApart() {
    QVERIFY(QStandardPaths::isTestModeEnabled());
    QVERIFY2(QSettings().fileName().startsWith(QDir::homePath() + kTestFolder),
             qPrintable(QSettings().fileName()));
  }
};

}  // namespace

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
