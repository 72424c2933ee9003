/*
 * Flattens the kept fibers of the printed parts into one array and describes each part by its run
 * in that array, then hands both to the section picture with a key in matching colours.
 */
#include "core/composite_picture.h"

#include <iterator>

namespace kestrova {

std::uint32_t PartColor(std::size_t index) {
  static constexpr std::uint32_t kColors[] = {0x1F4FD0, 0xD04A1F, 0x1F9A3A, 0x9A1FA8,
                                              0xB08A00, 0x00909A, 0x5A5A5A, 0xC8246E};
  return kColors[index % std::size(kColors)];
}

CompositePictureInput CompositePictureOf(const Composite& composite, const CompositePrint& print) {
  CompositePictureInput input;
  // An early end leaves fewer printed parts than the composite has, so the shorter list bounds the
  // loop.
  for (std::size_t i = 0; i < print.parts.size() && i < composite.parts.size(); ++i) {
    const PrintedPart& printed = print.parts[i];
    const std::uint32_t rgb = PartColor(i);
    PicturePart& part = input.parts.emplace_back();
    // Taken before the part's fibers are appended: parts of 80 and 8 fibers get first 0 and 80.
    part.first = input.fibers.size();
    part.count = printed.listed.size();
    part.base1 = printed.c1;
    part.base2 = printed.c2;
    part.rgb = rgb;
    if (!printed.listed.empty()) part.first_name = printed.listed.front().name;
    for (const ListedFiber& fiber : printed.listed) {
      input.fibers.push_back({fiber.area, fiber.coord1, fiber.coord2, rgb});
    }
    // Named without its file line: the key is read beside the parts' table.
    CompositePart named = composite.parts[i];
    named.line = 0;
    input.key.push_back({PartLabel(named, i), rgb});
  }
  return input;
}

SectionPicture DrawCompositePicture(const CompositePictureInput& input, int width, int height) {
  return DrawSectionPicture(input.fibers, {}, 0, 0, width, height, input.key, input.parts);
}

}  // namespace kestrova
