/*
 * Checks the table of pages that Pages() returns and FindPage searches: how many pages there are,
 * which fields they have and in what order, and how control names follow from the page number. The
 * expected field order is spelled out per page, so adding, renaming or moving a field has to be
 * matched here.
 */
#include "sections/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kestrova {
namespace {

TEST(PageTable, EveryPageHasTheCommonFieldsLast) {
  ASSERT_EQ(Pages().size(), 7u);
  for (const PageSpec& page : Pages()) {
    const auto n = page.fields.size();
    // Keeps the unsigned n - 3 below from wrapping round on a short list.
    ASSERT_GE(n, 5u) << page.cli_name;
    EXPECT_EQ(page.fields[n - 1].name, "start") << page.cli_name;
    EXPECT_EQ(page.fields[n - 2].name, "material") << page.cli_name;
    EXPECT_EQ(page.fields[n - 3].name, "element") << page.cli_name;
    EXPECT_EQ(page.fields[n - 2].control, "ComboBox" + std::to_string(page.number));
    // Four button numbers fall to each page, Print the first and exit the last: page 3 has Button9
    // and Button12.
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
    for (const FieldSpec& field : page->fields)
      joined += (joined.empty() ? "" : " ") + std::string(field.name);
    EXPECT_EQ(joined, names);
  }
}

TEST(PageTable, FindPageByCommandLineName) {
  ASSERT_NE(FindPage("i-section"), nullptr);
  EXPECT_EQ(FindPage("i-section")->number, 3);
  EXPECT_EQ(FindPage("Pipe"), nullptr) << "names are exact";
  EXPECT_EQ(FindPage(""), nullptr);
}

}  // namespace
}  // namespace kestrova
