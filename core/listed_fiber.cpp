#include "core/listed_fiber.h"

#include <charconv>
#include <cstdint>

namespace kestrova {

double ListedValue(std::string_view text, double unread) {
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  const auto length = static_cast<std::size_t>(end - at);
  if (length >= 8 && length <= 16 && end[-7] == '.') {
    std::uint64_t digits = 0;
    bool plain = true;
    const auto take = [&](const char* from, const char* to) {
      for (const char* c = from; c != to; ++c) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*c) - '0');
        plain &= digit <= 9;
        digits = digits * 10 + digit;
      }
    };
    take(at, end - 7);
    take(end - 6, end);
    if (plain) {
      const double value = static_cast<double>(digits) / 1e6;
      return negative ? -value : value;
    }
  }
  // from_chars, not strtod: the process locale must not decide what "." means.
  double value = unread;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace kestrova
