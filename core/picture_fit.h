#pragma once
// How a picture control fits its picture: scaled, up or down, to the largest
// size that fits the control with the aspect ratio kept, then centred.
//
// Sizes are whole screen pixels. The rule works on the picture's natural size
// w x h (its physical size at 96 pixels per inch, rounded) and the control's
// size W x H:
//   w > h:     width W, height W / (w / h) truncated; if that exceeds H, then
//              height H, width (w / h) x H truncated.
//   otherwise: height H, width (w / h) x H truncated; if that exceeds W, then
//              width W, height W / (w / h) truncated.
// The picture is drawn at half the spare width and half the spare height from
// the control's top-left corner, each rounded down.
//   FitPicture({396, 401})      -> left 0, top 14, 220 x 222
//   FitPicture({319, 386})      -> left 7, top 0, 206 x 250
//   FitPicture({100, 100})      -> left 0, top 15, 220 x 220
//   FitPicture({11, 10})        -> left 0, top 25, 220 x 200 (exact quotient,
//                                  no floating-point shortfall to 199)
//   FitPicture({0, 401})        -> nothing shown: left 0, top 0, 0 x 0
//
// The quotients are taken exactly, in integers: a whole-number result such as
// 220 / (11 / 10) = 200 stays 200.

#include <optional>
#include <string_view>

namespace kestrova {

struct PictureSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

struct PictureRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Every page's picture control.
inline constexpr PictureSize kPictureControlSize{220, 250};

// The rectangle the picture is drawn into, relative to the control. A picture
// or control with no area (a side of 0 or less) shows nothing.
PictureRect FitPicture(PictureSize natural, PictureSize control = kPictureControlSize);

// A picture file's width or height attribute as whole screen pixels at 96
// pixels per inch, rounded half away from zero. Units: px (or none), pt, pc,
// in, cm, mm. Relative units, negative lengths, lengths beyond the int range
// and malformed texts give nothing.
//   "297pt" -> 396, "300.75pt" -> 401, "524.25pt" -> 699, "1in" -> 96,
//   "25.4mm" -> 96, "10" -> 10, " 12px" -> 12, "50%" -> nothing,
//   "2em" -> nothing, "-3pt" -> nothing, "pt" -> nothing
std::optional<int> NaturalPixels(std::string_view length);

}  // namespace kestrova
