#pragma once
// JSON text pieces, locale-free.
//
//   AppendJsonString(out, "a\"b")  -> "\"a\\\"b\""; control characters as \u00XX;
//                                     bytes that are not UTF-8 as \uFFFD
//   IsPlainJsonText("rebar-001")  -> true: printable ASCII without " or \, the
//                                     same text within the quotes; "a\"b", "钢" -> false
//   AppendJsonNumber(out, 0.1)     -> "0.1" (the shortest text that reads back to
//                                     the same double); NaN or infinity -> "null"

#include <string>
#include <string_view>

namespace kestrova {

bool IsPlainJsonText(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);

}  // namespace kestrova
