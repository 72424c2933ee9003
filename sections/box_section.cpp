// Placeholder until this page's generator is built.

#include "core/print_error.h"
#include "sections/generators.h"

namespace kestrova {

void BoxSectionGenerator(const PageInput&, FiberListing&, CheckFigure&) {
  throw PrintError("This page cannot print yet");
}

}  // namespace kestrova
