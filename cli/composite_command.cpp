#include "cli/composite_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/cli.h"
#include "core/composite_figure.h"
#include "core/composite_file.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

constexpr const char* kCompositeUsage =
    "usage: kestrova-cli composite FILE [start=N] [--svg FILE] [--decimal-separator C]\n";

// The size of the --svg image.
constexpr int kFigureSize = 600;

class FileSink : public ListingSink {
 public:
  explicit FileSink(std::FILE* out) : out_(out) {}
  void Clear() override {}
  void Write(std::string_view lines) override {
    if (std::fwrite(lines.data(), 1, lines.size(), out_) != lines.size()) failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  std::FILE* out_;
  bool failed_ = false;
};

int Usage(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "kestrova-cli: %s\n%sTry 'kestrova-cli --help'.\n", problem.c_str(),
               kCompositeUsage);
  return kExitUsage;
}

bool WriteWhole(const std::string& path, const std::string& content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::string CompositeHelpText() {
  return "\n"
         "kestrova-cli composite FILE [start=N] [--svg FILE] [--decimal-separator C]\n"
         "One Print of a composite section: FILE holds one part per line, written as\n"
         "a page call ('pipe D=200 t=10 n=20 material=iSteel01'; a TEXT with blanks\n"
         "in double quotes). Blank lines and lines starting with '#' are skipped.\n"
         "The listing has the header lines once, then each part's fibers; part 1\n"
         "starts at N (default 1), each next part right after the last number of the\n"
         "one before. A part's own start field is ignored, with a warning. Errors name\n"
         "the part and line. --svg draws all parts to one true scale; --ops is not\n"
         "offered. Exit 66: FILE cannot be read.\n";
}

int RunCompositeCli(const std::vector<std::string>& args, const std::string& default_separator,
                    std::FILE* out, std::FILE* err) {
  std::optional<std::string> file_path, svg_path;
  std::string start = kCompositeStartInitial;
  std::string separator = default_separator.empty() ? "." : default_separator;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--ops") {
      return Usage(err,
                   "--ops is not offered for composites: the pages' pixel figures do not "
                   "combine; use --svg");
    }
    if (arg == "--svg" || arg == "--decimal-separator") {
      if (i + 1 >= args.size()) return Usage(err, "option " + arg + " needs a value");
      if (arg == "--svg") {
        svg_path = args[++i];
      } else {
        separator = args[++i];
        if (!UsableSeparator(separator)) {
          return Usage(err,
                       "the decimal separator must be one character other than a digit, "
                       "sign, space or exponent letter");
        }
      }
      continue;
    }
    if (arg.starts_with("--")) return Usage(err, "unknown option '" + arg + "'");
    if (arg.starts_with("start=")) {
      start = arg.substr(6);
      continue;
    }
    if (file_path) return Usage(err, "'" + arg + "' is not start=N, and FILE is given");
    file_path = arg;
  }
  if (!file_path) return Usage(err, "no composite FILE given");

  std::ifstream in(*file_path, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();  // an empty file is no parts, not a failure
  if (!in.is_open() || in.bad()) {
    std::fprintf(err, "kestrova-cli: cannot read '%s': %s\n", file_path->c_str(),
                 std::strerror(errno));
    return kExitCannotRead;
  }
  Composite composite;
  try {
    composite = ReadCompositeFile(text.str(), Pages());
  } catch (const CompositeFileError& error) {
    return Usage(err, *file_path + ": " + error.what());
  }
  composite.start = start;

  if (svg_path && !WriteWhole(*svg_path, "")) {
    std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", svg_path->c_str(),
                 std::strerror(errno));
    return kExitCannotCreate;
  }

  FileSink sink(out);
  CompositePrintOptions options;
  options.print.decimal_separator = separator;
  options.keep_fibers = svg_path.has_value();
  const CompositePrint print = RunCompositePrint(composite, sink, options);

  bool written = std::fflush(out) == 0 && !sink.failed();
  if (svg_path && !WriteWhole(*svg_path, CompositeFigureSvg(print, kFigureSize, kFigureSize))) {
    written = false;
  }
  if (!written) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }
  for (const CompositeWarning& warning : print.warnings) {
    std::fprintf(err, "warning: %s\n", warning.message.c_str());
  }
  switch (print.result.end) {
    case PrintEnd::kCompleted:
    case PrintEnd::kCancelled:
      return kExitPrinted;
    case PrintEnd::kInputError:
      std::fprintf(err, "%s\n", print.result.message.c_str());
      return kExitInputError;
    case PrintEnd::kErrorBox:
      std::fprintf(err, "%s\n", print.result.message.c_str());
      return kExitErrorBox;
  }
  return kExitPrinted;
}

}  // namespace kestrova
