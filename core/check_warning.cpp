/*
 * Formats the numbers inside warning messages. std::to_chars does not look at the locale, so a
 * message has a decimal point whatever separator the Print itself uses.
 */
#include "core/check_warning.h"

#include <charconv>
#include <cmath>

namespace kestrova {

std::string MessageNumber(double value) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
  return std::string(buffer, end);
}

std::string MessagePercent(double ratio) {
  char buffer[64];
  char* p = buffer;
  const double percent = ratio * 100;
  if (!(percent < 0) && !std::isnan(percent)) *p++ = '+';
  p = std::to_chars(p, buffer + sizeof buffer, percent, std::chars_format::fixed, 2).ptr;
  return std::string(buffer, p) + " %";
}

}  // namespace kestrova
