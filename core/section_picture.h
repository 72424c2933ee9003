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
// The exact shapes, when given (PictureShapes), go beneath everything: each
// shape's rectangles and rounds as the overlap test takes them
// (core/shape_primitives.h), outlined in its colour over a light fill of
// it, and where two shapes given as sharing area meet, that area hatched.
// The picture's extent takes them in with the fibers. A shape not drawn has
// its one line of why above the scale bar:
//   "exact shape not drawn: walls-overlap"
//
// A composite's picture gives its parts (PicturePart): the axes then run
// through (base1, base2), the composite's origin, unmarked, and each part's
// base point and fiber 1 are drawn as a page's are, in the part's colour.
//
// Pixels: origin top left, y downwards; one length unit is `scale` pixels
// both ways.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/listing.h"
#include "core/shape_pieces.h"

namespace kestrova {

inline constexpr std::uint32_t kPictureFiberColor = 0x0000FF;
inline constexpr std::uint32_t kPictureMarkColor = 0xC00000;
inline constexpr std::uint32_t kPictureAxisColor = 0x404040;
inline constexpr std::uint32_t kPictureShapeColor = 0x5A7896;
// The fill's opacity under an outline of the shape's colour; the hatching's colour.
inline constexpr double kPictureShapeFill = 0.16;
inline constexpr std::uint32_t kPictureHatchColor = 0x303030;
// The outline's width in pixels: half of it lies outside the shape, so a bar
// whose fiber dot is its own true circle still shows its edge.
inline constexpr double kPictureShapeStroke = 2;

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

// A fiber's texts parsed back, as the picture draws it.
FiberPoint ParsedFiberPoint(const FiberTexts& texts);

// Keeps every fiber's parsed texts and the first fiber's name, for the view.
class FiberPointRecorder : public FiberObserver {
 public:
  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;
  // Room for the fibers announced, so that a million is not copied as it grows.
  void OnExpect(std::int64_t count) override;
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

// The exact shapes to draw beneath the fibers: a page's one, or a
// composite's, one per part; `shared` names pairs of them that share area
// (core/shape_overlap.h), hatched where both lie; `note` says in one line
// why a shape is not drawn ("" when nothing is missing).
struct PictureShape {
  std::vector<ShapePiece> pieces;  // empty: not drawn
  std::uint32_t rgb = kPictureShapeColor;
};
struct PictureShapes {
  std::vector<PictureShape> shapes;
  std::vector<std::pair<std::size_t, std::size_t>> shared;
  std::string note;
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

// An exact shape in pixels: its rectangles' corners going round (x0, y0,
// ..., x3, y3) and its rounds (centre x, y, outer and inner radius; inner 0
// for a disc).
struct PictureOutline {
  std::vector<std::array<double, 8>> rects;
  std::vector<std::array<double, 4>> rounds;
  std::uint32_t rgb = kPictureShapeColor;
};

// Fibers too many to mark one at a time, drawn as one image in their colour
// (core/fiber_raster.h): each pixel's coverage, row by row, 0 (none) to 255.
// Its size is the picture's times the device's pixel ratio.
struct PictureRaster {
  int width = 0, height = 0;
  std::uint32_t rgb = kPictureFiberColor;
  std::vector<std::uint8_t> coverage;  // empty: no raster
};

struct SectionPicture {
  int width = 0, height = 0;
  double scale = 1;           // pixels per length unit
  double dot_factor = 1;      // dot radius / true radius (1: true size)
  double mid1 = 0, mid2 = 0;  // the point at the picture's centre, in length units
  // Beneath the marks: the outlines, then the hatching of the area pairs of
  // them share (core/picture_hatch.h), segments {x1, y1, x2, y2}.
  std::vector<PictureOutline> outlines;
  std::vector<std::array<double, 4>> hatching;
  std::vector<PictureMark> marks;
  // marks[fibers_begin, fibers_end) are the fibers' own; the raster, when
  // there is one, is painted just before them.
  std::size_t fibers_begin = 0, fibers_end = 0;
  PictureRaster raster;
};

// `more_dots`, when given, draws the fibers that `fibers` leaves out into
// picture.raster once the frame is set, before the base point's label is
// placed (core/fiber_raster.h); `fibers` then holds those at the extremes,
// so that the frame is that of them all.
SectionPicture DrawSectionPicture(const std::vector<FiberPoint>& fibers,
                                  const std::string& first_name, double base1, double base2,
                                  int width, int height,
                                  const std::vector<PictureKeyEntry>& key = {},
                                  const std::vector<PicturePart>& parts = {},
                                  const PictureShapes& shapes = {},
                                  const std::function<void(SectionPicture&)>& more_dots = {});

// A fiber's mark in the picture's frame: its dot, or a cross where its area
// is 0 or negative. Its coordinates are finite.
PictureMark FiberMark(const SectionPicture& picture, const FiberPoint& fiber);

// The picture as an SVG image of its size on a white ground (its raster left out).
std::string SectionPictureSvg(const SectionPicture& picture);
// The same in pieces, for a file written a fiber at a time
// (core/picture_svg_stream.h): the header holds the white ground and the
// outlines and hatching beneath the marks,
// AppendPictureMarkSvg one mark; kPictureSvgFooter ends it.
std::string SectionPictureSvgHeader(const SectionPicture& picture);
void AppendPictureMarkSvg(std::string& svg, const PictureMark& mark);
inline constexpr const char* kPictureSvgFooter = "</svg>\n";

// The round length the scale bar shows: the largest 1, 2 or 5 x 10^k not over `at_most`.
//   RoundLength(37) -> 20, RoundLength(0.6) -> 0.5, RoundLength(100) -> 100
double RoundLength(double at_most);

}  // namespace kestrova
