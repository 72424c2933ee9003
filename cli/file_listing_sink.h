#pragma once
// Streams the listing to a FILE (standard output); a failed write is
// remembered for the exit status. Nothing is written before the first line,
// so clearing has nothing to undo.

#include <cstdio>
#include <string_view>

#include "core/listing.h"

namespace kestrova {

class FileListingSink : public ListingSink {
 public:
  explicit FileListingSink(std::FILE* out) : out_(out) {}
  void Clear() override {}
  void Write(std::string_view lines) override {
    if (std::fwrite(lines.data(), 1, lines.size(), out_) != lines.size()) failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  std::FILE* out_;
  bool failed_ = false;
};

}  // namespace kestrova
