#pragma once
// Everything the window shows modally, and the desktop shell it hands the help
// document to, behind one small interface: the window calls these, the
// program installs QtDialogs, and tests install a recorder so that no test
// ever waits on a modal box.

#include <QString>
#include <QUrl>

class QWidget;

namespace kestrova {

// The application's title: the window caption, and the caption of every box
// that has none of its own.
inline const QString kApplicationTitle = QStringLiteral("凯斯特罗瓦 Kestrova");

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A failed command: caption = the title, stop icon, OK.
  //   ErrorBox(w, "'x' is not a valid floating point value.")
  virtual void ErrorBox(QWidget* parent, const QString& text) = 0;
  // A page's dimension check failed: caption "Error", stop icon,
  // "请输入正确数据 Please input the right data", one "&Yes" button.
  virtual void InputErrorDialog(QWidget* parent) = 0;
  // About: caption = the title, no icon, one OK button that Enter and Esc press.
  // `text` keeps its CR LF line breaks.
  virtual void AboutBox(QWidget* parent, const QString& text) = 0;
  // A plain notice: caption = the title, information icon, OK.
  virtual void InformationBox(QWidget* parent, const QString& text) = 0;
  // Asks the desktop to open a document with its associated application;
  // false when it could not.
  virtual bool OpenDocument(const QUrl& url) = 0;
  // Asks where to save a file: the chosen path, or empty when cancelled.
  //   SaveFileName(w, "Export SVG", "section.svg", "SVG (*.svg)")
  virtual QString SaveFileName(QWidget* parent, const QString& caption,
                               const QString& suggested_name, const QString& filter) = 0;
  // The platform's open dialog: the chosen path, or empty when cancelled
  // (what a seam without files answers).
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filters);
};

// The real boxes (QMessageBox) and the real desktop (QDesktopServices).
class QtDialogs : public Dialogs {
 public:
  void ErrorBox(QWidget* parent, const QString& text) override;
  void InputErrorDialog(QWidget* parent) override;
  void AboutBox(QWidget* parent, const QString& text) override;
  void InformationBox(QWidget* parent, const QString& text) override;
  bool OpenDocument(const QUrl& url) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested_name,
                       const QString& filter) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filters) override;
};

}  // namespace kestrova
