// Fuzzes one Print of any page with hostile field texts and decimal
// separators, and checks what it leaves behind rather than mere survival:
//
//   - it ends completed, with the input error dialog (only on the pipe, box
//     and plate pages, with nothing written), or with an error box whose text
//     is one of the system's messages (a conversion error quotes one of the
//     page's own field texts, which indeed does not convert);
//   - the listing is empty or the two header lines followed by whole fibers,
//     every line ended by CR LF: a keyword line "*rebar,element=beam,material="
//     + material + ",name=rebar-" + number, and a data line element + "," +
//     area + "," + six-decimal + "," + six-decimal, where the names are the
//     field texts cut to 255 bytes and hold no line break, the number is a
//     "%.3d" text, and the area and coordinates are texts that read back and
//     print to themselves;
//   - a completed Print writes exactly the fibers its counts ask for;
//   - the figure is blue, with pens of 2, 5 or 10 pixels.
//
// Input: byte 0 picks the page, byte 1 the decimal separator; the rest,
// split at each 0x00 byte, gives the field texts in reading order, and a field
// without a piece keeps its initial text. A Print may write at most 10000
// fibers: a larger count ends in the "Too many fibers" box before any output.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/check_figure.h"
#include "core/field_reading.h"
#include "core/listing.h"
#include "core/number_text.h"
#include "core/page_input.h"
#include "core/print.h"
#include "core/print_error.h"
#include "sections/page_table.h"

namespace {

using namespace kestrova;

constexpr std::int64_t kFiberLimit = 10000;
constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};
constexpr std::string_view kKeywordStart = "*rebar,element=beam,material=";

struct Context {
  const PageSpec* page = nullptr;
  std::string separator;
  std::map<std::string_view, std::string> texts;  // every field, given or initial
  std::string listing;
};

[[noreturn]] void Fail(const Context& c, const std::string& what) {
  std::fprintf(stderr, "print_fuzz: %s\n  page %.*s, separator '%s'\n", what.c_str(),
               static_cast<int>(c.page->cli_name.size()), c.page->cli_name.data(),
               c.separator.c_str());
  for (const auto& [name, text] : c.texts) {
    std::fprintf(stderr, "  %.*s='%s'\n", static_cast<int>(name.size()), name.data(), text.c_str());
  }
  const std::size_t shown = std::min<std::size_t>(c.listing.size(), 2000);
  std::fprintf(stderr, "  listing (%zu bytes): %.*s\n", c.listing.size(), static_cast<int>(shown),
               c.listing.data());
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A six-decimal text: fixed with exactly six decimals, or for magnitudes of
// 10^18 and more the general form with an exponent of 18 or more; it reads
// back and prints to itself.
bool WellFormedSixDecimal(std::string_view s) {
  std::string_view body = s;
  if (body.starts_with('-')) body.remove_prefix(1);
  const std::size_t point = body.find('.');
  const std::size_t e = body.find('E');
  if (e == std::string_view::npos) {
    if (point == std::string_view::npos || point == 0 || body.size() - point - 1 != 6) return false;
    if (point > 1 && body[0] == '0') return false;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (i != point && !IsDigit(body[i])) return false;
    }
    if (s == "-0.000000") return false;
  } else {
    const std::string_view exponent = body.substr(e + 1);
    if (exponent.empty() || exponent.size() > 3 ||
        !std::all_of(exponent.begin(), exponent.end(), IsDigit)) {
      return false;
    }
    if (std::stoi(std::string(exponent)) < 18) return false;
  }
  try {
    return SixDecimalText(ReadRealField(s, ".")) == s;
  } catch (const PrintError&) {
    return false;
  }
}

// An area text reads back and is its own area text.
bool WellFormedArea(std::string_view s) {
  if (s.empty() || s.find_first_not_of("0123456789.-E") != std::string_view::npos) return false;
  try {
    return AreaText(ReadRealField(s, ".")) == s;
  } catch (const PrintError& e) {
    // Fifteen digits of the largest doubles round past the double range.
    return e.message() == kOverflowMessage && s.ends_with("1.79769313486232E308");
  }
}

// "%.3d": an optional minus, at least three digits, no padding beyond three.
bool WellFormedNumber(std::string_view s) {
  try {
    return FiberNumberText(ReadIntegerField(s)) == s;
  } catch (const PrintError&) {
    return false;
  }
}

void CheckName(const Context& c, std::string_view field, const std::string& name) {
  const std::string& text = c.texts.at(field);
  if (name.size() > kNameLimitBytes || !std::string_view(text).starts_with(name) ||
      (text.size() > kNameLimitBytes && name.size() + 3 < kNameLimitBytes)) {
    Fail(c, "the " + std::string(field) + " name is not its text cut to 255 bytes");
  }
}

void CheckListing(const Context& c, const std::string& element, const std::string& material,
                  std::int64_t& fibers) {
  const std::string& text = c.listing;
  fibers = 0;
  if (text.empty()) return;
  if (!text.starts_with(kListingHeader)) Fail(c, "the listing does not start with the header");
  if (!text.ends_with("\r\n")) Fail(c, "the listing does not end with CR LF");
  std::vector<std::string_view> lines;
  for (std::size_t begin = std::string_view(kListingHeader).size(); begin < text.size();) {
    const std::size_t end = text.find("\r\n", begin);
    const std::string_view line(text.data() + begin, end - begin);
    if (line.find_first_of("\r\n") != std::string_view::npos) Fail(c, "a bare CR or LF in a line");
    lines.push_back(line);
    begin = end + 2;
  }
  if (lines.size() % 2 != 0) Fail(c, "a fiber without its data line");
  const std::string keyword_start = std::string(kKeywordStart) + material + ",name=rebar-";
  const std::string data_start = element + ",";
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    const std::string_view keyword = lines[i];
    const std::string_view data = lines[i + 1];
    if (!keyword.starts_with(keyword_start) ||
        !WellFormedNumber(keyword.substr(keyword_start.size()))) {
      Fail(c, "malformed keyword line: " + std::string(keyword));
    }
    if (!data.starts_with(data_start)) Fail(c, "data line without the element name");
    const std::string_view rest = data.substr(data_start.size());
    const std::size_t comma1 = rest.find(',');
    const std::size_t comma2 = rest.find(',', comma1 + 1);
    if (comma1 == std::string_view::npos || comma2 == std::string_view::npos ||
        rest.find(',', comma2 + 1) != std::string_view::npos ||
        !WellFormedArea(rest.substr(0, comma1)) ||
        !WellFormedSixDecimal(rest.substr(comma1 + 1, comma2 - comma1 - 1)) ||
        !WellFormedSixDecimal(rest.substr(comma2 + 1))) {
      Fail(c, "malformed data line: " + std::string(data));
    }
  }
  fibers = static_cast<std::int64_t>(lines.size() / 2);
}

// The fibers the page's counts ask for (the count fields all read by now).
std::int64_t ExpectedFibers(const Context& c) {
  std::int64_t total = 0;
  const bool box = c.page->cli_name == "box";
  for (const FieldSpec& field : c.page->fields) {
    if (field.kind != FieldKind::kInteger || field.name == "start") continue;
    const std::int32_t count = ReadIntegerField(c.texts.at(field.name));
    total += (box ? 2 : 1) * std::max<std::int64_t>(count, 0);
  }
  return c.page->cli_name == "point" ? 1 : total;
}

bool IsConversionMessageOfField(const Context& c, const std::string& message) {
  for (const FieldSpec& field : c.page->fields) {
    const std::string& text = c.texts.at(field.name);
    if (field.kind == FieldKind::kReal && message == RealConversionMessage(text) + ".") {
      try {
        ReadRealField(text, c.separator);
      } catch (const PrintError& e) {
        if (RealConversionMessage(text) == e.message()) return true;
      }
    }
    if (field.kind == FieldKind::kInteger && message == IntegerConversionMessage(text) + ".") {
      try {
        ReadIntegerField(text);
      } catch (const PrintError&) {
        return true;
      }
    }
  }
  return false;
}

void CheckDrawing(const Context& c, const std::vector<FigureStep>& steps) {
  if (steps.empty() || steps[0].kind != FigureStepKind::kBlank)
    Fail(c, "the figure was not blanked");
  for (const FigureStep& step : steps) {
    if (step.kind == FigureStepKind::kPenColor && step.a != kFigureBlue) Fail(c, "a pen not blue");
    if (step.kind == FigureStepKind::kPenWidth && step.a != 2 && step.a != 5 && step.a != 10) {
      Fail(c, "a pen width other than 2, 5 or 10");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Context c;
  const auto pages = Pages();
  c.page = &pages[data[0] % pages.size()];
  c.separator = kSeparators[data[1] % std::size(kSeparators)];
  std::map<std::string, std::string> given;
  {
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    std::size_t begin = 0;
    for (const FieldSpec& field : c.page->fields) {
      if (begin > rest.size()) break;
      std::size_t end = rest.find('\0', begin);
      if (end == std::string_view::npos) end = rest.size();
      given[std::string(field.name)] = std::string(rest.substr(begin, end - begin));
      begin = end + 1;
    }
  }
  const NamedFieldTexts texts(std::move(given));
  for (const FieldSpec& field : c.page->fields) c.texts[field.name] = texts.Text(field);

  StringListingSink sink;
  CheckFigure figure(c.page->figure_width, c.page->figure_height);
  PrintOptions options;
  options.decimal_separator = c.separator;
  options.fiber_limit = kFiberLimit;
  // A generator that writes more than it announced would run past the limit.
  options.progress_every = 1000;
  options.progress = [](std::int64_t written) {
    if (written > kFiberLimit) throw PrintCancelled{};
  };
  const PrintResult result = RunPrint(*c.page, texts, sink, figure, options);
  c.listing = sink.text();
  CheckDrawing(c, figure.steps());

  const std::string& element_text = c.texts.at("element");
  const std::string& material_text = c.texts.at("material");
  // CR, LF and the Unicode line and paragraph separators all break a line.
  const auto breaks_line = [](const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos ||
           text.find("\u2028") != std::string::npos || text.find("\u2029") != std::string::npos;
  };
  const bool line_break = breaks_line(element_text) || breaks_line(material_text);
  const std::string element = ReadTextField(element_text);
  const std::string material = ReadTextField(material_text);
  CheckName(c, "element", element);
  CheckName(c, "material", material);
  std::int64_t fibers = 0;
  CheckListing(c, element, material, fibers);
  if (!c.listing.empty() && line_break) Fail(c, "a name with a line break reached the listing");

  const std::string message = result.message;
  switch (result.end) {
    case PrintEnd::kCompleted:
      if (c.listing.empty()) Fail(c, "completed without the header");
      if (fibers != ExpectedFibers(c)) {
        Fail(c, "completed with " + std::to_string(fibers) + " fibers, the counts ask for " +
                    std::to_string(ExpectedFibers(c)));
      }
      break;
    case PrintEnd::kInputError:
      if (message != kInputErrorText) Fail(c, "input error with the message " + message);
      if (!c.listing.empty()) Fail(c, "the input error dialog after output");
      if (c.page->cli_name != "pipe" && c.page->cli_name != "box" && c.page->cli_name != "plate") {
        Fail(c, "the input error dialog on a page without a dimension check");
      }
      break;
    case PrintEnd::kErrorBox: {
      const bool arithmetic = message == std::string(kDivisionByZeroMessage) + "." ||
                              message == std::string(kInvalidOperationMessage) + "." ||
                              message == std::string(kOverflowMessage) + ".";
      const bool conversion = IsConversionMessageOfField(c, message);
      const bool names = message == std::string(kElementLineBreakMessage) + "." ||
                         message == std::string(kMaterialLineBreakMessage) + ".";
      const bool too_many =
          message == "Too many fibers: at most " + std::to_string(kFiberLimit) + " per Print.";
      if (!arithmetic && !conversion && !names && !too_many)
        Fail(c, "unknown error box: " + message);
      if ((conversion || names || too_many) && !c.listing.empty()) {
        Fail(c, "a reading error after output: " + message);
      }
      if (names && !line_break) Fail(c, "a line-break error without a line break");
      break;
    }
    case PrintEnd::kCancelled:
      Fail(c, "the Print wrote more fibers than the limit without announcing them");
  }
  return 0;
}
