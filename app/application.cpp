#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/fonts.h"
#include "app/window_style.h"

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

QTranslator* InstallQtTranslations(const QLocale& locale) {
  if (locale.language() != QLocale::Chinese) return nullptr;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace kestrova
