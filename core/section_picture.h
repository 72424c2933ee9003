#pragma once
// The section check's view: the fibers as written, drawn to one true scale,
// recorded as marks in pixels so that any front end can replay them (the
// check window, an SVG file).
//
//   - each fiber a filled dot whose area is its area at the picture's scale;
//     when the largest dot's radius would be under 1.5 pixels, all dots grow
//     by one factor, so their areas stay proportional;
//   - a fiber whose area is 0 or negative a small cross;
//   - axes 1 (to the right) and 2 (upwards) through the base point, labelled;
//   - the base point a ring with a cross, labelled where the label covers no
//     mark (core/label_place.h);
//   - fiber 1 a red ring, labelled with its name, and an arrow towards the
//     second fiber: the direction of numbering;
//   - a scale bar of a round length (1, 2 or 5 times a power of ten);
//   - the key, when one is given: a line per entry at the top left, a dot and
//     the text in the entry's colour.
//
// A composite's picture gives its parts (PicturePart): the axes then run
// through (base1, base2), the composite's origin, unmarked, and each part's
// base point and fiber 1 are drawn as a page's are, in the part's colour.
//
// Pixels: origin top left, y downwards; one length unit is `scale` pixels
// both ways.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/listing.h"

namespace kestrova {

inline constexpr std::uint32_t kPictureFiberColor = 0x0000FF;
inline constexpr std::uint32_t kPictureMarkColor = 0xC00000;
inline constexpr std::uint32_t kPictureAxisColor = 0x404040;

// A fiber as the solver reads it: its texts parsed back, and the colour it
// is drawn in (one per material where a picture tells materials apart).
struct FiberPoint {
  double area = 0, x1 = 0, x2 = 0;
  std::uint32_t rgb = kPictureFiberColor;
};

// A line of the picture's key: a material's name in its fibers' colour.
struct PictureKeyEntry {
  std::string text;
  std::uint32_t rgb = kPictureFiberColor;
};

// Keeps every fiber's parsed texts and the first fiber's name, for the view.
class FiberPointRecorder : public FiberObserver {
 public:
  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;
  const std::vector<FiberPoint>& points() const { return points_; }
  std::vector<FiberPoint> TakePoints() { return std::move(points_); }
  const std::string& first_name() const { return first_name_; }

 private:
  std::vector<FiberPoint> points_;
  std::string first_name_;
};

// A part of a composite's picture: fibers[first, first + count) are its own.
//   {0, 40, 0, 0, PartColor(0)}: the box, fibers 1 to 40, base point (0, 0)
struct PicturePart {
  std::size_t first = 0, count = 0;
  double base1 = 0, base2 = 0;
  std::uint32_t rgb = kPictureFiberColor;
  std::string first_name;  // its fiber 1's name
};

enum class PictureMarkKind {
  kDot,    // filled circle at (x1, y1), radius r
  kCross,  // two strokes through (x1, y1), half-length r
  kRing,   // circle outline at (x1, y1), radius r
  kLine,   // (x1, y1) to (x2, y2)
  kArrow,  // a line with a head at (x2, y2)
  kText,   // text with its baseline's left end at (x1, y1)
};

struct PictureMark {
  PictureMarkKind kind = PictureMarkKind::kLine;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  std::uint32_t rgb = 0;
  std::string text;
};

struct SectionPicture {
  int width = 0, height = 0;
  double scale = 1;       // pixels per length unit
  double dot_factor = 1;  // dot radius / true radius (1: true size)
  std::vector<PictureMark> marks;
};

SectionPicture DrawSectionPicture(const std::vector<FiberPoint>& fibers,
                                  const std::string& first_name, double base1, double base2,
                                  int width, int height,
                                  const std::vector<PictureKeyEntry>& key = {},
                                  const std::vector<PicturePart>& parts = {});

// The picture as an SVG image of its size on a white ground.
std::string SectionPictureSvg(const SectionPicture& picture);

// The round length the scale bar shows: the largest 1, 2 or 5 x 10^k not over `at_most`.
//   RoundLength(37) -> 20, RoundLength(0.6) -> 0.5, RoundLength(100) -> 100
double RoundLength(double at_most);

}  // namespace kestrova
