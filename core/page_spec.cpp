#include "core/page_spec.h"

namespace kestrova {

const FieldSpec* FindField(const PageSpec& page, std::string_view name) {
  for (const FieldSpec& field : page.fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace kestrova
