#pragma once
// A composite's picture: its parts' fibers as one section picture
// (core/section_picture.h), each part in its own colour with its base point
// and fiber 1, the axes through the origin, and a key naming the parts:
//   "part 1 (box)" in PartColor(0), "part 2 (circle)" in PartColor(1)
// Needs the fibers kept (CompositePrintOptions::keep_fibers); a Print without
// them gives the axes, the parts' base points and the key.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/composite.h"
#include "core/section_picture.h"

namespace kestrova {

// The colour of part i (0xRRGGBB), cycling through eight.
std::uint32_t PartColor(std::size_t index);

// What DrawSectionPicture takes for the parts that ran.
struct CompositePictureInput {
  std::vector<FiberPoint> fibers;
  std::vector<PicturePart> parts;
  std::vector<PictureKeyEntry> key;
};

CompositePictureInput CompositePictureOf(const Composite& composite, const CompositePrint& print);

SectionPicture DrawCompositePicture(const CompositePictureInput& input, int width, int height);

}  // namespace kestrova
