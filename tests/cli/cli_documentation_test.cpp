// The options `kestrova-cli --help` names are the options its manual page and
// the help document's command-line chapter describe, no more and no fewer; the
// controls the help document names are named as the window shows them. So the
// documents cannot fall behind the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/cli.h"

namespace {

std::string ReadDocument(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every "--name" in a text. roff writes a minus as "\-", so that is read as
// "-" first: "\-\-decimal\-separator" -> "--decimal-separator".
std::set<std::string> OptionsIn(std::string text) {
  for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
    text.erase(at, 1);
  }
  static const std::regex kOption("--[a-z](?:[a-z-]*[a-z])?");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kOption);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

std::string Listed(const std::set<std::string>& options) {
  std::string list;
  for (const std::string& option : options) list += " " + option;
  return list.empty() ? " (none)" : list;
}

TEST(CliDocumentationTest, ReadsOptionsAsRoffAndMarkdownWriteThem) {
  const struct {
    const char* text;
    std::set<std::string> options;
  } cases[] = {
      {".BI \\-\\-decimal\\-separator \" C\"", {"--decimal-separator"}},  // roff's minus
      {"`--json FILE` and `--csv FILE`", {"--csv", "--json"}},            // Markdown
      {"|---|---|\n--- a rule, -x and - are not options", {}},
      {"[--check]", {"--check"}},  // the bracket is not part of the name
  };
  for (const auto& c : cases) EXPECT_EQ(OptionsIn(c.text), c.options) << c.text;
}

TEST(CliDocumentationTest, DocumentsNameTheOptionsOfHelp) {
  const std::set<std::string> in_help = OptionsIn(kestrova::CliHelpText());
  ASSERT_TRUE(in_help.contains("--decimal-separator")) << Listed(in_help);
  const char* documents[] = {"man/kestrova-cli.1", "help/07-command-line.md"};
  for (const char* document : documents) {
    const std::string text = ReadDocument(std::string(KESTROVA_DOC_DIR) + "/" + document);
    ASSERT_FALSE(text.empty()) << document << " cannot be read";
    const std::set<std::string> in_document = OptionsIn(text);
    std::set<std::string> missing, extra;
    std::ranges::set_difference(in_help, in_document, std::inserter(missing, missing.end()));
    std::ranges::set_difference(in_document, in_help, std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << document << " does not name" << Listed(missing);
    EXPECT_TRUE(extra.empty()) << document << " names what --help does not:" << Listed(extra);
  }
}

// A control's name in bold that holds Chinese ("**输出 Print**") is the
// text the window shows on it, word for word.
TEST(CliDocumentationTest, HelpNamesControlsAsTheWindowShowsThem) {
  std::string window_texts;
  for (const auto& entry : std::filesystem::directory_iterator(KESTROVA_APP_DIR)) {
    if (entry.path().extension() == ".cpp") window_texts += ReadDocument(entry.path().string());
  }
  ASSERT_NE(window_texts.find("\"输出 Print\""), std::string::npos);
  static const std::regex kBold("\\*\\*([^*]+)\\*\\*");
  int names = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(KESTROVA_DOC_DIR) + "/help")) {
    const std::string text = ReadDocument(entry.path().string());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kBold);
         it != std::sregex_iterator(); ++it) {
      // Markdown takes a line break inside the bold for a blank.
      const std::string name = std::regex_replace((*it)[1].str(), std::regex("\\s+"), " ");
      const bool chinese = std::ranges::any_of(name, [](char c) { return c & 0x80; });
      if (!chinese) continue;
      ++names;
      EXPECT_NE(window_texts.find("\"" + name + "\""), std::string::npos)
          << entry.path().filename() << " names a control \"" << name
          << "\" that the window does not show";
    }
  }
  EXPECT_GT(names, 0);
}

// Every warning code the check gives has its entry in the check chapter.
TEST(CliDocumentationTest, HelpDocumentsEveryWarningCode) {
  static const std::regex kCode(
      R"((?:Warn\(check,|push_back\(|NoShape\()\s*\{?\s*"([a-z]+(?:-[a-z]+)+)\")");
  std::set<std::string> codes;
  for (const char* folder : {"/../core", "/../sections"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(KESTROVA_DOC_DIR) + folder)) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = ReadDocument(entry.path().string());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kCode);
           it != std::sregex_iterator(); ++it) {
        codes.insert((*it)[1].str());
      }
    }
  }
  ASSERT_TRUE(codes.contains("thick-wall")) << Listed(codes);
  ASSERT_TRUE(codes.contains("area-precision")) << Listed(codes);
  const std::string chapter =
      ReadDocument(std::string(KESTROVA_DOC_DIR) + "/help/05-section-check.md");
  for (const std::string& code : codes) {
    EXPECT_NE(chapter.find("- **" + code + "** ("), std::string::npos)
        << "chapter 5 has no entry for " << code;
  }
}

}  // namespace
