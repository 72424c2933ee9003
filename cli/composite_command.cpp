#include "cli/composite_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/cli.h"
#include "cli/file_listing_sink.h"
#include "cli/file_open.h"
#include "cli/streamed_file.h"
#include "core/check_report.h"
#include "core/composite_figure.h"
#include "core/composite_file.h"
#include "core/composite_json.h"
#include "core/fiber_csv.h"
#include "core/section_json.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

constexpr const char* kCompositeUsage =
    "usage: kestrova-cli composite FILE [start=N] [--svg FILE] [--json FILE] [--csv FILE]\n"
    "                    [--check] [--decimal-separator C]\n";

// The size of the --svg image.
constexpr int kFigureSize = 600;

int Usage(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "kestrova-cli: %s\n%sTry 'kestrova-cli --help'.\n", problem.c_str(),
               kCompositeUsage);
  return kExitUsage;
}

bool WriteWhole(const std::string& path, const std::string& content) {
  std::FILE* file = OpenForWriting(path);
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::string CompositeHelpText() {
  return "\n"
         "kestrova-cli composite FILE [start=N] [--svg FILE] [--json FILE] [--csv FILE]\n"
         "                    [--check] [--decimal-separator C]\n"
         "One Print of a composite section: FILE holds one part per line, written as\n"
         "a page call ('pipe D=200 t=10 n=20 material=iSteel01'; a TEXT with blanks\n"
         "in double quotes). Blank lines and lines starting with '#' are skipped.\n"
         "The listing has the header lines once, then each part's fibers; part 1\n"
         "starts at N (default 1), each next part right after the last number of the\n"
         "one before. A part's own start field is ignored, with a warning. Errors name\n"
         "the part and line. --svg draws all parts to one true scale; --ops is not\n"
         "offered. --check, --json and --csv as for one page, of all parts together:\n"
         "the exact shapes are summed with parallel-axis terms, each part's warnings\n"
         "name the part, and the JSON lists the parts with their fields.\n"
         "Exit 66: FILE cannot be read.\n";
}

int RunCompositeCli(const std::vector<std::string>& args, const std::string& default_separator,
                    std::FILE* out, std::FILE* err) {
  std::optional<std::string> file_path, svg_path, json_path, csv_path;
  bool check_wanted = false;
  std::string start = kCompositeStartInitial;
  std::string separator = default_separator.empty() ? "." : default_separator;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--ops") {
      return Usage(err,
                   "--ops is not offered for composites: the pages' pixel figures do not "
                   "combine; use --svg");
    }
    if (arg == "--check") {
      check_wanted = true;
      continue;
    }
    if (arg == "--svg" || arg == "--json" || arg == "--csv" || arg == "--decimal-separator") {
      if (i + 1 >= args.size()) return Usage(err, "option " + arg + " needs a value");
      if (arg == "--svg") {
        svg_path = args[++i];
      } else if (arg == "--json") {
        json_path = args[++i];
      } else if (arg == "--csv") {
        csv_path = args[++i];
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

  // Open the files before printing, so that a bad path costs nothing.
  for (const auto* path : {&svg_path, &json_path, &csv_path}) {
    if (*path && !WriteWhole(**path, "")) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }
  StreamedFile json_file, csv_file;
  for (auto [path, file] : {std::pair{&json_path, &json_file}, std::pair{&csv_path, &csv_file}}) {
    if (*path && (file->file = OpenForWriting(**path)) == nullptr) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }

  FileListingSink sink(out);
  CompositePrintOptions options;
  options.print.decimal_separator = separator;
  options.keep_fibers = svg_path.has_value();
  options.check = check_wanted || json_path.has_value();
  FiberObservers observers;
  std::optional<SectionJsonWriter> json;
  std::optional<FiberCsvWriter> csv;
  if (json_path) {
    json_file.Write(CompositeJsonOpening(composite));
    json.emplace([&json_file](std::string_view text) { json_file.Write(text); });
    observers.Add(*json);
  }
  if (csv_path) {
    csv.emplace([&csv_file](std::string_view text) { csv_file.Write(text); });
    observers.Add(*csv);
  }
  if (!observers.empty()) options.observer = &observers;
  const CompositePrint print = RunCompositePrint(composite, sink, options);

  bool written = std::fflush(out) == 0 && !sink.failed();
  if (json) {
    json->End(print.result, *print.check);
    if (!json_file.Close()) written = false;
  }
  if (csv) {
    csv->Finish();
    if (!csv_file.Close()) written = false;
  }
  if (svg_path && !WriteWhole(*svg_path, CompositeFigureSvg(print, kFigureSize, kFigureSize))) {
    written = false;
  }
  if (!written) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }
  if (print.result.end == PrintEnd::kInputError || print.result.end == PrintEnd::kErrorBox) {
    std::fprintf(err, "%s\n", print.result.message.c_str());
  }
  if (check_wanted) {
    // The report's warnings include the composite's own.
    const std::string report = CheckReportText(*print.check);
    std::fwrite(report.data(), 1, report.size(), err);
  } else {
    for (const CompositeWarning& warning : print.warnings) {
      if (warning.code == "start-ignored") {
        std::fprintf(err, "warning: start-ignored: %s\n", warning.message.c_str());
      }
    }
  }
  switch (print.result.end) {
    case PrintEnd::kCompleted:
    case PrintEnd::kCancelled:
      return kExitPrinted;
    case PrintEnd::kInputError:
      return kExitInputError;
    case PrintEnd::kErrorBox:
      return kExitErrorBox;
  }
  return kExitPrinted;
}

}  // namespace kestrova
