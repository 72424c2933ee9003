#pragma once
// A keyword line of an input file, read as the solver reads it: the keyword
// and its parameters, without case in the keyword and the parameter names,
// blanks ignored. A text in double quotes is kept as it is, blanks and
// commas included, without its quotes. The caller has joined continuation
// lines (a keyword line ending in "," goes on in the next line).
//
//   "*rebar,element=beam,material=iSteel01,name=rebar-001"
//     -> keyword "REBAR"; ELEMENT "beam", MATERIAL "iSteel01", NAME "rebar-001"
//   "* Rebar , Element = BEAM , Mat = Steel 1 , Name=R1"
//     -> keyword "REBAR"; ELEMENT "BEAM", MAT "Steel1", NAME "R1"
//   "*End Part"                           -> keyword "ENDPART", no parameters
//   "*INCLUDE, INPUT=\"my bars.inp\""     -> keyword "INCLUDE"; INPUT "my bars.inp"
//   "*PART, NAME"                         -> NAME with no value (has_value false)
//   "*REBAR, NAME=\"R1"                   -> false: "a double quote is not closed"
// Parameter values keep their case; empty items (",,") are passed over.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

struct KeywordParameter {
  std::string_view name;  // upper-case
  std::string_view value;
  bool has_value = false;
};

class KeywordLine {
 public:
  // False, with problem(), when the line cannot be read. `text` starts at
  // its "*".
  bool Read(std::string_view text);
  std::string_view keyword() const { return keyword_; }
  const std::vector<KeywordParameter>& parameters() const { return parameters_; }
  const std::string& problem() const { return problem_; }

 private:
  // Where each comma-separated item lies in text_: offsets, since text_ may
  // move while it grows. equals: npos when the item has no "=" outside quotes.
  struct Item {
    std::size_t begin, end, equals;
  };

  std::string text_;  // the line without blanks and quotes; the views point here
  std::vector<Item> items_;
  std::string_view keyword_;
  std::vector<KeywordParameter> parameters_;
  std::string problem_;
};

// Which of `names` (upper-case) a parameter name stands for: the one it is,
// or else the only one it begins. The solver lets names be shortened so.
//   MatchParameter("MAT", {ELEMENT, MATERIAL, NAME, ...})     -> 1 (MATERIAL)
//   MatchParameter("MATERIAL", ...)                           -> 1
//   MatchParameter("ELEMENTS", ...), ("X", ...)               -> kUnknownParameter
//   MatchParameter("", ...), ("CO", {CONTROLS, CONVERT})      -> kAmbiguousParameter
inline constexpr int kUnknownParameter = -1;
inline constexpr int kAmbiguousParameter = -2;
int MatchParameter(std::string_view name, std::span<const std::string_view> names);

// Upper-case of ASCII letters; other bytes as they are.
std::string UpperAscii(std::string_view text);

}  // namespace kestrova
