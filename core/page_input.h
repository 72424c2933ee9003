#pragma once
// What a generator reads its fields through. The window reads its edits, the
// command line its NAME=TEXT arguments; both hand the texts over here, and the
// reading rules, messages and order are the same for both.
//
//   PageInput in(*FindPage("pipe"), texts, ".");
//   double d = in.Real("D");        // "200" -> 200
//                                   // "x"   -> "'x' is not a valid floating point value"
//   std::int32_t n = in.Integer("n");
//   std::string element = in.Name("element");

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kestrova {

struct PageSpec;
struct FieldSpec;

// The texts of one page's fields as the user typed them (UTF-8).
class FieldTexts {
 public:
  virtual ~FieldTexts() = default;
  virtual std::string Text(const FieldSpec& field) const = 0;
};

// The texts given by field name; a field not given keeps its initial text,
// written with the decimal separator the Print reads with. The command line's
// NAME=TEXT arguments, and what tests, benchmarks and fuzzers print with.
//   NamedFieldTexts({{"n", "4"}}).Text(pipe's n) -> "4"
//   NamedFieldTexts({{"n", "4"}}).Text(pipe's D) -> "200"
//   NamedFieldTexts({}, DecimalSeparator{","}).Text(circle's A) -> "314,2"
struct DecimalSeparator {
  std::string text = ".";
};

class NamedFieldTexts : public FieldTexts {
 public:
  NamedFieldTexts() = default;
  explicit NamedFieldTexts(std::map<std::string, std::string> given,
                           DecimalSeparator separator = {})
      : given_(std::move(given)), decimal_separator_(std::move(separator.text)) {}
  std::string Text(const FieldSpec& field) const override;

 private:
  std::map<std::string, std::string> given_;
  std::string decimal_separator_ = ".";
};

// Ends the Print quietly after the input error dialog. `field` is the first
// field of the check that failed, where the front end puts the focus.
struct InputRejected {
  std::string field;
};

class PageInput {
 public:
  PageInput(const PageSpec& page, const FieldTexts& texts, std::string decimal_separator)
      : page_(page), texts_(texts), decimal_separator_(std::move(decimal_separator)) {}

  // Whether the page has a field of that name.
  bool Has(std::string_view name) const;

  // A PrintError raised while reading a field names that field (field()).
  double Real(std::string_view name) const;
  std::int32_t Integer(std::string_view name) const;
  // The element or material name, cut to 255 bytes. A line break in it (CR,
  // LF, U+2028 or U+2029) would split the solver's input lines, so it ends
  // the Print:
  //   "The element name must not contain a line break"
  std::string Name(std::string_view name) const;

  // The page's dimension check failed: shows "请输入正确数据 Please input the
  // right data" (through the front end) and ends the Print. `first_field` is
  // the check's first field: ShowInputErrorDialog("D") when t > D.
  [[noreturn]] void ShowInputErrorDialog(std::string_view first_field) const {
    throw InputRejected{std::string(first_field)};
  }

 private:
  const FieldSpec& Field(std::string_view name) const;

  const PageSpec& page_;
  const FieldTexts& texts_;
  std::string decimal_separator_;
};

inline constexpr const char* kInputErrorText = "请输入正确数据 Please input the right data";
inline constexpr const char* kElementLineBreakMessage =
    "The element name must not contain a line break";
inline constexpr const char* kMaterialLineBreakMessage =
    "The fiber material name must not contain a line break";

}  // namespace kestrova
