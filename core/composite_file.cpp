/*
 * Converts a composite between its text file and its parts, line by line in both directions.
 * Reading cuts the text into lines and each line into words with quotes and escapes already
 * resolved, then looks up the first word as a page and the others as fields of that page; the
 * first problem met throws with its line number, so no partial composite comes back. Writing puts
 * out the start line and one line per part, quoting texts so that the word splitter returns them
 * whole. The decimal point is swapped for the separator on the way in and back on the way out.
 */
#include "core/composite_file.h"

#include "core/message_token.h"

namespace kestrova {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kStartWord = "start=";

bool Blank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void Refuse(int line, const std::string& problem) {
  throw CompositeFileError("line " + std::to_string(line) + ": " + problem);
}

// The words of one line, quotes taken off.
std::vector<std::string> Words(std::string_view line, int number) {
  // A quote may open in the middle of a word, so a name and its text stay together: element="a b"
  // x=1 gives the two words element=a b and x=1. A pair of quotes with nothing inside still yields
  // an empty word.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && Blank(line[i])) ++i;
    if (i >= line.size()) return words;
    std::string word;
    while (i < line.size() && !Blank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash as the last character of the line has nothing to escape and is kept as it
        // stands; the quote is then still open, so the line is refused below.
        if (c != '\\' || i >= line.size()) {
          word += c;
          continue;
        }
        const char escaped = line[i++];
        switch (escaped) {
          case 'n':
            word += '\n';
            break;
          case 'r':
            word += '\r';
            break;
          case 't':
            word += '\t';
            break;
          case '"':
          case '\\':
            word += escaped;
            break;
          default:
            Refuse(number, "unknown escape '\\" + MessageToken(std::string_view(&escaped, 1)) +
                               "' in quotes");
        }
      }
      if (!closed) Refuse(number, "a quote is not closed");
      // Quoted text must end its word, so "1""2" is refused as well, not joined.
      if (i < line.size() && !Blank(line[i])) Refuse(number, "text follows a closing quote");
    }
    words.push_back(std::move(word));
  }
}

// Every `from` in `text` replaced by `to`.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` matches without moving `begin` on, so the loop below would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t begin = 0;
  // The search runs over `text`, not `out`, so a `to` that contains `from` is not replaced again.
  // For "314.2" with "." to ",": the match is at 3, "314" and "," are appended, `begin` becomes 4
  // and the tail "2" follows.
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, begin)) {
    out.append(text.substr(begin, at - begin)).append(to);
    begin = at + from.size();
  }
  return out.append(text.substr(begin));
}

// A real field's text from the file, with the separator in force for ".".
// The file's decimal point is always ".": a "," (or the separator in force)
// there was written by hand or by a machine that wrote its own, and would
// read differently elsewhere.
std::string RealFromFile(const std::string& text, std::string_view name, std::string_view separator,
                         int line) {
  // Must run before the replacement, which puts the separator in itself. An empty separator would
  // be found in every text, so the caller turns it into "." first.
  for (const std::string_view foreign : {std::string_view(","), separator}) {
    if (foreign != "." && text.find(foreign) != std::string::npos) {
      Refuse(line, "field '" + MessageToken(name) + "' holds '" + MessageToken(foreign) +
                       "': composite files write reals with '.'");
    }
  }
  return separator == "." ? text : Replaced(text, ".", separator);
}

// The next line of `text` from `begin`, without its end; `begin` moves past
// the end (LF, CR LF or CR).
std::string_view NextLine(std::string_view text, std::size_t& begin) {
  std::size_t end = text.find_first_of("\r\n", begin);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(begin, end - begin);
  // After a last line with no end this is one past the size of the text, so the caller has to
  // compare `begin` with the size before the next call. In "a\r\nb" the end is at 1 and `begin`
  // goes to 2, then to 3: the pair counts as one line.
  begin = end + 1;
  if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++begin;
  return line;
}

}  // namespace

// The parts keep pointers into `pages`, so that table must outlive the returned composite.
Composite ReadCompositeFile(std::string_view text, std::span<const PageSpec> pages,
                            std::string_view decimal_separator) {
  if (decimal_separator.empty()) decimal_separator = ".";
  Composite composite;
  bool start_read = false;
  int number = 0;
  std::size_t begin = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (begin < text.size()) {
    const std::string_view line = NextLine(text, begin);
    ++number;
    const std::size_t first = line.find_first_not_of(" \t");
    // Skipped lines have been counted already, which keeps the reported numbers true to the file.
    // A line that passes has a non-blank character, so `words` is not empty and words[0] is valid.
    if (first == std::string_view::npos || line[first] == '#') continue;

    const std::vector<std::string> words = Words(line, number);
    // Tested after the quotes are gone, so start="7" gives 7. `start_read` is a flag of its own
    // because a start= with empty text counts as given too.
    if (words[0].starts_with(kStartWord)) {
      if (words.size() > 1) Refuse(number, "start= stands on a line of its own");
      if (start_read) Refuse(number, "a second start= line");
      start_read = true;
      composite.start = words[0].substr(kStartWord.size());
      continue;
    }
    CompositePart part;
    part.line = number;
    for (const PageSpec& page : pages) {
      if (page.cli_name == words[0]) part.page = &page;
    }
    if (part.page == nullptr) Refuse(number, "unknown page '" + MessageToken(words[0]) + "'");
    for (std::size_t w = 1; w < words.size(); ++w) {
      const std::size_t eq = words[w].find('=');
      if (eq == std::string::npos) {
        Refuse(number, "'" + MessageToken(words[w]) + "' is not NAME=TEXT");
      }
      const std::string name = words[w].substr(0, eq);
      const FieldSpec* field = FindField(*part.page, name);
      if (field == nullptr) {
        Refuse(number, "page '" + std::string(part.page->cli_name) + "' has no field '" +
                           MessageToken(name) + "'");
      }
      std::string field_text = words[w].substr(eq + 1);
      if (field->kind == FieldKind::kReal) {
        // Other kinds keep their text untouched, so a comma in a name such as "bars, outer" is
        // accepted.
        field_text = RealFromFile(field_text, name, decimal_separator, number);
      }
      part.texts[name] = std::move(field_text);
    }
    composite.parts.push_back(std::move(part));
  }
  return composite;
}

std::string CompositeFileWord(std::string_view text) {
  bool plain = !text.empty();
  for (const char c : text) {
    // Without the cast, where char is signed, UTF-8 bytes above 0x7F would be negative, pass as
    // below 0x20 and force quotes on plain names.
    if (Blank(c) || c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      plain = false;
    }
  }
  if (plain) return std::string(text);
  std::string word = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        word += "\\\"";
        break;
      case '\\':
        word += "\\\\";
        break;
      case '\n':
        word += "\\n";
        break;
      case '\r':
        word += "\\r";
        break;
      case '\t':
        word += "\\t";
        break;
      default:
        // Remaining control characters go in raw; the reader takes them as they are between
        // quotes.
        word += c;
    }
  }
  return word + "\"";
}

std::string CompositeFileText(const Composite& composite, std::string_view decimal_separator) {
  std::string text = std::string(kStartWord) + CompositeFileWord(composite.start) + "\n";
  for (const CompositePart& part : composite.parts) {
    text += part.page->cli_name;
    for (const FieldSpec& field : part.page->fields) {
      // The start number belongs to the whole composite and is already written above.
      if (field.name == "start") continue;
      const auto given = part.texts.find(std::string(field.name));
      text += ' ';
      text += field.name;
      text += '=';
      if (given == part.texts.end()) {
        text += CompositeFileWord(field.initial);  // written with "." already
      } else if (field.kind == FieldKind::kReal && decimal_separator != ".") {
        // With an empty separator Replaced returns the text unchanged.
        text += CompositeFileWord(Replaced(given->second, decimal_separator, "."));
      } else {
        text += CompositeFileWord(given->second);
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace kestrova
