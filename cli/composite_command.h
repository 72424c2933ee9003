#pragma once
// kestrova-cli composite: one Print of a composite section from a file.
//
//   kestrova-cli composite FILE [start=N] [--svg FILE] [--json FILE] [--csv FILE]
//                [--check] [--decimal-separator C]
//
// FILE holds one part per line as a page call (see core/composite_file.h),
// its reals always with "."; stdout gets the composite's listing. Exit codes
// as for one page, and 65 when FILE holds no parts, 66 when it cannot be
// read; a line of FILE that names no page or field is a usage error (64)
// naming the line. --ops is refused (64): the pages' pixel figures do not
// combine; --svg writes the composite's section picture (core/composite_picture.h).
// start=N overrides FILE's
// start= line. --decimal-separator is accepted and has no effect: the
// command takes no real field.

#include <cstdio>
#include <optional>
#include <string>

namespace kestrova {

struct CliArguments;

// FILE and start=N, in the order given after "composite".
struct CompositeOperands {
  std::optional<std::string> file, start;
  // "" to go on, or the problem: a second FILE.
  std::string Take(const std::string& arg);
};

// What --ops gives where it stands after "composite".
inline constexpr const char* kCompositeOpsRefused =
    "--ops is not offered for composites: the pages' pixel figures do not combine; use --svg";

int RunCompositeCli(const CliArguments& arguments, const CompositeOperands& operands,
                    std::FILE* out, std::FILE* err);

// Writes the problem and the composite command's usage lines; returns 64.
int CompositeUsageError(std::FILE* err, const std::string& problem);

// The lines --help gives the composite command.
std::string CompositeHelpText();

}  // namespace kestrova
