/*
 * Places a picture inside its control and converts length attributes to whole pixels. FitPicture
 * fills one side of the control first and starts again from the other side if the result sticks
 * out; NaturalPixels reads a number, then its unit, and gives nothing for what it cannot convert.
 */
#include "core/picture_fit.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrova {
namespace {

// floor(a * b / c) for non-negative a, b and positive c, without overflow for
// any int inputs.
int ScaledQuotient(int a, int b, int c) {
  // Widening a first makes the product 64-bit, which holds the product of any two ints.
  return static_cast<int>(static_cast<std::int64_t>(a) * b / c);
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

PictureRect FitPicture(PictureSize natural, PictureSize control) {
  const int w = natural.width, h = natural.height;
  const int cw = control.width, ch = control.height;
  if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0) return {};

  int width = 0, height = 0;
  if (w > h) {
    width = cw;
    height = ScaledQuotient(cw, h, w);
    if (height > ch) {
      height = ch;
      // A 200 x 100 picture in a 300 x 100 control first gets height 150, so it ends as 200 x 100.
      width = ScaledQuotient(ch, w, h);
    }
  } else {
    height = ch;
    width = ScaledQuotient(ch, w, h);
    if (width > cw) {
      width = cw;
      // 396 x 401 in 220 x 250 first gets width 246, so it ends as 220 x 222.
      height = ScaledQuotient(cw, h, w);
    }
  }
  return {(cw - width) / 2, (ch - height) / 2, width, height};
}

std::optional<int> NaturalPixels(std::string_view length) {
  const std::string_view text = Trimmed(length);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", hence the isfinite test.
  if (error != std::errc() || !std::isfinite(value) || value < 0) return std::nullopt;

  const std::string_view unit = Trimmed(std::string_view(end, text.data() + text.size() - end));
  double pixels_per_unit = 0;
  if (unit.empty() || unit == "px") {
    pixels_per_unit = 1;
  } else if (unit == "pt") {
    pixels_per_unit = 96.0 / 72.0;
  } else if (unit == "pc") {
    pixels_per_unit = 16;
  } else if (unit == "in") {
    pixels_per_unit = 96;
  } else if (unit == "cm") {
    pixels_per_unit = 96.0 / 2.54;
  } else if (unit == "mm") {
    pixels_per_unit = 96.0 / 25.4;
  } else {
    return std::nullopt;
  }

  const double pixels = std::round(value * pixels_per_unit);
  // Tested before the cast, because converting a double beyond the int range is undefined.
  if (pixels > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(pixels);
}

}  // namespace kestrova
