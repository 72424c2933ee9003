#pragma once
// The options both commands take, read in one pass from left to right. What
// is not an option (PAGE, NAME=TEXT, FILE, start=N) goes to the command's own
// reader at its place, so the first problem in the line is the one reported.
//
//   {"pipe", "n=4", "--json", "p.json", "--check"}
//     -> operands "pipe", "n=4" to the reader; json "p.json", check
//   {"pipe", "--help", "--frobnicate"}  -> help (nothing after it is read)
//   {"pipe", "x=1", "--help"}           -> the reader's problem with "x=1"
//   {"pipe", "--json"}                  -> "option --json needs a value"
//   {"pipe", "--frobnicate"}            -> "unknown option '--frobnicate'"
//   {"inspect", "m.inp", "--element", "S"}   -> element "S", where the command takes it
//   {"pipe", "--element", "S"}          -> "unknown option '--element'"
//   {"pipe", "--decimal-separator", "5"}
//     -> "the decimal separator must be one character other than a digit,
//         sign, space or exponent letter"
// A problem is a usage error; the texts it quotes are shown as MessageToken
// shows them (core/message_token.h).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/same_file.h"

namespace kestrova {

struct CliArguments {
  std::optional<std::string> ops, svg, json, csv, separator, element;
  bool check = false;
  bool help = false;
  bool version = false;

  // The output files given, as their options name them, in the order
  // --ops, --svg, --json, --csv.
  std::vector<NamedPath> Outputs() const;
};

// Takes one operand; "" to go on, otherwise the problem.
using OperandReader = std::function<std::string(const std::string& operand)>;

// What a command takes besides the options every command takes.
struct CommandOptions {
  // Non-empty: the problem "--ops" gives where it stands (a command that has
  // no pixel figure); likewise "--check".
  std::string ops_refused, check_refused;
  bool element = false;  // takes "--element NAME"
};

// "" when the arguments read; otherwise the first problem.
std::string ReadCliArguments(const std::vector<std::string>& args, CliArguments& read,
                             const OperandReader& operand, const CommandOptions& command);
inline std::string ReadCliArguments(const std::vector<std::string>& args, CliArguments& read,
                                    const OperandReader& operand,
                                    const std::string& ops_refused = {}) {
  return ReadCliArguments(args, read, operand, CommandOptions{ops_refused, {}, false});
}

}  // namespace kestrova
