#pragma once
// A file the command line writes while the Print runs (--json, --csv): each
// piece is written as it comes, and a failed write is remembered for the exit
// status.

#include <cstdio>
#include <string_view>

namespace kestrova {

struct StreamedFile {
  std::FILE* file = nullptr;
  bool failed = false;
  void Write(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) failed = true;
  }
  // Closes the file; false when any write or the close failed.
  bool Close() { return std::fclose(file) == 0 && !failed; }
};

}  // namespace kestrova
