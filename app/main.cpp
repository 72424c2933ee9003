// Kestrova: one window with seven pages that write ABAQUS beam-fiber input.

#include <QApplication>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/font_preload.h"
#include "app/main_window.h"
#include "app/qt_translations.h"

int main(int argc, char** argv) {
  kestrova::FontPreload fonts;
  QApplication app(argc, argv);
  fonts.FillFontDatabase();
  kestrova::SetUpApplication(app);
  kestrova::LoadQtTranslations(app, QLocale::system());
  kestrova::QtDialogs dialogs;
  kestrova::MainWindow window(dialogs);
  window.CentreOnScreen();
  window.show();
  fonts.Wait();
  return app.exec();
}
