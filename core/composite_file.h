#pragma once
// The composite file: one part per line, written as the command line calls a
// page, UTF-8. It reads the same on every machine: reals always with "." as
// the decimal point, whatever the separator in force where it is written or
// read.
//
//   # tube with a ring of bars
//   start=101
//   pipe D=200 t=10 n=20 material=iSteel01
//   circle D=150 A=314.2 n=8 element="bars, outer" material=iSteel02
//
// Lines end with LF, CR LF or CR alone (each counts one line); a UTF-8
// byte-order mark at the start is skipped. Blank lines and lines whose first
// non-blank character is "#" are skipped. Words are separated by spaces or
// tabs: the page's command-line name, then NAME=TEXT per field; a field not
// given keeps its initial text, a field given twice takes the last text.
// "start=N" on a line of its own is the composite's start number (at most
// one such line; without one the start is "1"). TEXT runs to the next blank,
// or is written in double quotes, inside which a backslash escapes: \" \\ \n
// \r \t (a Windows path is written "C:\\dir"):
//   accepted: n=20, element="_Picked Set", element="", material=Steel#2,
//             D="200", element=a=b (TEXT is everything after the first "="),
//             D=200.5, start=-3
//   refused:  "tube D=1" (unknown page 'tube'), "pipe x=1" (page 'pipe' has no
//             field 'x'), "pipe D" ('D' is not NAME=TEXT), "pipe element="a"
//             (a quote that is not closed), "pipe D="1"2" (text after a quote),
//             "pipe D=200,5" (a real field holding ","), a second start= line,
//             "start=5 pipe" (start= on a line with other words)
// Every refusal is a CompositeFileError naming the line; the texts it quotes
// are shown as MessageToken shows them (core/message_token.h):
//   "line 3: unknown page 'tube'"
//   "line 3: field 'D' holds ',': composite files write reals with '.'"
//   "line 7: a second start= line"
//   "line 2: unknown page '\x1b[2Jpipe'"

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

// The parts in file order, each with its line number, and the start number.
// `pages` is the table of pages the names are looked up in. The texts of real
// fields come out with `decimal_separator` (the one the composite is printed
// with) in place of ".":
//   ReadCompositeFile("circle A=314.2\n", Pages(), ",") -> circle {"A": "314,2"}, start "1"
//   ReadCompositeFile("start=7\npoint\n", Pages(), ".") -> point (line 2), start "7"
//   ReadCompositeFile("circle A=314,2\n", Pages(), ",") -> CompositeFileError
//     "line 1: field 'A' holds ',': composite files write reals with '.'"
Composite ReadCompositeFile(std::string_view text, std::span<const PageSpec> pages,
                            std::string_view decimal_separator);

// The file that reads back to the same parts and start: the start line, then
// every field given, in the page's reading order, LF ends; the texts of real
// fields with "." in place of `decimal_separator`. Quoted where a text is
// empty or holds a blank, a quote, a backslash or a control character.
//   pipe {"D": "200,5"}, start "101", separator ","
//     -> "start=101\n"
//        "pipe D=200.5 t=10 n=20 c1=0 c2=0 element=_PickedSet2 material=iSteel01\n"
std::string CompositeFileText(const Composite& composite, std::string_view decimal_separator);

// One text as the file writes it: "200" -> 200, "a b" -> "\"a b\"", "" -> "\"\"".
std::string CompositeFileWord(std::string_view text);

}  // namespace kestrova
