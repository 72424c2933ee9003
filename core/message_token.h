#pragma once
// A text a message quotes, made safe to show: what the user wrote can hold
// terminal escape sequences or run for megabytes, and a message must neither
// drive the terminal nor bury itself.
//
// Each control byte (below 0x20, DEL) and each byte that is no part of a
// well-formed UTF-8 character is shown as \x and two lowercase hex digits; a
// C1 control character (U+0080 to U+009F) as its two bytes so. After 80
// characters (an escaped byte counts as one) the text is cut, on a character
// boundary, and "…" is added.
//   MessageToken("tube")                      -> "tube"
//   MessageToken("\x1b[31mtube")              -> "\\x1b[31mtube"
//   MessageToken("a\tb\x7f")                  -> "a\\x09b\\x7f"
//   MessageToken("钢材 C:\\dir")              -> "钢材 C:\\dir" (as it is)
//   MessageToken("\xc2\x9b" "1m")             -> "\\xc2\\x9b1m"
//   MessageToken("\xff\xe9t")                 -> "\\xff\\xe9t"
//   MessageToken(80 x "x")                    -> 80 x "x"
//   MessageToken(81 x "x")                    -> 80 x "x" + "…"
//   MessageToken(79 x "x" + "钢钢")           -> 79 x "x" + "钢…"

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::size_t kMessageTokenCharacters = 80;

std::string MessageToken(std::string_view text);

// A file's path as a message shows it: escaped as MessageToken escapes, but
// never cut, since the file's own name is at its end.
//   MessagePath("models/beam\x1b.inp") -> "models/beam\\x1b.inp"
std::string MessagePath(std::string_view path);

}  // namespace kestrova
