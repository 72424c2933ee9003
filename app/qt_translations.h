#pragma once
// Qt's own texts (the file dialogs, the overwrite question, the standard
// buttons) in Chinese under a Chinese locale, from Qt's translations
// (Debian's qt6-translations-l10n): "qtbase_" + the locale, e.g.
// qtbase_zh_CN.qm, from Qt's translations folder. The window's own texts are
// Chinese and English already; under any other locale Qt's stay English.
//
//   LoadQtTranslations(app, QLocale("zh_CN"))  -> true: "Cancel" reads "取消"
//   LoadQtTranslations(app, QLocale("de_DE"))  -> false, nothing loaded
//   LoadQtTranslations(app, QLocale("zh_CN"), "/no/such/folder") -> false

#include <QLibraryInfo>
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace kestrova {

bool LoadQtTranslations(QCoreApplication& app, const QLocale& locale,
                        const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace kestrova
