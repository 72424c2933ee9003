/*
 * Prints one composite section from a file of parts. The operands and paths are checked and the
 * whole file is read before any output is created. The listing, JSON and CSV are then written
 * during the print, while the SVG is drawn afterwards from the fibers the print kept. Outputs are
 * finished and closed before the exit code is chosen, and a failed write takes precedence over how
 * the print ended.
 */
#include "cli/composite_command.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "cli/cli.h"
#include "cli/cli_arguments.h"
#include "cli/file_listing_sink.h"
#include "cli/file_open.h"
#include "cli/streamed_file.h"
#include "core/check_report.h"
#include "core/composite_file.h"
#include "core/composite_json.h"
#include "core/composite_picture.h"
#include "core/fiber_csv.h"
#include "core/message_token.h"
#include "core/section_json.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

constexpr const char* kCompositeUsage =
    "usage: kestrova-cli composite FILE [start=N] [--svg FILE] [--json FILE] [--csv FILE]\n"
    "                    [--check] [--decimal-separator C]\n";

// The size of the --svg image.
constexpr int kFigureSize = 600;

}  // namespace

// The problem is passed as an argument, not as the format, so a percent sign in a quoted file name
// prints as it stands.
int CompositeUsageError(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "kestrova-cli: %s\n%sTry 'kestrova-cli --help'.\n", problem.c_str(),
               kCompositeUsage);
  return kExitUsage;
}

namespace {

// Empty content just creates or empties the file. The close comes first in the result, so the file
// is closed even after a short write, and buffered bytes that fail only at the close still count
// as a failure.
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
         "a page call ('pipe D=200 t=10 n=20 material=iSteel01'). A TEXT with blanks\n"
         "goes in double quotes, inside which a backslash escapes: \\\" \\\\ \\n \\r \\t\n"
         "(a Windows path is written \"C:\\\\dir\"). Reals are written with '.', whatever\n"
         "the locale; a ',' in a real field is refused, and --decimal-separator has\n"
         "no effect on FILE. Blank lines and lines starting with '#' are skipped;\n"
         "lines end with LF, CR LF or CR; a UTF-8 byte-order mark is skipped. A line\n"
         "'start=N' on its own gives the start number; start=N on the command line\n"
         "overrides it.\n"
         "The listing has the header lines once, then each part's fibers; part 1\n"
         "starts at N (default 1), each next part right after the last number of the\n"
         "one before. A part's own start field is ignored, with a warning. Errors name\n"
         "the part and line. --svg draws all parts to one true scale; --ops is not\n"
         "offered. --check, --json and --csv as for one page, of all parts together:\n"
         "the exact shapes are summed with parallel-axis terms, each part's warnings\n"
         "name the part, and the JSON lists the parts with their fields.\n"
         "Exit 65: FILE holds no parts; 66: FILE cannot be read.\n";
}

// start= is tested first, so it may stand before or after FILE, and a repeated one replaces the
// earlier. The text after its six characters is kept unparsed: "start=5" stores "5" and "start="
// stores an empty text.
std::string CompositeOperands::Take(const std::string& arg) {
  if (arg.starts_with("start=")) {
    start = arg.substr(6);
    return {};
  }
  if (file) return "'" + MessageToken(arg) + "' is not start=N, and FILE is given";
  file = arg;
  return {};
}

int RunCompositeCli(const CliArguments& read, const CompositeOperands& operands, std::FILE* out,
                    std::FILE* err) {
  const std::optional<std::string>& file_path = operands.file;
  const std::optional<std::string>& start = operands.start;
  if (!file_path) return CompositeUsageError(err, "no composite FILE given");
  std::vector<NamedPath> paths = {{"FILE", *file_path}};
  // FILE is compared along with the outputs, so that an output naming the input is refused before
  // opening it for writing could empty it.
  for (NamedPath& output : read.Outputs()) paths.push_back(std::move(output));
  if (const std::string clash = SameFileProblem(paths); !clash.empty()) {
    return CompositeUsageError(err, clash);
  }

  std::string text;
  std::FILE* input = OpenForReading(*file_path);
  // ReadWholeFile closes the input whether or not it succeeds and keeps the errno of the read, so
  // nothing is left to close here.
  if (input == nullptr || !ReadWholeFile(input, text)) {
    std::fprintf(err, "kestrova-cli: cannot read '%s': %s\n", file_path->c_str(),
                 std::strerror(errno));
    return kExitCannotRead;
  }
  // Composite files write reals with "." wherever they were made; the command
  // takes no real field of its own, so the separator in force has no say.
  Composite composite;
  try {
    composite = ReadCompositeFile(text, Pages(), ".");
  } catch (const CompositeFileError& error) {
    // A bad line in FILE ends as a usage error, with the path put before the reader's message.
    return CompositeUsageError(err, *file_path + ": " + error.what());
  }
  if (composite.parts.empty()) {
    std::fprintf(err, "kestrova-cli: %s: no parts\n", file_path->c_str());
    return kExitDataError;
  }
  // Set after the reading, which is what lets the command line win over the file's own start line.
  if (start) composite.start = *start;

  // Open the files before printing, so that a bad path costs nothing.
  for (const auto* path : {&read.svg, &read.json, &read.csv}) {
    // This pass only proves that each file can be created, and empties it. JSON and CSV are opened
    // again below and stay open for the print; the SVG is written whole at the end.
    if (*path && !WriteWhole(**path, "")) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }
  StreamedFile json_file, csv_file;
  for (auto [path, file] : {std::pair{&read.json, &json_file}, std::pair{&read.csv, &csv_file}}) {
    if (*path && (file->file = OpenForWriting(**path)) == nullptr) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }

  FileListingSink sink(out);
  CompositePrintOptions options;
  // The picture is drawn after the print, so the fibers have to be kept for it. JSON and CSV take
  // theirs through the observer.
  options.keep_fibers = read.svg.has_value();
  // The end of the JSON dereferences print.check, so --json needs the check made even when --check
  // is not given.
  options.check = read.check || read.json.has_value();
  FiberObservers observers;
  std::optional<SectionJsonWriter> json;
  std::optional<FiberCsvWriter> csv;
  if (read.json) {
    // The opening goes to the file before the writer exists, so it precedes whatever the writer
    // adds.
    json_file.Write(CompositeJsonOpening(composite));
    json.emplace([&json_file](std::string_view text) { json_file.Write(text); });
    observers.Add(*json);
  }
  // The writers are declared outside these blocks because they must outlive the print that calls
  // them, and the files they write to are declared before them.
  if (read.csv) {
    csv.emplace([&csv_file](std::string_view text) { csv_file.Write(text); });
    observers.Add(*csv);
  }
  if (!observers.empty()) options.observer = &observers;
  const CompositePrint print = RunCompositePrint(composite, sink, options);

  // Buffered listing text may fail only when flushed, so the flush is checked as well as the
  // failures the sink remembered.
  bool written = std::fflush(out) == 0 && !sink.failed();
  if (json) {
    // The closing text must be written before the file is closed, and the close can itself reveal
    // a failed write. The CSV below follows the same order.
    json->End(print.result, *print.check);
    if (!json_file.Close()) written = false;
  }
  if (csv) {
    csv->Finish();
    if (!csv_file.Close()) written = false;
  }
  // Replaces the empty file made earlier. It is written however the print ended, even after an
  // input error.
  if (read.svg && !WriteWhole(*read.svg, SectionPictureSvg(DrawCompositePicture(
                                             CompositePictureOf(composite, print), kFigureSize,
                                             kFigureSize)))) {
    written = false;
  }
  // Returns ahead of the messages below, so after a failed write neither the error box text nor
  // the check report is shown.
  if (!written) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }
  if (print.result.end == PrintEnd::kInputError || print.result.end == PrintEnd::kErrorBox) {
    std::fprintf(err, "%s\n", print.result.message.c_str());
  }
  if (read.check) {
    // The report's warnings include the composite's own.
    const std::string report = CheckReportText(*print.check);
    std::fwrite(report.data(), 1, report.size(), err);
  } else {
    // Without --check only the ignored start fields are reported; warnings with other codes are
    // passed over.
    for (const CompositeWarning& warning : print.warnings) {
      if (warning.code == "start-ignored") {
        std::fprintf(err, "warning: start-ignored: %s\n", warning.message.c_str());
      }
    }
  }
  switch (print.result.end) {
    case PrintEnd::kCompleted:
    // A cancelled print also exits 0.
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
