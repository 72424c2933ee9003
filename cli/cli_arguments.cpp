/*
 * Reads an argument list in one left-to-right pass into an object the caller owns, and hands
 * whatever is not an option to the command's own callback. An empty string means success. After a
 * problem, the fields read before it stay set. The output paths can then be listed under their
 * option names for the callers' same-file check.
 */
#include "cli/cli_arguments.h"

#include "cli/cli.h"
#include "core/message_token.h"

namespace kestrova {

std::vector<NamedPath> CliArguments::Outputs() const {
  std::vector<NamedPath> outputs;
  // The table points at the members, so below one star gives the optional and two give the path.
  const std::pair<const char*, const std::optional<std::string>*> options[] = {
      {"--ops", &ops}, {"--svg", &svg}, {"--json", &json}, {"--csv", &csv}};
  for (const auto& [name, path] : options) {
    if (*path) outputs.push_back({name, **path});
  }
  return outputs;
}

std::string ReadCliArguments(const std::vector<std::string>& args, CliArguments& read,
                             const OperandReader& operand, const CommandOptions& command) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Refusals come before the value options: a refused --ops at the end of the line gets its own
    // message, not "needs a value".
    if (arg == "--ops" && !command.ops_refused.empty()) return command.ops_refused;
    if (arg == "--check" && !command.check_refused.empty()) return command.check_refused;
    if (arg == "--help" || arg == "-h") {
      read.help = true;
      return {};
    }
    if (arg == "--version") {
      read.version = true;
      return {};
    }
    if (arg == "--check") {
      read.check = true;
      continue;
    }
    // A null pointer means no value option matched, so --element falls through to "unknown option"
    // where the command does not take it.
    std::optional<std::string>* value = arg == "--ops"                          ? &read.ops
                                        : arg == "--svg"                        ? &read.svg
                                        : arg == "--json"                       ? &read.json
                                        : arg == "--csv"                        ? &read.csv
                                        : arg == "--decimal-separator"          ? &read.separator
                                        : arg == "--element" && command.element ? &read.element
                                                                                : nullptr;
    if (value != nullptr) {
      if (i + 1 >= args.size()) return "option " + arg + " needs a value";
      *value = args[++i];
      if (value == &read.separator && !UsableSeparator(*read.separator)) {
        return "the decimal separator must be one character other than a digit, sign, space "
               "or exponent letter";
      }
      continue;
    }
    if (arg.starts_with("--")) return "unknown option '" + MessageToken(arg) + "'";
    if (std::string problem = operand(arg); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace kestrova
