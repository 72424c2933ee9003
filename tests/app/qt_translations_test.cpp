// Qt's own texts follow a Chinese locale: the standard buttons and the file
// dialog's overwrite question come from Qt's translations, and other locales
// keep Qt's English.

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "app/application.h"

namespace {

const char kOverwrite[] = "%1 already exists.\nDo you want to replace it?";

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void qtTextsFollowAChineseLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("mainland Chinese") << "zh_CN" << true << QString::fromUtf8("取消");
    QTest::newRow("Chinese as written in Taiwan") << "zh_TW" << true << QString::fromUtf8("取消");
    // A third language would sit beside the window's Chinese and English.
    QTest::newRow("German keeps Qt's English") << "de_DE" << false << "Cancel";
    QTest::newRow("English") << "en_US" << false << "Cancel";
  }
  void qtTextsFollowAChineseLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, cancel);
    QTranslator* translator = kestrova::InstallQtTranslations(QLocale(locale));
    QCOMPARE(translator != nullptr, translated);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString text = buttons.button(QDialogButtonBox::Cancel)->text().remove('&');
    const QString overwrite = QCoreApplication::translate("QFileDialog", kOverwrite);
    if (translator != nullptr) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    QVERIFY2(text.startsWith(cancel), qPrintable(text));
    QCOMPARE(overwrite != QLatin1String(kOverwrite), translated);
  }
};

}  // namespace

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
