#pragma once
// Start-up work on fonts, moved to a helper thread where the main thread
// would wait or where it can run beside the window's construction:
//   - fontconfig's configuration and caches, read while the QApplication
//     connects to the display (which leaves the processor mostly waiting);
//     Qt's first font would otherwise read them on the main thread;
//   - Qt's font database, filled once the QApplication exists, while the
//     main thread makes the style and the first widgets.
//
//   kestrova::FontPreload fonts;   // before the QApplication
//   QApplication app(argc, argv);
//   fonts.FillFontDatabase();      // once it exists
//   ... build and show the window ...
//   fonts.Wait();                  // before the event loop

#include <thread>

namespace kestrova {

class FontPreload {
 public:
  FontPreload();
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;

  // Waits for fontconfig, then fills Qt's font database on the helper thread.
  // Needs the QApplication.
  void FillFontDatabase();
  // Returns once the helper thread is done. Safe to call more than once.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace kestrova
