#pragma once
// The fields every page reads after its own: coordinate 1 and coordinate 2 of
// the base point, the rotation in degrees (plate and reinforcement row only),
// the element name, the fiber material name and the fiber start number, in
// that order, each once.

#include <cstdint>
#include <string>

#include "core/page_input.h"

namespace kestrova {

struct CommonFiberFields {
  double c1 = 0;
  double c2 = 0;
  double theta = 0;  // 0 on the pages without a rotation field
  std::string element;
  std::string material;
  std::int32_t start = 0;
};

CommonFiberFields ReadCommonFiberFields(const PageInput& in);

}  // namespace kestrova
