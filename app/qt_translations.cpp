/*
 * Finds and installs Qt's own Chinese texts for the application.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace kestrova {

bool LoadQtTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder) {
  if (locale.language() != QLocale::Chinese) return false;
  // The application owns the translator, which must outlive this call to stay in use.
  auto* translator = new QTranslator(&app);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kestrova
