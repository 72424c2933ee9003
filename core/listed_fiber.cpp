#include "core/listed_fiber.h"

#include <charconv>

namespace kestrova {

double ListedValue(std::string_view text) {
  // from_chars, not strtod: the process locale must not decide what "." means.
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace kestrova
