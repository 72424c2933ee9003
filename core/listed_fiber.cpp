#include "core/listed_fiber.h"

#include <charconv>

#include "core/plain_decimal.h"

namespace kestrova {

double ListedValue(std::string_view text, double unread) {
  double value = unread;
  if (ReadPlainDecimal(text, value)) return value;
  // from_chars, not strtod: the process locale must not decide what "." means.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace kestrova
