/*
 * Splits a keyword line into its keyword and parameters, and finds which full name a shortened
 * parameter name means. Read first copies the line without its unquoted blanks and commas, noting
 * where each item lies, then goes over the items to upper-case names and set views into that copy.
 * The views hold only until the next Read.
 */
#include "core/keyword_line.h"

namespace kestrova {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

bool KeywordLine::Read(std::string_view text) {
  // Written in place: the line without blanks and quotes is never longer.
  text_.resize(text.size());
  char* out = text_.data();
  std::size_t size = 0;
  parameters_.clear();
  problem_.clear();
  items_.clear();
  Item item{0, 0, std::string_view::npos};
  bool quoted = false;
  for (std::size_t i = text.starts_with('*') ? 1 : 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // The quote itself is not copied, and until the next one a comma, blank or "=" is plain
      // text.
      quoted = !quoted;
    } else if (quoted) {
      out[size++] = c;
    } else if (c == ',') {
      item.end = size;
      items_.push_back(item);
      // Separating commas are not stored, so an item begins where the last one ended: "*A, B=c" is
      // kept as "AB=c", with B=c at 1 to 4 and its "=" at 2.
      item = {size, 0, std::string_view::npos};
    } else if (!IsBlank(c)) {
      if (c == '=' && item.equals == std::string_view::npos) item.equals = size;
      out[size++] = c;
    }
  }
  text_.resize(size);
  if (quoted) {
    problem_ = "a double quote is not closed";
    return false;
  }
  item.end = size;
  items_.push_back(item);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& at = items_[i];
    const std::size_t name_end = at.equals == std::string_view::npos ? at.end : at.equals;
    for (std::size_t c = at.begin; c < name_end; ++c) text_[c] = Upper(text_[c]);
    const std::string_view whole(text_.data() + at.begin, at.end - at.begin);
    if (i == 0) {
      keyword_ = whole;
      continue;
    }
    if (whole.empty()) continue;
    KeywordParameter parameter;
    parameter.name = std::string_view(text_.data() + at.begin, name_end - at.begin);
    if (at.equals != std::string_view::npos) {
      parameter.has_value = true;
      parameter.value = std::string_view(text_.data() + at.equals + 1, at.end - at.equals - 1);
    }
    parameters_.push_back(parameter);
  }
  return true;
}

int MatchParameter(std::string_view name, std::span<const std::string_view> names) {
  int found = kUnknownParameter;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
    // The search goes on after a prefix match, since the exact name may still follow.
    if (names[i].starts_with(name)) {
      found = found == kUnknownParameter ? static_cast<int>(i) : kAmbiguousParameter;
    }
  }
  return found;
}

}  // namespace kestrova
