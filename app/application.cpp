#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/fonts.h"
#include "app/window_style.h"

#ifdef KESTROVA_QT_TRANSLATIONS_DIR
// Q_INIT_RESOURCE has to be used outside any namespace; the resources of a
// static library are linked only when named.
static void RegisterTranslationResources() { Q_INIT_RESOURCE(translations); }
#endif

namespace kestrova {

void SetUpApplication(QApplication& app) {
  // The title is set as each caption; a display name would be added to every
  // caption on X11 ("Error — 凯斯特罗瓦 Kestrova").
  QApplication::setApplicationName(QStringLiteral("Kestrova"));
  // The settings file's folder (~/.config/Kestrova/Kestrova.conf on Linux);
  // without it Qt files them under "Unknown Organization". The captions do
  // not name the organization.
  QApplication::setOrganizationName(QStringLiteral("Kestrova"));
  // One look on every desktop: the layout is in fixed pixels.
  app.setStyle(new WindowStyle);
  QApplication::setFont(WindowFont());
  InstallQtTranslations(QLocale::system());
}

namespace {

// Where Qt's own translations lie: Qt's folder on Linux (Debian's
// qt6-translations-l10n); in the program itself on Windows, whose Qt has none.
QString QtTranslationsDir() {
#ifdef KESTROVA_QT_TRANSLATIONS_DIR
  return QStringLiteral(KESTROVA_QT_TRANSLATIONS_DIR);
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

QTranslator* InstallQtTranslations(const QLocale& locale) {
  if (locale.language() != QLocale::Chinese) return nullptr;
#ifdef KESTROVA_QT_TRANSLATIONS_DIR
  RegisterTranslationResources();
#endif
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QtTranslationsDir()) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace kestrova
