#include "core/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/utf8.h"

namespace kestrova {
namespace {

// The bytes that are not printable ASCII as they stand in a JSON string.
constexpr std::array<bool, 256> kEscaped = [] {
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 256; ++c) escaped[c] = c < 0x20 || c >= 0x7F || c == '"' || c == '\\';
  return escaped;
}();

}  // namespace

bool IsPlainJsonText(std::string_view text) {
  // One look a byte, without a branch: names are checked on every fiber.
  bool escaped = false;
  for (const char c : text) escaped |= kEscaped[static_cast<unsigned char>(c)];
  return !escaped;
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // Most texts are plain printable ASCII: that part goes out at once.
  std::size_t plain = 0;
  while (plain < text.size() && !kEscaped[static_cast<unsigned char>(text[plain])]) ++plain;
  out.append(text.data(), plain);
  for (std::size_t i = plain; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t length = Utf8CharacterLength(text, i); length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\\ufffd";
      ++i;
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The shortest form of a double needs at most 24 characters.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

}  // namespace kestrova
