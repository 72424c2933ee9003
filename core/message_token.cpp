/*
 * Walks the text one UTF-8 character at a time, copying printable ones and spelling out the rest
 * as hex escapes. Tokens and paths share the walk and differ only in the character limit.
 */
#include "core/message_token.h"

#include "core/utf8.h"

namespace kestrova {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

std::string Escaped(std::string_view text, std::size_t characters) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t shown = 0; at < text.size(); ++shown) {
    // Reached only while text remains, so exactly 80 characters get no ellipsis.
    if (shown == characters) return out + "…";
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8CharacterLength(text, at);
    const bool c1_control =
        lead == 0xC2 && length == 2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    // A length of 0 marks a malformed byte; stepping over just that byte lets decoding resume at
    // the next one.
    if (length == 0 || lead < 0x20 || lead == 0x7F) {
      AppendEscaped(out, lead);
      ++at;
    } else if (c1_control) {
      AppendEscaped(out, lead);
      AppendEscaped(out, static_cast<unsigned char>(text[at + 1]));
      at += 2;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace

std::string MessageToken(std::string_view text) { return Escaped(text, kMessageTokenCharacters); }

std::string MessagePath(std::string_view path) { return Escaped(path, std::string_view::npos); }

}  // namespace kestrova
