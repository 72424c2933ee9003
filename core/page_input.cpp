/*
 * Turns the texts of a page's fields into numbers and names for a generator. A getter finds the
 * field by name, fetches its text through FieldTexts and passes it to the field readers; a
 * PrintError raised there leaves with the field's name attached. PageInput holds the page and the
 * texts by reference, so both must outlive it.
 */
#include "core/page_input.h"

#include <cassert>
#include <cstdlib>

#include "core/field_reading.h"
#include "core/page_spec.h"
#include "core/print_error.h"

namespace kestrova {

std::string NamedFieldTexts::Text(const FieldSpec& field) const {
  const auto it = given_.find(std::string(field.name));
  // A name given with an empty text still counts as given; only an absent one falls back to the
  // initial text.
  return it != given_.end() ? it->second : InitialText(field, decimal_separator_);
}

const FieldSpec& PageInput::Field(std::string_view name) const {
  const FieldSpec* field = FindField(page_, name);
  assert(field != nullptr && "generator reads a field its page does not have");
  // With NDEBUG the assert is gone, and this stops the null pointer from being dereferenced.
  if (field == nullptr) std::abort();
  return *field;
}

bool PageInput::Has(std::string_view name) const { return FindField(page_, name) != nullptr; }

namespace {

// Runs `read`, naming `field` in any PrintError it raises.
template <typename Read>
auto Reading(const FieldSpec& field, Read read) {
  try {
    return read();
  } catch (PrintError& error) {
    // Caught by reference and rethrown bare, so the name travels on the same exception object.
    error.set_field(std::string(field.name));
    throw;
  }
}

}  // namespace

double PageInput::Real(std::string_view name) const {
  const FieldSpec& field = Field(name);
  assert(field.kind == FieldKind::kReal);
  return Reading(field, [&] { return ReadRealField(texts_.Text(field), decimal_separator_); });
}

std::int32_t PageInput::Integer(std::string_view name) const {
  const FieldSpec& field = Field(name);
  assert(field.kind == FieldKind::kInteger);
  return Reading(field, [&] { return ReadIntegerField(texts_.Text(field)); });
}

std::string PageInput::Name(std::string_view name) const {
  const FieldSpec& field = Field(name);
  assert(field.kind == FieldKind::kElementName || field.kind == FieldKind::kMaterialName);
  return Reading(field, [&] {
    const std::string text = texts_.Text(field);
    // CR and LF, and the Unicode line and paragraph separators, which the
    // window's text box shows and copies as line breaks.
    if (text.find_first_of("\r\n") != std::string::npos ||
        text.find("\u2028") != std::string::npos || text.find("\u2029") != std::string::npos) {
      throw PrintError(field.kind == FieldKind::kElementName ? kElementLineBreakMessage
                                                             : kMaterialLineBreakMessage);
    }
    // The whole text was checked before this cut, so a line break beyond byte 255 also ends the
    // Print.
    return ReadTextField(text);
  });
}

}  // namespace kestrova
