#include "app/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kestrova {

// FcInit reads the configuration once per process; Qt's later calls find it
// read. Should the thread fail to start, Qt reads it as it always would.
FontConfigurationPreload::FontConfigurationPreload() {
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

FontConfigurationPreload::~FontConfigurationPreload() { Wait(); }

void FontConfigurationPreload::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kestrova
