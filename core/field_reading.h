#pragma once
// Reading the texts of a page's fields. A text that does not convert raises a
// PrintError whose message quotes the text exactly as typed.
//
// Reals ("." as the decimal separator here):
//   accepted: " 200", "200 ", "1e2", "1E+2", "100.", ".5", "." (0), "-." (0),
//             "1E" (1), "+3", "1e-400" (0), "1e4999" has its exponent cut at 4999
//   rejected: "", "1,5", "1.2.3", "--3", "0x10", "1 000", "\t1", "1e5000"
//     -> "'1,5' is not a valid floating point value"
//   converts, then fails to store: "1e400" -> "Floating point overflow"
//   beyond the extended range: "1e4933" -> conversion error
//
// Integers (32-bit):
//   accepted: "20", "+20", " 20", "$14", "x14", "X14", "0x14", "0X14" (all 20),
//             "-$1" (-1), "$FFFFFFFF" (-1), "$80000000" (-2147483648),
//             "2147483647", "-2147483648", "$000000014" (20)
//   rejected: "20 ", "20.0", "2e1", "2147483648", "$100000000", "", "+", "$"
//     -> "'20 ' is not a valid integer value"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrova {

// The decimal separator of real fields is a parameter (the user's locale's),
// never read from the process.
double ReadRealField(std::string_view text, std::string_view decimal_separator);

std::int32_t ReadIntegerField(std::string_view text);

// A name as written into the listing: the text cut to at most 255 bytes,
// never inside a UTF-8 character; nothing trimmed.
//   300 x "a" -> 255 x "a"; 254 x "a" + "é" (2 bytes) -> 254 x "a"
std::string ReadTextField(std::string_view text);

inline constexpr std::size_t kNameLimitBytes = 255;

std::string RealConversionMessage(std::string_view text);
std::string IntegerConversionMessage(std::string_view text);

}  // namespace kestrova
