/*
 * Reads a short plain decimal as one integer divided by a power of ten, and returns false for
 * whatever it cannot read exactly that way.
 */
#include "core/plain_decimal.h"

#include <cstdint>
#include <iterator>

namespace kestrova {

bool ReadPlainDecimal(std::string_view text, double& value) {
  static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
  // Nineteen digits at most, so that the integer cannot wrap.
  constexpr std::size_t kLongest = 19;
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  if (text.size() <= sign || text.size() - sign > kLongest) return false;
  std::uint64_t digits_value = 0;
  std::size_t point = std::string_view::npos, i = sign;
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit < 10) {
      digits_value = digits_value * 10 + digit;
    } else if (text[i] == '.' && point == std::string_view::npos) {
      // The point adds no digit, so "298.451302" gathers 298451302; a second point falls through
      // to the refusal.
      point = i;
    } else {
      return false;
    }
  }
  // For "298.451302", 10 - 3 - 1 = 6, so 298451302 is divided by 1e6.
  const std::size_t after_point = point == std::string_view::npos ? 0 : i - point - 1;
  const bool digits = i - sign > (point == std::string_view::npos ? 0 : 1);
  if (!digits || digits_value >= kExact || after_point >= std::size(kTens)) return false;
  const double read = static_cast<double>(digits_value) / kTens[after_point];
  // Negating the double, not the integer, keeps the sign of "-0.0".
  value = sign ? -read : read;
  return true;
}

}  // namespace kestrova
