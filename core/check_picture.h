#pragma once
// What the section check gives its picture: the exact shape its numbers
// come from (SectionCheck::shape), drawn beneath the fibers, or the one line
// that says why it is not drawn.
//
//   pipe, the initial texts          -> the disc D = 200 less its bore, no line
//   box a=30 (2t = 40 > a)           -> nothing, "exact shape not drawn: walls-overlap"
//   pipe t=-1                        -> nothing, "exact shape not drawn: no-shape"
//   a Print that did not complete    -> nothing, "exact shape not drawn: the Print did not
//   complete"

#include <string>

#include "core/section_check.h"
#include "core/section_picture.h"

namespace kestrova {

// "" when the check has its shape.
std::string ShapeNotDrawnText(const SectionCheck& check);

PictureShapes CheckPictureShapes(const SectionCheck& check);

}  // namespace kestrova
