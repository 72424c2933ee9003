#pragma once
// UTF-8 as Unicode's table of well-formed byte sequences has it.
//
//   Utf8CharacterLength("a", 0)            -> 1
//   Utf8CharacterLength("\xE9\x92\xA2", 0) -> 3 (钢)
//   Utf8CharacterLength("\xE9\x92", 0)     -> 0 (cut short)
//   Utf8CharacterLength("\xC0\xAF", 0)     -> 0 (overlong)
//   Utf8CharacterLength("\xED\xA0\x80", 0) -> 0 (a surrogate)

#include <cstddef>
#include <string_view>

namespace kestrova {

// The length of the well-formed character at text[at] (at < text.size()), or
// 0 when the bytes there start none.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

}  // namespace kestrova
