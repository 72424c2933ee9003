#pragma once
// The composite file: one part per line, written as the command line calls a
// page, UTF-8, LF or CR LF line ends.
//
//   # tube with a ring of bars
//   pipe D=200 t=10 n=20 material=iSteel01
//   circle D=150 A=314.2 n=8 element="bars, outer" material=iSteel02
//
// Blank lines and lines whose first non-blank character is "#" are skipped.
// Words are separated by spaces or tabs: the page's command-line name, then
// NAME=TEXT per field; a field not given keeps its initial text, a field given
// twice takes the last text. TEXT runs to the next blank, or is written in
// double quotes, inside which \" \\ \n \r \t stand for themselves:
//   accepted: n=20, element="_Picked Set", element="", material=Steel#2,
//             D="200", element=a=b (TEXT is everything after the first "=")
//   refused:  "tube D=1" (unknown page 'tube'), "pipe x=1" (page 'pipe' has no
//             field 'x'), "pipe D" ('D' is not NAME=TEXT), "pipe element="a"
//             (a quote that is not closed), "pipe D="1"2" (text after a quote)
// Every refusal is a CompositeFileError naming the line:
//   "line 3: unknown page 'tube'"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/composite.h"

namespace kestrova {

class CompositeFileError : public std::runtime_error {
 public:
  explicit CompositeFileError(const std::string& message) : std::runtime_error(message) {}
};

// The parts in file order, each with its line number. `pages` is the table
// of pages the names are looked up in.
Composite ReadCompositeFile(std::string_view text, std::span<const PageSpec> pages);

// The file that reads back to the same parts: every field given, in the
// page's reading order, LF ends. The start number is not written (the
// composite's own comes from the command line). Quoted where a text is empty
// or holds a blank, a quote, a backslash or a control character.
//   pipe D=200 t=10 n=20 c1=0 c2=0 element=_PickedSet2 material=iSteel01
std::string CompositeFileText(const Composite& composite);

// One text as the file writes it: "200" -> 200, "a b" -> "\"a b\"", "" -> "\"\"".
std::string CompositeFileWord(std::string_view text);

}  // namespace kestrova
