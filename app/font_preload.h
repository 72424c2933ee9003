#pragma once
// Reads fontconfig's configuration and font caches on a helper thread while
// the QApplication connects to the display, which leaves the processor
// mostly waiting. Qt's first font would otherwise read them on the main
// thread: about 3 ms of the window's start-up on an X server.
//
//   kestrova::FontConfigurationPreload fonts;  // before the QApplication
//   QApplication app(argc, argv);
//   fonts.Wait();                               // before the first widget

#include <thread>

namespace kestrova {

class FontConfigurationPreload {
 public:
  FontConfigurationPreload();
  ~FontConfigurationPreload();
  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

  // Returns once the configuration is read. Safe to call more than once.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace kestrova
