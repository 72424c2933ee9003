#include "core/composite_file.h"

namespace kestrova {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void Refuse(int line, const std::string& problem) {
  throw CompositeFileError("line " + std::to_string(line) + ": " + problem);
}

// The words of one line, quotes taken off.
std::vector<std::string> Words(std::string_view line, int number) {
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
            Refuse(number, std::string("unknown escape '\\") + escaped + "' in quotes");
        }
      }
      if (!closed) Refuse(number, "a quote is not closed");
      if (i < line.size() && !Blank(line[i])) Refuse(number, "text follows a closing quote");
    }
    words.push_back(std::move(word));
  }
}

}  // namespace

Composite ReadCompositeFile(std::string_view text, std::span<const PageSpec> pages) {
  Composite composite;
  int number = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;

    const std::vector<std::string> words = Words(line, number);
    CompositePart part;
    part.line = number;
    for (const PageSpec& page : pages) {
      if (page.cli_name == words[0]) part.page = &page;
    }
    if (part.page == nullptr) Refuse(number, "unknown page '" + words[0] + "'");
    for (std::size_t w = 1; w < words.size(); ++w) {
      const std::size_t eq = words[w].find('=');
      if (eq == std::string::npos) Refuse(number, "'" + words[w] + "' is not NAME=TEXT");
      const std::string name = words[w].substr(0, eq);
      if (FindField(*part.page, name) == nullptr) {
        Refuse(number,
               "page '" + std::string(part.page->cli_name) + "' has no field '" + name + "'");
      }
      part.texts[name] = words[w].substr(eq + 1);
    }
    composite.parts.push_back(std::move(part));
  }
  return composite;
}

std::string CompositeFileWord(std::string_view text) {
  bool plain = !text.empty();
  for (const char c : text) {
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
        word += c;
    }
  }
  return word + "\"";
}

std::string CompositeFileText(const Composite& composite) {
  std::string text;
  for (const CompositePart& part : composite.parts) {
    text += part.page->cli_name;
    for (const FieldSpec& field : part.page->fields) {
      if (field.name == "start") continue;
      const auto given = part.texts.find(std::string(field.name));
      text += ' ';
      text += field.name;
      text += '=';
      text += CompositeFileWord(given != part.texts.end() ? std::string_view(given->second)
                                                          : field.initial);
    }
    text += '\n';
  }
  return text;
}

}  // namespace kestrova
