#include "core/page_input.h"

#include <gtest/gtest.h>

#include "core/page_table.h"
#include "tests/support/page_print.h"
#include "tests/support/print_error_matchers.h"

namespace kestrova {
namespace {

using testing::OverrideTexts;

TEST(PageInput, ReadsByNameWithTheGivenSeparator) {
  const OverrideTexts texts({{"D", "1,5"}, {"n", "$14"}});
  const PageInput in(*FindPage("pipe"), texts, ",");
  EXPECT_EQ(in.Real("D"), 1.5);
  EXPECT_EQ(in.Integer("n"), 20);
  EXPECT_EQ(in.Real("t"), 10);  // initial text
}

TEST(PageInput, LineBreaksInNamesEndThePrint) {
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  } const cases[] = {
      {"element", "Set\r\n*Boundary", "The element name must not contain a line break"},
      {"element", "a\nb", "The element name must not contain a line break"},
      {"material", "m\r", "The fiber material name must not contain a line break"},
      {"element", "Set\u2028A", "The element name must not contain a line break"},
      {"material", "Steel\u2029B", "The fiber material name must not contain a line break"},
  };
  for (const auto& c : cases) {
    const OverrideTexts texts(std::map<std::string, std::string>{{c.field, c.text}});
    const PageInput in(*FindPage("pipe"), texts, ".");
    EXPECT_PRINT_ERROR(in.Name(c.field), c.message);
  }
}

TEST(PageInput, NamesAreCutTo255Bytes) {
  const OverrideTexts texts({{"element", std::string(300, 'x')}, {"material", "Q345 steel"}});
  const PageInput in(*FindPage("pipe"), texts, ".");
  EXPECT_EQ(in.Name("element"), std::string(255, 'x'));
  EXPECT_EQ(in.Name("material"), "Q345 steel");
}

TEST(PageTable, EveryPageHasTheCommonFieldsLast) {
  ASSERT_EQ(Pages().size(), 7u);
  for (const PageSpec& page : Pages()) {
    const auto n = page.fields.size();
    ASSERT_GE(n, 5u) << page.cli_name;
    EXPECT_EQ(page.fields[n - 1].name, "start") << page.cli_name;
    EXPECT_EQ(page.fields[n - 2].name, "material") << page.cli_name;
    EXPECT_EQ(page.fields[n - 3].name, "element") << page.cli_name;
    EXPECT_EQ(page.fields[n - 2].control, "ComboBox" + std::to_string(page.number));
    EXPECT_EQ(page.print_button, "Button" + std::to_string(4 * page.number - 3));
    EXPECT_EQ(page.exit_button, "Button" + std::to_string(4 * page.number));
  }
}

TEST(PageTable, CommandLineNamesInReadingOrder) {
  const std::pair<const char*, const char*> expected[] = {
      {"pipe", "D t n c1 c2 element material start"},
      {"box", "a b t n1 n2 c1 c2 element material start"},
      {"i-section", "b1 t1 b2 t2 h t3 n1 n2 n3 c1 c2 element material start"},
      {"plate", "a t n c1 c2 theta element material start"},
      {"circle", "D A n c1 c2 element material start"},
      {"row", "d A n c1 c2 theta element material start"},
      {"point", "A c1 c2 element material start"},
  };
  for (const auto& [page_name, names] : expected) {
    const PageSpec* page = FindPage(page_name);
    ASSERT_NE(page, nullptr) << page_name;
    std::string joined;
    for (const FieldSpec& field : page->fields) joined += (joined.empty() ? "" : " ") + std::string(field.name);
    EXPECT_EQ(joined, names);
  }
}

}  // namespace
}  // namespace kestrova
