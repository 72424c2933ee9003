#pragma once
// Input files as the window opens them for the reader (core/input_source.h):
// through QFile, so every path Qt takes works, Windows paths included. Only
// regular files are read: a directory or a device (/dev/zero) would never
// end or is no file.
//
//   QtInputOpener opener;
//   opener.Open("/models/beam.inp", why) -> the file
//   opener.Open("/models", why)          -> nullptr, why "Is a directory"

#include <memory>
#include <string>

#include "core/input_source.h"

namespace kestrova {

class QtInputOpener : public InputOpener {
 public:
  std::unique_ptr<InputFile> Open(const std::string& path, std::string& why) override;
};

}  // namespace kestrova
