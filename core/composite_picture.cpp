#include "core/composite_picture.h"

#include <iterator>
#include <string>

#include "core/shape_overlap.h"

namespace kestrova {

std::uint32_t PartColor(std::size_t index) {
  static constexpr std::uint32_t kColors[] = {0x1F4FD0, 0xD04A1F, 0x1F9A3A, 0x9A1FA8,
                                              0xB08A00, 0x00909A, 0x5A5A5A, 0xC8246E};
  return kColors[index % std::size(kColors)];
}

CompositePictureInput CompositePictureOf(const Composite& composite, const CompositePrint& print) {
  CompositePictureInput input;
  std::size_t not_drawn = 0;
  for (std::size_t i = 0; i < print.parts.size() && i < composite.parts.size(); ++i) {
    const PrintedPart& printed = print.parts[i];
    const std::uint32_t rgb = PartColor(i);
    PicturePart& part = input.parts.emplace_back();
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
    const std::string key_text = PartLabel(named, i);
    input.key.push_back({key_text, rgb});
    input.shapes.shapes.push_back({printed.shape, rgb});
    if (!printed.shape_not_drawn.empty()) {
      ++not_drawn;
      if (input.shapes.note.empty()) input.shapes.note = key_text + ": " + printed.shape_not_drawn;
    }
  }
  if (not_drawn > 1) {
    input.shapes.note += ", " + std::to_string(not_drawn - 1) +
                         (not_drawn == 2 ? " more part" : " more parts") + " not drawn";
  }
  const std::vector<PictureShape>& shapes = input.shapes.shapes;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t j = i + 1; j < shapes.size(); ++j) {
      if (!shapes[i].pieces.empty() && !shapes[j].pieces.empty() &&
          ShapesOverlap(shapes[i].pieces, shapes[j].pieces)) {
        input.shapes.shared.emplace_back(i, j);
      }
    }
  }
  return input;
}

SectionPicture DrawCompositePicture(const CompositePictureInput& input, int width, int height) {
  return DrawSectionPicture(input.fibers, {}, 0, 0, width, height, input.key, input.parts,
                            input.shapes);
}

}  // namespace kestrova
