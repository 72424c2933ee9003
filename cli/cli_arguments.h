#pragma once
// The options both commands take, read in one pass; what is not an option
// (PAGE, NAME=TEXT, FILE, start=N) is left to the command, in order.
//
//   {"pipe", "n=4", "--json", "p.json", "--check"}
//     -> operands {"pipe", "n=4"}, json "p.json", check
//   {"pipe", "--help", "--frobnicate"}  -> help (nothing after it is read)
//   {"pipe", "--json"}                  -> "option --json needs a value"
//   {"pipe", "--frobnicate"}            -> "unknown option '--frobnicate'"
//   {"pipe", "--decimal-separator", "5"}
//     -> "the decimal separator must be one character other than a digit,
//         sign, space or exponent letter"
// A problem is a usage error; the texts it quotes are shown as MessageToken
// shows them (core/message_token.h).

#include <optional>
#include <string>
#include <vector>

#include "cli/same_file.h"

namespace kestrova {

struct CliArguments {
  std::vector<std::string> operands;
  std::optional<std::string> ops, svg, json, csv, separator;
  bool check = false;
  bool help = false;
  bool version = false;

  // The output files given, as their options name them, in the order
  // --ops, --svg, --json, --csv.
  std::vector<NamedPath> Outputs() const;
};

// "" when the arguments read; otherwise the problem.
std::string ReadCliArguments(const std::vector<std::string>& args, CliArguments& read);

}  // namespace kestrova
