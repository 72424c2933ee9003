#pragma once
// The command line's opener for input files and their *INCLUDEs: files are
// opened by their UTF-8 names through cli/file_open.h, so Windows paths work,
// and only regular files are read: a directory, /dev/zero or a pipe is
// refused, since a reading may be done twice (JSON needs a second) and must
// end.
//
//   FileInputOpener opener;
//   opener.Open("model.inp", why)  -> the file
//   opener.Open("none.inp", why)   -> nullptr, why "No such file or directory"
//   opener.Open("somedir", why)    -> nullptr, why "Is a directory"
//   opener.Open("/dev/zero", why)  -> nullptr, why "not a regular file"

#include <memory>
#include <string>

#include "core/input_source.h"

namespace kestrova {

class FileInputOpener : public InputOpener {
 public:
  std::unique_ptr<InputFile> Open(const std::string& path, std::string& why) override;
};

}  // namespace kestrova
