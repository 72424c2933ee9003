#pragma once
// What the program sets up before its window: its name (which names the
// settings file, ~/.config/Kestrova/Kestrova.conf on Linux), the style and
// the faces every control uses (the icon comes with the window's later pages).
// Shared by the program, its tests, the screenshots and the benchmarks, so
// they all see the same window.

class QApplication;
class QLocale;
class QTranslator;

namespace kestrova {

void SetUpApplication(QApplication& app);

// Qt's own texts (file dialogs, the overwrite question, standard buttons) in
// Chinese under a Chinese locale, from Qt's translations (Debian's
// qt6-translations-l10n); other locales keep Qt's English beside the
// window's own Chinese and English. The translator installed (the
// application owns it), or nullptr.
//   InstallQtTranslations(QLocale("zh_CN")) -> a translator: a Cancel button reads "取消"
//   InstallQtTranslations(QLocale("de_DE")) -> nullptr: it reads "Cancel"
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace kestrova
