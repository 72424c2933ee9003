/*
 * Fills one struct for generators and shape checks alike, testing for theta first so that pages
 * without it keep the default.
 */
#include "sections/common_fiber_fields.h"

namespace kestrova {

CommonFiberFields ReadCommonFiberFields(const PageInput& in) {
  CommonFiberFields fields;
  fields.c1 = in.Real("c1");
  fields.c2 = in.Real("c2");
  if (in.Has("theta")) fields.theta = in.Real("theta");
  fields.element = in.Name("element");
  fields.material = in.Name("material");
  fields.start = in.Integer("start");
  return fields;
}

}  // namespace kestrova
