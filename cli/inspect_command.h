#pragma once
// kestrova-cli inspect: the beam rebar of an input file, read back and
// checked.
//
//   kestrova-cli inspect FILE [--element NAME] [--json FILE] [--csv FILE] [--svg FILE]
//
// stdout gets a line for the file, then each section's heading and the
// section check's table with the fibers' column alone, and its warnings
// (core/inspect_report.h); stderr each refused line, "model.inp:12: *REBAR
// needs NAME=". --element keeps one section (core/read_sections.h's
// SectionNamed); --svg draws one: --element's, or the file's only one.
// Exit 0: read with no line refused; 1: some line refused; 64: a usage
// error, among them --element naming no section or several, and --svg
// without --element for a file of several sections; 66: FILE cannot be
// read; 73: an output cannot be created; 74: writing failed.
// --ops and --check are refused; --decimal-separator is accepted and has
// no effect: input files write reals with ".".

#include <cstdio>
#include <optional>
#include <string>

namespace kestrova {

struct CliArguments;
struct CommandOptions;

inline constexpr int kExitLinesRefused = 1;

struct InspectOperands {
  std::optional<std::string> file;
  // "" to go on, or the problem: a second FILE.
  std::string Take(const std::string& arg);
};

// What the inspect command takes besides the common options.
const CommandOptions& InspectOptions();

int RunInspectCli(const CliArguments& arguments, const InspectOperands& operands, std::FILE* out,
                  std::FILE* err);

// Writes the problem and the inspect command's usage line; returns 64.
int InspectUsageError(std::FILE* err, const std::string& problem);

// The lines --help gives the inspect command.
std::string InspectHelpText();

}  // namespace kestrova
