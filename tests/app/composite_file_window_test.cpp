// The composite window's Open and Save: the file holds reals with "." and
// the start number whatever the window's separator; the window shows the
// separator in force and brings the start number back.

#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/composite_window.h"
#include "app/section_picture_view.h"
#include "core/composite_picture.h"
#include "window_fixture.h"

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Drives the composite window's Open, Save, Print and Clear against real files in a temporary
// folder. A test queues paths in the scripted dialogs' open_answers or save_answers, runs the
// command, then compares the parts' texts, the bytes on disk, the dialogs raised or the marks in
// the figure. Composite comes first in each test body that needs a window, as it sets the
// separator before the window is shown. The folder and the window are made anew by init, and
// cleanup closes the window and fails the test if Close reports something.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class CompositeFileWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Test mode sends the writable QStandardPaths locations to test folders, away from the user's
    // own files, so it is set before the application is set up.
    QStandardPaths::setTestModeEnabled(true);
    SetUpTestApplication();
  }
  void init() {
    // Emptied before ui_.Open, so the new window finds no value stored by an earlier test.
    QSettings().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    ui_.Open();
  }
  void cleanup() { QCOMPARE(ui_.Close(), QStringList()); }

  void openShowsTheSeparatorInForceAndTheStart_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("areas");  // each part's A as the window holds it
    QTest::addColumn<QString>("start");
    QTest::newRow("comma") << "," << QByteArray("start=101\ncircle A=314.2 n=8\n")
                           << QStringList{"314,2"} << "101";
    QTest::newRow("point") << "." << QByteArray("start=101\ncircle A=314.2 n=8\n")
                           << QStringList{"314.2"} << "101";
    // "1e-1" has no point to turn into a comma, so its text stays the same under ",".
    QTest::newRow("no start line: 1")
        << "," << QByteArray("circle A=1e-1\n") << QStringList{"1e-1"} << "1";
    // A byte order mark, a comment line and CR LF ends come together here: start=7 must still be
    // read and no CR may stick to the last value of a line.
    QTest::newRow("Windows editor")
        << "," << QByteArray("\xEF\xBB\xBF# bars\r\nstart=7\r\ncircle A=3.5\r\ncircle A=4.5\r\n")
        << QStringList{"3,5", "4,5"} << "7";
    QTest::newRow("CR alone") << "." << QByteArray("circle A=3\rcircle A=4\r")
                              << QStringList{"3", "4"} << "1";
  }

  void openShowsTheSeparatorInForceAndTheStart() {
    QFETCH(QString, separator);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, areas);
    QFETCH(QString, start);
    CompositeWindow* composite = Composite(separator);
    // 55 stands in the field first, so a file without a start line has to reset it to 1; an Open
    // that left the field alone would show 55.
    Find<QLineEdit>(*composite, "CompositeStartEdit")->setText("55");
    Write(dir_->filePath("parts.txt"), file);
    ui_.dialogs->open_answers = {dir_->filePath("parts.txt")};
    composite->OpenComposite();
    QCOMPARE(ui_.dialogs->kinds(), QStringList{"open file"});
    QStringList got;
    for (const CompositePart& part : composite->composite().parts) {
      got << QString::fromStdString(part.texts.at("A"));
    }
    QCOMPARE(got, areas);
    QCOMPARE(Find<QLineEdit>(*composite, "CompositeStartEdit")->text(), start);
  }

  // Saved under ",", the file holds "." and the start; the command line in
  // the C locale prints from it what the window printed.
  void saveWritesPointsAndTheStart() {
    CompositeWindow* composite = Composite(",");
    Write(dir_->filePath("in.txt"), "circle A=314.2 c1=-0.5 n=3\n");
    ui_.dialogs->open_answers = {dir_->filePath("in.txt")};
    composite->OpenComposite();
    // The parts hold text in the window's separator, not the file's: -0.5 was read and "-0,5" is
    // kept.
    QCOMPARE(composite->composite().parts.at(0).texts.at("c1"), std::string("-0,5"));
    Find<QLineEdit>(*composite, "CompositeStartEdit")->setText("101");
    ui_.dialogs->save_answers = {dir_->filePath("out.txt")};
    composite->SaveComposite();
    // Save writes out fields the input left out, such as D=200 and c2=0, and in its own order: n
    // comes before c1 here, though the input had c1 first.
    QCOMPARE(ReadAll(dir_->filePath("out.txt")),
             QByteArray("start=101\n"
                        "circle D=200 A=314.2 n=3 c1=-0.5 c2=0 element=_PickedSet2 "
                        "material=iSteel01\n"));

    composite->Print();
    QCOMPARE(ui_.dialogs->kinds(), (QStringList{"open file", "save file"}));
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the tool runs in the C locale whatever
    // the test machine uses.
    env.insert("LC_ALL", "C");
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(KESTROVA_CLI_PATH), {"composite", dir_->filePath("out.txt")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.readAllStandardError(), QByteArray());
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardOutput(), QByteArray::fromStdString(composite->listing()));
    QVERIFY(composite->listing().find("name=rebar-101\r\n") != std::string::npos);
  }

  void openRefusesACommaInARealAndKeepsTheParts() {
    CompositeWindow* composite = Composite(",");
    Write(dir_->filePath("good.txt"), "point\n");
    Write(dir_->filePath("bad.txt"), "point\n\ncircle A=314,2\n");
    ui_.dialogs->open_answers = {dir_->filePath("good.txt"), dir_->filePath("bad.txt")};
    composite->OpenComposite();
    composite->OpenComposite();
    QCOMPARE(ui_.dialogs->calls.back().kind, QStringLiteral("error"));
    QCOMPARE(ui_.dialogs->calls.back().text,
             dir_->filePath("bad.txt") +
                 ": line 3: field 'A' holds ',': composite files write reals with '.'");
    QCOMPARE(composite->composite().parts.size(), std::size_t{1});
  }

  // The figure is the core's composite picture at the view's size, painted
  // as the check window paints its own (no SVG between).
  void printShowsTheCompositesSectionPicture() {
    CompositeWindow* composite = Composite(".");
    Write(dir_->filePath("parts.txt"), "box\ncircle D=100 n=6 A=50\n");
    ui_.dialogs->open_answers = {dir_->filePath("parts.txt")};
    composite->OpenComposite();
    // Opening a file fills the parts but not the figure; the fibers come with Print.
    QVERIFY(!composite->figure().has_fibers());
    composite->Print();
    const SectionPictureView& view = composite->figure();
    QVERIFY(view.has_fibers());
    // The expected picture is rebuilt from the same parts and the same last print at the view's
    // present size, so the marks can be compared one by one, coordinates included.
    const SectionPicture expected =
        DrawCompositePicture(CompositePictureOf(composite->composite(), composite->last_print()),
                             view.width(), view.height());
    const SectionPicture& shown = view.picture();
    QCOMPARE(shown.marks.size(), expected.marks.size());
    QStringList key;
    for (std::size_t i = 0; i < shown.marks.size(); ++i) {
      QCOMPARE(shown.marks[i].rgb, expected.marks[i].rgb);
      QCOMPARE(shown.marks[i].x1, expected.marks[i].x1);
      if (shown.marks[i].text.starts_with("part "))
        key << QString::fromStdString(shown.marks[i].text);
    }
    QCOMPARE(key, (QStringList{"part 1 (box)", "part 2 (circle)"}));
    // view refers to the window's own figure, so it shows the effect of Clear without being
    // fetched again.
    composite->Clear();
    QVERIFY(!view.has_fibers());
  }

 private:
  CompositeWindow* Composite(const QString& separator) {
    // The separator is captured by value because the source can be called long after this function
    // has returned.
    ui_.window->SetDecimalSeparatorSource([separator] { return separator; });
    ui_.window->ShowCompositeWindow();
    return ui_.window->composite_window();
  }

  TestWindow ui_;
  std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(CompositeFileWindowTest)
#include "composite_file_window_test.moc"
