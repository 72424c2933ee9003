#pragma once
// kestrova-cli: one Print of one page from a shell.
//
//   kestrova-cli PAGE [NAME=TEXT ...] [--ops FILE] [--svg FILE] [--decimal-separator C]
//                [--check] [--json FILE] [--csv FILE]
//
// stdout gets the listing byte for byte as the page's text box would hold it.
// --check adds the section check to stderr; --json and --csv write it to files.
// Exit 0: printed; 1: error box (its text on stderr); 2: input error dialog;
// 64: usage error; 65: a composite FILE holds no parts; 66: it cannot be
// read; 73: an output file cannot be created; 74: writing failed, to a file,
// standard output or standard error. `kestrova-cli composite` and
// `kestrova-cli inspect` are cli/composite_command.h and cli/inspect_command.h.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

inline constexpr int kExitPrinted = 0;
inline constexpr int kExitErrorBox = 1;
inline constexpr int kExitInputError = 2;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitDataError = 65;
inline constexpr int kExitCannotRead = 66;
inline constexpr int kExitCannotCreate = 73;
inline constexpr int kExitWriteFailed = 74;

// args: the arguments after the program name. default_separator: the decimal
// separator when --decimal-separator is not given.
int RunCli(const std::vector<std::string>& args, const std::string& default_separator,
           std::FILE* out, std::FILE* err);

std::string CliHelpText();

// Whether a decimal separator is one UTF-8 character that cannot be mistaken
// for part of a number: "," and "·" yes; "1", "-", "e", " " and "" no.
bool UsableSeparator(std::string_view s);

}  // namespace kestrova
