/*
 * Reads the beam rebar of an input file back and reports on its sections. One reading feeds the
 * section table, the CSV and the JSON together, after the output files have been created. Which
 * sections are wanted is settled only after that reading, since the names are not known before. If
 * the JSON writer found a section's fibers interrupted by another's, the input is read a second
 * time for the JSON alone. Refused lines do not stop the work; they show in the exit code.
 */
#include "cli/inspect_command.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "cli/cli.h"
#include "cli/cli_arguments.h"
#include "cli/file_input.h"
#include "cli/file_open.h"
#include "cli/streamed_file.h"
#include "core/inspect_csv.h"
#include "core/inspect_json.h"
#include "core/inspect_report.h"
#include "core/message_token.h"
#include "core/read_sections.h"
#include "core/rebar_reader.h"
#include "core/section_picture.h"

namespace kestrova {
namespace {

constexpr const char* kInspectUsage =
    "usage: kestrova-cli inspect FILE [--element NAME] [--json FILE] [--csv FILE] [--svg FILE]\n";

// The size of the --svg image.
constexpr int kPictureSize = 600;
// Sections a message lists by name before it says how many more.
constexpr std::size_t kSectionsNamed = 10;

// Also called with empty content, to create the file before the reading. The close is always made
// and its result counts, since buffered bytes may fail only then.
bool WriteWhole(const std::string& path, const std::string& content) {
  std::FILE* file = OpenForWriting(path);
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

// The numbers in which are indices into sections.sections(). With 12 of them the text has the
// first ten labels and then " and 2 more".
std::string SectionList(const ReadSections& sections, const std::vector<std::size_t>& which) {
  std::string list;
  for (std::size_t i = 0; i < which.size() && i < kSectionsNamed; ++i) {
    list += (i > 0 ? ", " : "") + MessageToken(sections.sections()[which[i]].Label());
  }
  if (which.size() > kSectionsNamed) {
    list += " and " + std::to_string(which.size() - kSectionsNamed) + " more";
  }
  return list;
}

std::vector<std::size_t> AllOf(const ReadSections& sections) {
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < sections.sections().size(); ++i) all.push_back(i);
  return all;
}

// The sections the outputs are of, or the usage problem.
std::string Wanted(const CliArguments& read, const std::string& file, const ReadSections& sections,
                   std::vector<std::size_t>& wanted) {
  const std::vector<std::size_t> all = AllOf(sections);
  if (read.element) {
    // A name may match several sections, such as the same set name in two parts. Just one match is
    // accepted; none or several give a problem that lists the candidates.
    wanted = sections.Find(*read.element);
    const std::string named = "'" + MessageToken(*read.element) + "'";
    if (wanted.empty()) {
      return "no section " + named + " in '" + MessagePath(file) + "'" +
             (all.empty() ? "" : "; its sections: " + SectionList(sections, all));
    }
    if (wanted.size() > 1) {
      return named + " names " + std::to_string(wanted.size()) +
             " sections: " + SectionList(sections, wanted) + "; give one as PART.ELEMENT";
    }
    return {};
  }
  wanted = all;
  // A file without sections passes even with --svg, and the caller then draws an empty picture.
  if (read.svg && all.size() > 1) {
    return "--svg draws one section, and '" + MessagePath(file) + "' has " +
           std::to_string(all.size()) + ": name one with --element";
  }
  return {};
}

}  // namespace

const CommandOptions& InspectOptions() {
  // Static, so the returned reference stays valid after the call. The two texts refuse --ops and
  // --check, and the last value lets --element be read.
  static const CommandOptions options{
      "--ops is not offered for inspect: a file read back has no pixel figure; use --svg",
      "--check is not needed for inspect: its check goes to standard output", true};
  return options;
}

int InspectUsageError(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "kestrova-cli: %s\n%sTry 'kestrova-cli --help'.\n", problem.c_str(),
               kInspectUsage);
  return kExitUsage;
}

std::string InspectHelpText() {
  return "\n"
         "kestrova-cli inspect FILE [--element NAME] [--json FILE] [--csv FILE] [--svg FILE]\n"
         "Reads the beam rebar of an input file back (each data line of a *REBAR with\n"
         "ELEMENT=BEAM, following *INCLUDE) and checks it. Standard output gets a line\n"
         "for the file, then for each section (an element set, or an element number,\n"
         "within its *PART) its fibers' properties as the section check's table, fibers\n"
         "only, and its warnings: duplicate-name, area-not-positive, coincident-fibers,\n"
         "numbers-gap, name-comma, name-not-ascii. Each refused line goes to standard\n"
         "error as FILE:LINE: message, and the rest of the file is still read.\n"
         "  --element NAME           only the section NAME: a set's name, an element's\n"
         "                           number, or PART.NAME for one within a part\n"
         "  --json FILE              the sections with their fibers, properties and\n"
         "                           warnings, and the refused lines, as one JSON object\n"
         "  --csv FILE               one row per fiber: part,element,number,name,area,\n"
         "                           coord1,coord2,material,file,line\n"
         "  --svg FILE               the section's fibers to scale, one colour per\n"
         "                           material: --element's, or the file's only section\n"
         "Exit 0: read, no line refused; 1: some line refused; 66: FILE cannot be read.\n";
}

// Whatever is not an option counts as FILE here, so "start=5" would be taken as a file name.
std::string InspectOperands::Take(const std::string& arg) {
  if (file) return "'" + MessageToken(arg) + "' is a second FILE";
  file = arg;
  return {};
}

int RunInspectCli(const CliArguments& read, const InspectOperands& operands, std::FILE* out,
                  std::FILE* err) {
  if (!operands.file) return InspectUsageError(err, "no input FILE given");
  const std::string& path = *operands.file;
  std::vector<NamedPath> paths = {{"FILE", path}};
  // The input is in the list too, so that an output cannot be the file about to be read.
  for (NamedPath& output : read.Outputs()) paths.push_back(std::move(output));
  if (const std::string clash = SameFileProblem(paths); !clash.empty()) {
    return InspectUsageError(err, clash);
  }

  // Open the files before reading, so that a bad path costs nothing.
  if (read.svg && !WriteWhole(*read.svg, "")) {
    std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", read.svg->c_str(),
                 std::strerror(errno));
    return kExitCannotCreate;
  }
  StreamedFile json_file, csv_file;
  for (auto [name, file] : {std::pair{&read.json, &json_file}, std::pair{&read.csv, &csv_file}}) {
    if (*name && (file->file = OpenForWriting(**name)) == nullptr) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*name)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }
  bool written = true;
  // Failures are gathered in written, which is looked at only at the end. The early returns below
  // use this just to close the files, as they have an exit code of their own.
  const auto close_files = [&] {
    if (read.json && !json_file.Close()) written = false;
    if (read.csv && !csv_file.Close()) written = false;
  };

  FileInputOpener opener;
  // The points are needed only for the picture, so they are kept only with --svg.
  ReadSections sections(/*keep_points=*/read.svg.has_value());
  ReadFiberObservers observers;
  observers.Add(sections);
  // Stays empty without --element. The writers need a test on the section itself, because the
  // indices in wanted do not exist until the reading is over.
  std::function<bool(const ReadSection&)> named;
  if (read.element) {
    named = [&read](const ReadSection& s) { return SectionNamed(s, *read.element); };
  }
  std::optional<InspectCsvWriter> csv;
  if (read.csv) {
    csv.emplace([&csv_file](std::string_view text) { csv_file.Write(text); }, sections, named);
    observers.Add(*csv);
  }
  std::optional<InspectJsonWriter> json;
  if (read.json) {
    json.emplace([&json_file](std::string_view text) { json_file.Write(text); }, path, sections,
                 named);
    observers.Add(*json);
  }
  const ReadInput input = ReadRebar(path, opener, observers);
  // The reason comes from the reading's own text and not from errno, which closing the files may
  // have changed.
  if (!input.opened) {
    close_files();
    std::fprintf(err, "kestrova-cli: cannot read '%s': %s\n", path.c_str(), input.why.c_str());
    return kExitCannotRead;
  }
  // Finished before the names are checked, so the CSV is complete even when --element turns out to
  // match nothing.
  if (csv) csv->Finish();

  std::vector<std::size_t> wanted;
  // This usage error can only be found after the reading. The output files exist by then, but
  // nothing has gone to standard output yet.
  if (const std::string problem = Wanted(read, path, sections, wanted); !problem.empty()) {
    close_files();
    return InspectUsageError(err, problem);
  }

  for (const InputError& error : input.errors) std::fprintf(err, "%s\n", error.Text().c_str());
  // The list may hold fewer errors than were counted. With 150 counted and 100 held, the 100 are
  // printed and the message says 50 more.
  if (input.error_count > static_cast<std::int64_t>(input.errors.size())) {
    std::fprintf(
        err, "kestrova-cli: %lld more refused lines are not listed\n",
        static_cast<long long>(input.error_count - static_cast<std::int64_t>(input.errors.size())));
  }
  const std::string summary = InspectSummaryText(path, input, sections) + "\n";
  std::fwrite(summary.data(), 1, summary.size(), out);
  // With --element this is a single section; otherwise it is all of them, in the table's order.
  for (const std::size_t index : wanted) {
    const std::string text = "\n" + InspectSectionText(sections.sections()[index]);
    std::fwrite(text.data(), 1, text.size(), out);
  }

  // An unspoiled JSON needs only its end, as its sections were written during the reading above.
  if (json && !json->spoiled()) {
    json->End(input);
  } else if (json) {
    // A section's fibers came again after another's: a second reading writes
    // each section whole, over what the first began.
    const bool closed = json_file.Close();
    json_file = {};
    // Opening for writing empties the file, so nothing of the first attempt remains.
    json_file.file = OpenForWriting(*read.json);
    if (json_file.file == nullptr) {
      std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
      // This return skips close_files, so the CSV has to be closed here.
      if (read.csv) csv_file.Close();
      return kExitWriteFailed;
    }
    // Carries a failed first close over to the new file's state, which would otherwise start out
    // clean.
    json_file.failed = !closed;
    // The wanted indices are known now, so they take the place of the name test.
    InspectJsonWriter again([&json_file](std::string_view text) { json_file.Write(text); }, path,
                            sections, wanted);
    // The new writer is the only observer this time; feeding the section table or the CSV again
    // would enter every fiber twice.
    ReadRebar(path, opener, again);
    // The refused lines and their count come from the first reading; the result of the second is
    // not used.
    again.End(input);
  }
  close_files();
  if (read.svg) {
    SectionPicture picture;
    // Empty only when the file has no sections, since a name without a match has already returned.
    if (wanted.empty()) {
      picture = DrawSectionPicture({}, "", 0, 0, kPictureSize, kPictureSize);
    } else {
      // Wanted refuses --svg for more than one section, so the first is the only one.
      const ReadSection& section = sections.sections()[wanted.front()];
      picture = DrawSectionPicture(section.points, section.first_name, 0, 0, kPictureSize,
                                   kPictureSize, MaterialKey(section));
    }
    if (!WriteWhole(*read.svg, SectionPictureSvg(picture))) written = false;
  }
  if (!written) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }
  // Refused lines change only the exit code; by now all the outputs have been written from the
  // lines that could be read.
  return input.error_count > 0 ? kExitLinesRefused : kExitPrinted;
}

}  // namespace kestrova
