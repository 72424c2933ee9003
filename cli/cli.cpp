#include "cli/cli.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "core/figure_svg.h"
#include "core/print.h"

namespace kestrova {
namespace {

constexpr const char* kUsageLine =
    "usage: kestrova-cli PAGE [NAME=TEXT ...] [--ops FILE] [--svg FILE] "
    "[--decimal-separator C]\n"
    "       kestrova-cli --help | --version\n";

class ArgumentTexts : public FieldTexts {
 public:
  explicit ArgumentTexts(std::map<std::string, std::string> given) : given_(std::move(given)) {}
  std::string Text(const FieldSpec& field) const override {
    const auto it = given_.find(std::string(field.name));
    return it != given_.end() ? it->second : std::string(field.initial);
  }

 private:
  std::map<std::string, std::string> given_;
};

// Streams the listing to a FILE; nothing is written before the first line, so
// clearing has nothing to undo.
class FileListingSink : public ListingSink {
 public:
  explicit FileListingSink(std::FILE* out) : out_(out) {}
  void Clear() override {}
  void Write(std::string_view lines) override {
    if (std::fwrite(lines.data(), 1, lines.size(), out_) != lines.size()) failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  std::FILE* out_;
  bool failed_ = false;
};

// One UTF-8 character that cannot be mistaken for part of a number.
bool UsableSeparator(std::string_view s) {
  if (s.empty() || s.size() > 4) return false;
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length != s.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  }
  if (length == 1) {
    const char c = s[0];
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
        static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return false;
    }
  }
  return true;
}

int UsageError(std::FILE* err, const std::string& problem) {
  std::fprintf(err, "kestrova-cli: %s\n%sTry 'kestrova-cli --help'.\n", problem.c_str(),
               kUsageLine);
  return kExitUsage;
}

// Opens a file named in UTF-8 for writing, in binary.
std::FILE* OpenForWriting(const std::string& path) {
#ifdef _WIN32
  // The C library's narrow names are in the ANSI code page, not UTF-8.
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, nullptr, 0);
  if (size <= 0) {
    errno = EINVAL;
    return nullptr;
  }
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, wide.data(), size);
  return _wfopen(wide.c_str(), L"wb");
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

bool WriteFile(const std::string& path, const std::string& content) {
  std::FILE* file = OpenForWriting(path);
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::string CliHelpText() {
  std::string text = kUsageLine;
  text +=
      "\n"
      "One Print of one page. Standard output receives the page's listing byte for\n"
      "byte (CR LF line ends), including the lines written before a failure.\n"
      "A field not given keeps its initial text; TEXT is everything after the\n"
      "first '=', read exactly as if typed into the field.\n"
      "\n"
      "  --ops FILE               write the check figure's drawing steps, one per line\n"
      "  --svg FILE               write the check figure as an SVG image\n"
      "  --decimal-separator C    decimal separator of real fields (default: the\n"
      "                           locale's, '.' in the C locale)\n"
      "\n"
      "Exit status: 0 printed; 1 error box (its text on stderr); 2 input error\n"
      "dialog; 64 usage error; 73 an output file cannot be created; 74 a write failed.\n"
      "\n"
      "Pages and their fields, in reading order, with their initial texts:\n";
  for (const PageSpec& page : Pages()) {
    text += "\n  " + std::string(page.cli_name) + "  (" + std::string(page.caption) + ")\n";
    for (const FieldSpec& field : page.fields) {
      std::string line = "    " + std::string(field.name);
      line.resize(14, ' ');
      line += "\"" + std::string(field.initial) + "\"";
      line.resize(line.size() < 32 ? 32 : line.size() + 1, ' ');
      line += std::string(field.label_en);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      text += line + "\n";
    }
  }
  return text;
}

int RunCli(const std::vector<std::string>& args, const std::string& default_separator,
           std::FILE* out, std::FILE* err) {
  const PageSpec* page = nullptr;
  std::map<std::string, std::string> given;
  std::optional<std::string> ops_path, svg_path;
  std::string separator = default_separator.empty() ? "." : default_separator;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      const std::string help = CliHelpText();
      std::fwrite(help.data(), 1, help.size(), out);
      return kExitPrinted;
    }
    if (arg == "--version") {
      std::fprintf(out, "kestrova-cli %s\n", KESTROVA_VERSION);
      return kExitPrinted;
    }
    if (arg == "--ops" || arg == "--svg" || arg == "--decimal-separator") {
      if (i + 1 >= args.size()) return UsageError(err, "option " + arg + " needs a value");
      const std::string& value = args[++i];
      if (arg == "--ops") {
        ops_path = value;
      } else if (arg == "--svg") {
        svg_path = value;
      } else {
        if (!UsableSeparator(value)) {
          return UsageError(err,
                            "the decimal separator must be one character other than a "
                            "digit, sign, space or exponent letter");
        }
        separator = value;
      }
      continue;
    }
    if (arg.starts_with("--")) return UsageError(err, "unknown option '" + arg + "'");
    if (page == nullptr) {
      page = FindPage(arg);
      if (page == nullptr) return UsageError(err, "unknown page '" + arg + "'");
      continue;
    }
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      return UsageError(err, "'" + arg + "' is not NAME=TEXT");
    }
    const std::string name = arg.substr(0, eq);
    if (FindField(*page, name) == nullptr) {
      return UsageError(err,
                        "page '" + std::string(page->cli_name) + "' has no field '" + name + "'");
    }
    given[name] = arg.substr(eq + 1);
  }
  if (page == nullptr) return UsageError(err, "no PAGE given");

  // Open the figure files before printing, so that a bad path costs nothing.
  for (const auto* path : {&ops_path, &svg_path}) {
    if (*path && !WriteFile(**path, "")) {
      std::fprintf(err, "kestrova-cli: cannot create '%s': %s\n", (*path)->c_str(),
                   std::strerror(errno));
      return kExitCannotCreate;
    }
  }

  const ArgumentTexts texts(std::move(given));
  FileListingSink sink(out);
  CheckFigure figure(page->figure_width, page->figure_height, ops_path || svg_path);
  PrintOptions options;
  options.decimal_separator = separator;
  const PrintResult result = RunPrint(*page, texts, sink, figure, options);

  bool written = std::fflush(out) == 0 && !sink.failed();
  if (ops_path && !WriteFile(*ops_path, FigureOpsText(figure.steps()))) written = false;
  if (svg_path &&
      !WriteFile(*svg_path, FigureSvg(figure.steps(), figure.width(), figure.height()))) {
    written = false;
  }
  if (!written) {
    std::fprintf(err, "kestrova-cli: writing the output failed: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }

  switch (result.end) {
    case PrintEnd::kCompleted:
    case PrintEnd::kCancelled:
      return kExitPrinted;
    case PrintEnd::kInputError:
      std::fprintf(err, "%s\n", result.message.c_str());
      return kExitInputError;
    case PrintEnd::kErrorBox:
      std::fprintf(err, "%s\n", result.message.c_str());
      return kExitErrorBox;
  }
  return kExitPrinted;
}

}  // namespace kestrova
