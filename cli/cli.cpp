/*
 * Runs one command line from its arguments to its exit status. RunCli calls RunCommand, which
 * picks page, composite or inspect by the first argument and lets ReadCliArguments pass operands
 * to that command's Take. For a page, RunPageCli then opens the output files, prints with the
 * listing going to `out`, closes the files and only after that writes the outcome to `err`.
 * Problems travel back as texts, empty meaning none, and failures as exit codes. RunCli flushes
 * both streams last, since a lost write changes the code.
 */
#include "cli/cli.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#include "cli/cli_arguments.h"
#include "cli/composite_command.h"
#include "cli/figure_file.h"
#include "cli/file_listing_sink.h"
#include "cli/file_open.h"
#include "cli/inspect_command.h"
#include "cli/streamed_file.h"
#include "core/check_report.h"
#include "core/checked_print.h"
#include "core/fiber_csv.h"
#include "core/message_token.h"
#include "core/print.h"
#include "core/section_check.h"
#include "core/section_json.h"
#include "kestrova_version.h"
#include "sections/page_table.h"

namespace kestrova {
namespace {

// Ends in a line break because UsageError puts its hint straight after it and the help text
// continues from it.
constexpr const char* kUsageLine =
    "usage: kestrova-cli PAGE [NAME=TEXT ...] [--ops FILE] [--svg FILE] "
    "[--decimal-separator C]\n"
    "                    [--check] [--json FILE] [--csv FILE]\n"
    "       kestrova-cli composite FILE [start=N] [--svg FILE] [--json FILE] [--csv FILE]\n"
    "                    [--check] [--decimal-separator C]\n"
    "       kestrova-cli inspect FILE [--element NAME] [--json FILE] [--csv FILE] [--svg FILE]\n"
    "       kestrova-cli --help | --version\n";

}  // namespace

// One UTF-8 character that cannot be mistaken for part of a number.
bool UsableSeparator(std::string_view s) {
  // The empty test must come before s[0] is read; four bytes is the longest UTF-8 sequence.
  if (s.empty() || s.size() > 4) return false;
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  // The lead byte's high bits give the sequence length: 0xD9 >> 5 is 6, so two bytes. A
  // continuation byte or an invalid lead gives 0, which can't equal the size of a non-empty text.
  // Two ASCII characters such as ",," give 1 against a size of 2 and are refused too.
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length != s.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    // Each byte after the lead must have the form 10xxxxxx.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  }
  // Only one-byte characters can be digits, signs, exponent letters, spaces or control characters,
  // as the bytes of longer sequences are all 0x80 or above. A comma passes; 'e' does not, since it
  // would be ambiguous in 1e5.
  if (length == 1) {
    const char c = s[0];
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
        static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return false;
    }
  }
  return true;
}

namespace {

// Returns the status so that a caller can report and leave in one statement.
int UsageError(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "kestrova-cli: %s\n%sTry 'kestrova-cli --help'.\n", problem.c_str(),
               kUsageLine);
  return kExitUsage;
}

}  // namespace

std::string CliHelpText() {
  std::string text = kUsageLine;
  text +=
      "\n"
      "One Print of one page. Standard output receives the page's listing byte for\n"
      "byte (CR LF line ends), including the lines written before a failure.\n"
      "A field not given keeps its initial text (a real's decimal point written\n"
      "as the separator in force); TEXT is everything after the\n"
      "first '=', read exactly as if typed into the field.\n"
      "\n"
      "  --ops FILE               write the check figure's drawing steps, one per line\n"
      "  --svg FILE               write the check figure as an SVG image (blue on\n"
      "                           #F0F0F0, the button face; the window exports the\n"
      "                           colours on its screen)\n"
      "  --decimal-separator C    decimal separator of real fields (default: the\n"
      "                           locale's, '.' in the C locale)\n"
      "  --check                  after the Print, write the section check to stderr:\n"
      "                           the fibers' A, c1, c2, I11, I22, I12, I1, I2, alpha,\n"
      "                           Z1, Z2 (from the listing's texts), the exact shape's,\n"
      "                           the error in % (alpha's in degrees, modulo 180), then\n"
      "                           one 'warning: ' line per warning\n"
      "  --json FILE              write the fields, the fibers' texts, the outcome, the\n"
      "                           properties and the warnings as one JSON object\n"
      "  --csv FILE               write one row per fiber: number,name,area,coord1,\n"
      "                           coord2,element,material (the listing's texts,\n"
      "                           RFC 4180 quoting, LF line ends)\n"
      "\n"
      "Two options naming one file (or an output naming a composite's FILE) are a\n"
      "usage error: the file would hold neither.\n"
      "\n"
      "Exit status: 0 printed; 1 error box (its text on stderr); 2 input error\n"
      "dialog; 64 usage error; 73 an output file cannot be created; 74 a write failed\n"
      "(to a file, standard output or standard error). For composites also 65 and 66.\n";
  text += CompositeHelpText();
  text += InspectHelpText();
  text +=
      "\n"
      "Pages and their fields, in reading order, with their initial texts:\n";
  // Built from the page table that also drives the parsing, so a page or field added there shows
  // up here without an edit.
  for (const PageSpec& page : Pages()) {
    text += "\n  " + std::string(page.cli_name) + "  (" + std::string(page.caption) + ")\n";
    for (const FieldSpec& field : page.fields) {
      std::string line = "    " + std::string(field.name);
      // resize cuts as well as pads: after the four spaces of indent, a name has ten columns, and
      // one of ten leaves no gap before the quote.
      line.resize(14, ' ');
      line += "\"" + std::string(field.initial) + "\"";
      // Unlike the name column, this one never cuts: a line of 20 characters is padded to 32,
      // while one of 32 or more just gets one space.
      line.resize(line.size() < 32 ? 32 : line.size() + 1, ' ');
      line += std::string(field.label_en);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      text += line + "\n";
    }
  }
  return text;
}

namespace {

// PAGE and NAME=TEXT, in the order given.
struct PageOperands {
  // Null until the first operand has named a known page; Take uses this to tell the page from the
  // fields.
  const PageSpec* page = nullptr;
  std::map<std::string, std::string> given;

  // Returns the problem as text, or an empty string when the operand was accepted. The page has to
  // come first, because field names are looked up in it.
  std::string Take(const std::string& arg) {
    if (page == nullptr) {
      page = FindPage(arg);
      return page == nullptr ? "unknown page '" + MessageToken(arg) + "'" : "";
    }
    // Splits at the first '=', so the text may hold more of them: "a==5" gives the name "a" and
    // the text "=5". "a=" stores an empty text, which still counts as given.
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) return "'" + MessageToken(arg) + "' is not NAME=TEXT";
    const std::string name = arg.substr(0, eq);
    if (FindField(*page, name) == nullptr) {
      return "page '" + std::string(page->cli_name) + "' has no field '" + MessageToken(name) + "'";
    }
    // A field given twice keeps the last text.
    given[name] = arg.substr(eq + 1);
    return {};
  }
};

// One Print of one page.
int RunPageCli(const CliArguments& read, PageOperands operands,
               const std::string& default_separator, std::FILE* out, std::FILE* err) {
  const PageSpec* page = operands.page;
  std::map<std::string, std::string>& given = operands.given;
  // Still null when no operand came at all, which Take could not report.
  if (page == nullptr) return UsageError(err, "no PAGE given");
  // Must precede every open below, so that a clash is reported before any output file is touched.
  if (const std::string clash = SameFileProblem(read.Outputs()); !clash.empty()) {
    return UsageError(err, clash);
  }
  // The option wins over the caller's default, and an empty default falls back to a point.
  const std::string separator = read.separator              ? *read.separator
                                : default_separator.empty() ? "."
                                                            : default_separator;

  // Open the figure files before printing, so that a bad path costs nothing.
  // They are written as the figure is drawn.
  FigureFile ops_file, svg_file;
  FigureFiles figure_files;
  const std::pair<const std::optional<std::string>*, FigureFile::Format> wanted[] = {
      {&read.ops, FigureFile::Format::kOps}, {&read.svg, FigureFile::Format::kSvg}};
  for (const auto& [path, format] : wanted) {
    if (!*path) continue;
    FigureFile& file = format == FigureFile::Format::kOps ? ops_file : svg_file;
    if (!file.Open(**path, format, page->figure_width, page->figure_height)) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
    // Takes the address of a local, so both figure files have to stay in scope until the Print is
    // over.
    figure_files.Add(&file);
  }

  // Empties `operands.given` through the reference; read field texts from `texts` from here on.
  const NamedFieldTexts texts(std::move(given), DecimalSeparator{separator});
  FileListingSink sink(out);
  CheckFigure figure(page->figure_width, page->figure_height, /*recording=*/false);
  // One sink serves both formats, so a single Print fills both files.
  if (read.ops || read.svg) figure.SetStepSink(&figure_files);
  PrintOptions options;
  options.decimal_separator = separator;

  // The check runs only when asked for; the files stream as the listing is
  // written.
  FiberObservers observers;
  // Declared before the writers, whose callbacks hold references to these files, so the files are
  // destroyed after them.
  StreamedFile json_file, csv_file;
  std::optional<SectionJsonWriter> json;
  std::optional<FiberCsvWriter> csv;
  for (auto [path, file] : {std::pair{&read.json, &json_file}, std::pair{&read.csv, &csv_file}}) {
    // The open is attempted only for a path that was given. It happens before the Print, so a bad
    // path leaves no listing on `out`.
    if (*path && (file->file = OpenForWriting(**path)) == nullptr) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }
  if (read.json) {
    json.emplace([&json_file](std::string_view text) { json_file.Write(text); });
    // Has to run before the Print, during which the observer receives the fibers.
    json->Begin(*page, texts);
    observers.Add(*json);
  }
  if (read.csv) {
    csv.emplace([&csv_file](std::string_view text) { csv_file.Write(text); });
    observers.Add(*csv);
  }
  if (!observers.empty()) options.observer = &observers;

  PrintResult result;
  std::optional<SectionCheck> check;
  // --json needs the check too: End below dereferences it, and RunPrint would leave it empty.
  if (read.check || read.json) {
    CheckedPrint checked = RunCheckedPrint(*page, texts, sink, figure, options);
    result = std::move(checked.result);
    check = std::move(checked.check);
  } else {
    result = RunPrint(*page, texts, sink, figure, options);
  }

  // Failures are gathered in `written` instead of returning at once, so that the remaining files
  // are still finished and closed.
  bool written = std::fflush(out) == 0 && !sink.failed();
  if (json) {
    // Needs the Print's result, so it can only follow it; it also runs when the Print ended in an
    // error.
    json->End(result, *check);
    if (!json_file.Close()) written = false;
  }
  if (csv) {
    csv->Finish();
    if (!csv_file.Close()) written = false;
  }
  if (read.ops && !ops_file.Finish()) written = false;
  if (read.svg && !svg_file.Finish()) written = false;
  // A failed write outranks the Print's own outcome: after an input error with a lost file, the
  // status is kExitWriteFailed and the input error's message is not printed.
  if (!written) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }

  if (result.end == PrintEnd::kInputError || result.end == PrintEnd::kErrorBox) {
    std::fprintf(err, "%s\n", result.message.c_str());
  }
  // `check` is filled here, because the same flag chose RunCheckedPrint above.
  if (read.check) {
    const std::string report = CheckReportText(*check);
    std::fwrite(report.data(), 1, report.size(), err);
  }
  switch (result.end) {
    case PrintEnd::kCompleted:
    case PrintEnd::kCancelled:
      return kExitPrinted;
    case PrintEnd::kInputError:
      return kExitInputError;
    case PrintEnd::kErrorBox:
      return kExitErrorBox;
  }
  // Reached only if `end` holds none of the listed values.
  return kExitPrinted;
}

int RunCommand(const std::vector<std::string>& args, const std::string& default_separator,
               std::FILE* out, std::FILE* err) {
  // Only the first argument selects a command; later on the same word is an ordinary operand.
  const bool composite = !args.empty() && args[0] == "composite";
  const bool inspect = !args.empty() && args[0] == "inspect";
  CliArguments read;
  PageOperands page;
  CompositeOperands parts;
  InspectOperands input;
  // Dropping the command word is valid because either flag implies a non-empty list.
  const std::vector<std::string> after_command =
      composite || inspect ? std::vector<std::string>(args.begin() + 1, args.end()) : args;
  // All three commands share one reader and differ in the Take that collects operands and in the
  // options passed along. The lambdas fill the locals above by reference.
  const std::string problem =
      composite
          ? ReadCliArguments(
                after_command, read, [&parts](const std::string& arg) { return parts.Take(arg); },
                kCompositeOpsRefused)
      : inspect
          ? ReadCliArguments(
                after_command, read, [&input](const std::string& arg) { return input.Take(arg); },
                InspectOptions())
          : ReadCliArguments(args, read,
                             [&page](const std::string& arg) { return page.Take(arg); });
  // Comes before help and version, so a bad argument beside --help is still a usage error.
  if (!problem.empty()) {
    return composite ? CompositeUsageError(err, problem)
           : inspect ? InspectUsageError(err, problem)
                     : UsageError(err, problem);
  }
  // Answered before the operands are checked for completeness, so --help needs no PAGE.
  if (read.help) {
    const std::string help = CliHelpText();
    std::fwrite(help.data(), 1, help.size(), out);
    return kExitPrinted;
  }
  if (read.version) {
    std::fprintf(out, "kestrova-cli %s\n", KESTROVA_VERSION);
    return kExitPrinted;
  }
  if (inspect) return RunInspectCli(read, input, out, err);
  // The default separator is passed on for pages only.
  return composite ? RunCompositeCli(read, parts, out, err)
                   : RunPageCli(read, std::move(page), default_separator, out, err);
}

}  // namespace

// Adds the final stream checks to RunCommand, covering all its return paths, help and version
// included.
int RunCli(const std::vector<std::string>& args, const std::string& default_separator,
           std::FILE* out, std::FILE* err) {
  int code = RunCommand(args, default_separator, out, err);
  // What went to standard output or standard error and was lost fails the
  // run as a lost file does: the check table and the error text are output.
  if ((std::fflush(out) != 0 || std::ferror(out) != 0) && code != kExitWriteFailed) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    code = kExitWriteFailed;
  }
  // Checked last because the message above is itself written to `err`; a failure here can only be
  // told through the status.
  if (std::fflush(err) != 0 || std::ferror(err) != 0) code = kExitWriteFailed;
  return code;
}

}  // namespace kestrova
