/*
 * Streams a section picture's SVG through one buffer, where the constructor puts the header and
 * leading marks, OnFiber adds the fibers, and Finish, called once after the last fiber, adds the
 * rest.
 */
#include "core/picture_svg_stream.h"

#include <cmath>

namespace kestrova {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

PictureSvgStream::PictureSvgStream(const SectionPicture& picture,
                                   std::function<void(std::string_view)> write)
    : picture_(picture), write_(std::move(write)) {
  buffer_.reserve(kBlockSize + 256);
  buffer_ = SectionPictureSvgHeader(picture_);
  for (std::size_t i = 0; i < picture_.fibers_begin; ++i) {
    AppendPictureMarkSvg(buffer_, picture_.marks[i]);
  }
}

void PictureSvgStream::OnFiber(const Fiber&, const FiberTexts& texts) {
  const FiberPoint point = ParsedFiberPoint(texts);
  // A coordinate that is infinite or NaN has no place in the drawing, so that fiber is left out.
  if (!std::isfinite(point.x1) || !std::isfinite(point.x2)) return;
  AppendPictureMarkSvg(buffer_, FiberMark(picture_, point));
  if (buffer_.size() >= kBlockSize) Flush();
}

void PictureSvgStream::Finish() {
  for (std::size_t i = picture_.fibers_end; i < picture_.marks.size(); ++i) {
    AppendPictureMarkSvg(buffer_, picture_.marks[i]);
  }
  buffer_ += kPictureSvgFooter;
  Flush();
}

void PictureSvgStream::Flush() {
  // The view points into buffer_, so it holds only until the clear below.
  write_(buffer_);
  buffer_.clear();
}

}  // namespace kestrova
