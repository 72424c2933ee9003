#include "app/dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include "core/page_input.h"

namespace kestrova {
namespace {

// The input error dialog has no cancel button, so Esc must not close it as
// if it had one; the close box still does.
class InputErrorBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

// Lines that keep their breaks: the message box wraps a line wider than half
// the screen, which would break the About box's address lines in the middle.
class UnwrappedBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box, wrapping long lines
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || !label->wordWrap()) return;
    label->setWordWrap(false);
    const QPoint centre = geometry().center();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    setFixedSize(layout()->totalMinimumSize());
    move(centre - rect().center());
  }
};

}  // namespace

void QtDialogs::ErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

void QtDialogs::InputErrorDialog(QWidget* parent) {
  InputErrorBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QString::fromUtf8(kInputErrorText), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
  box.setDefaultButton(yes);
  box.exec();
}

void QtDialogs::AboutBox(QWidget* parent, const QString& text) {
  // A label breaks lines at LF; a CR before it would show as a stray glyph.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  UnwrappedBox box(QMessageBox::NoIcon, kApplicationTitle, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

void QtDialogs::InformationBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, kApplicationTitle, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

bool QtDialogs::OpenDocument(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString QtDialogs::SaveFileName(QWidget* parent, const QString& caption,
                                const QString& suggested_name, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggested_name, filter);
}

QString Dialogs::OpenFileName(QWidget*, const QString&, const QString&, const QString&) {
  return {};
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filters) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filters);
}

}  // namespace kestrova
