// Qt's own texts under a Chinese locale, given here rather than read from the
// user's: its dialogs' buttons and the file dialog's captions in Chinese;
// under any other locale, or without the translations, English.

#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }

  void chineseLocalesLoadQtsOwnTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("cancel");
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTest::newRow("zh_CN: Chinese") << "zh_CN" << qt << true << QStringLiteral("取消");
    QTest::newRow("zh_TW: its own script") << "zh_TW" << qt << true << QStringLiteral("取消");
    QTest::newRow("de_DE: English, the window's other language")
        << "de_DE" << qt << false << QStringLiteral("Cancel");
    QTest::newRow("en_US") << "en_US" << qt << false << QStringLiteral("Cancel");
    QTest::newRow("zh_CN without the translations")
        << "zh_CN" << QStringLiteral("/no/such/folder") << false << QStringLiteral("Cancel");
  }
  void chineseLocalesLoadQtsOwnTexts() {
    QFETCH(QString, locale);
    QFETCH(QString, folder);
    QFETCH(bool, loaded);
    QFETCH(QString, cancel);
    QCOMPARE(kestrova::LoadQtTranslations(*qApp, QLocale(locale), folder), loaded);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    const QString look_in = QCoreApplication::translate("QFileDialog", "Look in:");
    QCOMPARE(look_in != QStringLiteral("Look in:"), loaded);
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
