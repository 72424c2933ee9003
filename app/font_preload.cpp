#include "app/font_preload.h"

#ifdef KESTROVA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace kestrova {
namespace {

// Should a thread fail to start, the work is done where Qt would do it.
template <typename Work>
std::thread StartThread(Work work) {
  try {
    return std::thread(work);
  } catch (const std::system_error&) {
    return std::thread();
  }
}

}  // namespace

// FcInit reads the configuration once per process; Qt's later calls find it
// read. Where Qt does not use fontconfig (Windows), there is nothing to read.
#ifdef KESTROVA_HAVE_FONTCONFIG
FontPreload::FontPreload() : thread_(StartThread([] { FcInit(); })) {}
#else
FontPreload::FontPreload() = default;
#endif

FontPreload::~FontPreload() { Wait(); }

void FontPreload::FillFontDatabase() {
  Wait();
  // The database is Qt's, shared by all threads and guarded by it; the main
  // thread's first font waits for it to be filled rather than filling it.
  thread_ = StartThread([] { (void)QFontDatabase::families(); });
}

void FontPreload::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kestrova
