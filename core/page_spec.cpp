/*
 * Looks up a page's fields by name and writes their initial texts with the chosen decimal
 * separator.
 */
#include "core/page_spec.h"

namespace kestrova {

std::string InitialText(const FieldSpec& field, std::string_view decimal_separator) {
  std::string text(field.initial);
  if (field.kind != FieldKind::kReal) return text;
  const std::size_t point = text.find('.');
  // Only real fields get here: "314.2" with "," becomes "314,2".
  if (point != std::string::npos) text.replace(point, 1, decimal_separator);
  return text;
}

const FieldSpec* FindField(const PageSpec& page, std::string_view name) {
  for (const FieldSpec& field : page.fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace kestrova
