/*
 * Gathers figure text in a buffer and passes it to stdio in blocks. After a successful Open, the
 * first write error is kept with its errno while later steps go on, and Finish reports it.
 */
#include "cli/figure_file.h"

#include <cerrno>

#include "cli/file_open.h"

namespace kestrova {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

FigureFile::~FigureFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool FigureFile::Open(const std::string& path, Format format, int width, int height) {
  file_ = OpenForWriting(path);
  if (file_ == nullptr) return false;
  buffer_.reserve(kBlockSize + 256);
  if (format == Format::kSvg) {
    svg_.emplace(width, height);
    buffer_ = svg_->Header();
  }
  return true;
}

void FigureFile::Step(const FigureStep& step) {
  if (svg_) {
    svg_->Append(buffer_, step);
  } else {
    AppendFigureOpsLine(buffer_, step);
  }
  if (buffer_.size() >= kBlockSize) Flush();
}

void FigureFile::Flush() {
  // After a failure the text is dropped unwritten but the buffer is still emptied, so it cannot
  // grow without bound.
  if (!failed_ && !buffer_.empty() &&
      std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    failed_ = true;
    write_errno_ = errno;
  }
  buffer_.clear();
}

bool FigureFile::Finish() {
  if (file_ == nullptr) return false;
  if (svg_) buffer_ += FigureSvgWriter::kFooter;
  Flush();
  const int closed = std::fclose(file_);
  file_ = nullptr;
  if (!failed_ && closed != 0) {
    failed_ = true;
    write_errno_ = errno;
  }
  // fclose may have changed errno since the first failure.
  if (failed_) errno = write_errno_;
  return !failed_;
}

}  // namespace kestrova
