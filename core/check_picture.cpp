/*
 * Words the reason why a check's exact shape is not drawn, and hands the shape on for drawing only
 * when that reason is empty, so a result carries either a note or a shape.
 */
#include "core/check_picture.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrova {

std::string ShapeNotDrawnText(const SectionCheck& check) {
  if (check.end != PrintEnd::kCompleted) return "exact shape not drawn: the Print did not complete";
  if (!check.shape.empty()) return {};
  // The page's warnings that leave it without a shape.
  static constexpr std::array<std::string_view, 5> kWhy = {"no-shape", "walls-overlap",
                                                           "flanges-cross", "no-bore", "no-fibers"};
  // The first match in the order of check.warnings is named, whatever its place in kWhy.
  for (const CheckWarning& warning : check.warnings) {
    if (std::find(kWhy.begin(), kWhy.end(), warning.code) != kWhy.end()) {
      return "exact shape not drawn: " + warning.code;
    }
  }
  return "exact shape not drawn";
}

PictureShapes CheckPictureShapes(const SectionCheck& check) {
  PictureShapes shapes;
  shapes.note = ShapeNotDrawnText(check);
  if (shapes.note.empty()) shapes.shapes.push_back({check.shape, kPictureShapeColor});
  return shapes;
}

}  // namespace kestrova
