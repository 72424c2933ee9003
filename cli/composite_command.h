#pragma once
// kestrova-cli composite: one Print of a composite section from a file.
//
//   kestrova-cli composite FILE [start=N] [--svg FILE] [--decimal-separator C]
//
// FILE holds one part per line as a page call (see core/composite_file.h);
// stdout gets the composite's listing. Exit codes as for one page, and 66
// when FILE cannot be read; a line of FILE that names no page or field is a
// usage error (64) naming the line. --ops is refused (64): the pages' pixel
// figures do not combine; --svg draws all parts to one true scale.

#include <cstdio>
#include <string>
#include <vector>

namespace kestrova {

inline constexpr int kExitCannotRead = 66;

// args: the arguments after "composite".
int RunCompositeCli(const std::vector<std::string>& args, const std::string& separator,
                    std::FILE* out, std::FILE* err);

// The lines --help gives the composite command.
std::string CompositeHelpText();

}  // namespace kestrova
