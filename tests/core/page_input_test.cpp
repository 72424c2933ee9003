/*
 * Follows field texts from a name-to-text map, through typed reading against a page's field list,
 * to a printed listing. NamedFieldTexts supplies the given text or the field's initial one,
 * PageInput turns it into a number or a checked name, and RunPrint uses both to run the page. The
 * decimal separator affects how reals are read, and must match the one used for the initial texts.
 */
#include "core/page_input.h"

#include <gtest/gtest.h>

#include "core/print.h"
#include "tests/support/made_up_page.h"
#include "tests/support/print_error_matchers.h"

namespace kestrova {
namespace {

using testing::kStripPage;

// $14 is hexadecimal, hence 20. c1 is not in the map, so its initial text is read instead.
TEST(PageInput, ReadsByNameWithTheGivenSeparator) {
  const NamedFieldTexts texts({{"L", "1,5"}, {"n", "$14"}});
  const PageInput in(kStripPage, texts, ",");
  EXPECT_EQ(in.Real("L"), 1.5);
  EXPECT_EQ(in.Integer("n"), 20);
  EXPECT_EQ(in.Real("c1"), 0);  // initial text
}

// Names go into the listing unchanged, where a break would start a new line: the first case would
// add a line beginning with an asterisk, like the listing's own headings. The Unicode line and
// paragraph separators count as breaks too.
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
    const NamedFieldTexts texts(std::map<std::string, std::string>{{c.field, c.text}});
    const PageInput in(kStripPage, texts, ".");
    EXPECT_PRINT_ERROR(in.Name(c.field), c.message);
  }
}

TEST(PageInput, NamesAreCutTo255Bytes) {
  const NamedFieldTexts texts({{"element", std::string(300, 'x')}, {"material", "Q345 steel"}});
  const PageInput in(kStripPage, texts, ".");
  EXPECT_EQ(in.Name("element"), std::string(255, 'x'));
  // The space inside the name is kept.
  EXPECT_EQ(in.Name("material"), "Q345 steel");
}

TEST(NamedFieldTexts, GivenTextElseTheInitialOne) {
  const NamedFieldTexts texts({{"n", "4"}, {"element", ""}});
  EXPECT_EQ(texts.Text(*FindField(kStripPage, "n")), "4");
  // A field present in the map with empty text must not fall back to its initial one.
  EXPECT_EQ(texts.Text(*FindField(kStripPage, "element")), "") << "an empty text is a given text";
  EXPECT_EQ(texts.Text(*FindField(kStripPage, "L")), "100");
  EXPECT_EQ(NamedFieldTexts().Text(*FindField(kStripPage, "material")), "iSteel01");
}

// Initial reals are stored with a point. Under a comma separator that point would not read back,
// so it is replaced, but only in real fields; a point in a name is part of the name.
TEST(NamedFieldTexts, InitialRealsTakeTheSeparatorInForce) {
  constexpr FieldSpec kArea = {
      "A", "Edit43", "钢筋面积 A", "Reinforce Area", "314.2", FieldKind::kReal, 43};
  constexpr FieldSpec kName = {
      "element", "Edit47", "单元名称", "Element Name", "a.b", FieldKind::kElementName, 47};
  EXPECT_EQ(InitialText(kArea, ","), "314,2");
  EXPECT_EQ(InitialText(kArea, "."), "314.2");
  EXPECT_EQ(InitialText(kArea, "\xD9\xAB"),
            "314\xD9\xAB"
            "2")
      << "a multi-byte separator";
  EXPECT_EQ(InitialText(kName, ","), "a.b") << "names are never rewritten";
  const NamedFieldTexts texts({{"c1", "1.5"}}, DecimalSeparator{","});
  EXPECT_EQ(texts.Text(kArea), "314,2");
  // The text was given, so its point stays although the separator is a comma.
  EXPECT_EQ(texts.Text(*FindField(kStripPage, "c1")), "1.5") << "a given text is as given";
}

// L keeps its initial 100 and n is 2, so the expected 25 and 75 are the middles of two halves of
// 50. The comma applies to input alone: c2 is typed as 1,5 and listed as 1.500000.
TEST(RunPrint, APageIsAGeneratorAndARow) {
  StringListingSink sink;
  CheckFigure figure(kStripPage.figure_width, kStripPage.figure_height);
  PrintOptions options;
  options.decimal_separator = ",";
  const PrintResult result =
      RunPrint(kStripPage, NamedFieldTexts({{"n", "2"}, {"c2", "1,5"}}), sink, figure, options);
  EXPECT_EQ(result.end, PrintEnd::kCompleted);
  EXPECT_EQ(sink.text(),
            "*Transverse Shear\r\n1e+10,1e+10\r\n"
            "*rebar,element=beam,material=iSteel01,name=rebar-001\r\n"
            "_PickedSet2,50,25.000000,1.500000\r\n"
            "*rebar,element=beam,material=iSteel01,name=rebar-002\r\n"
            "_PickedSet2,50,75.000000,1.500000\r\n");
}

}  // namespace
}  // namespace kestrova
