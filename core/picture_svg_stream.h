#pragma once
// The check window's picture as an SVG file that keeps every fiber: the
// picture's own marks around the fibers' (marks[fibers_begin, fibers_end)),
// and in their place each fiber a Print tells it, drawn as FiberMark draws
// it, handed on in blocks so that a file of any count takes little memory.
//
//   PictureSvgStream svg(picture, write);  options.observer = &svg;
//   RunPrint(...);  svg.Finish();
//     -> for a picture of every fiber, SectionPictureSvg(picture) byte for byte

#include <functional>
#include <string>
#include <string_view>

#include "core/listing.h"
#include "core/section_picture.h"

namespace kestrova {

class PictureSvgStream : public FiberObserver {
 public:
  PictureSvgStream(const SectionPicture& picture, std::function<void(std::string_view)> write);

  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;
  // Writes the marks after the fibers' and the end.
  void Finish();

 private:
  void Flush();

  const SectionPicture& picture_;
  std::function<void(std::string_view)> write_;
  std::string buffer_;
};

}  // namespace kestrova
