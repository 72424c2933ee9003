/*
 * Tests a text buffer that stores each kind of line break as a single byte and writes each one as
 * CR LF when text is copied out. Offsets therefore count stored bytes, not the bytes that were
 * appended. Append and Replace both have to keep the index of line starts in step with the text,
 * and Append also has to remember a CR at the end of one piece, since an LF at the start of the
 * next belongs to the same break.
 */
#include "core/text_store.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace kestrova {
namespace {

// Copies each line, without its break, into a string of its own, so the list stays valid when the
// store changes afterwards.
std::vector<std::string> Lines(const TextStore& text) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < text.line_count(); ++i) lines.emplace_back(text.Line(i));
  return lines;
}

using LineList = std::vector<std::string>;

TEST(TextStoreTest, EmptyIsOneEmptyLine) {
  TextStore text;
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(Lines(text), LineList{""});
  EXPECT_EQ(text.CopyText(), "");
}

TEST(TextStoreTest, ListingKeepsItsLinesAndCopiesAsWritten) {
  TextStore text;
  const std::string listing =
      "*Transverse Shear\r\n1e+10,1e+10\r\n"
      "*rebar,element=beam,material=iSteel01,name=rebar-001\r\n"
      "_PickedSet2,298.451302,93.830392,14.861274\r\n";
  text.Append(listing);
  EXPECT_EQ(Lines(text), (LineList{"*Transverse Shear", "1e+10,1e+10",
                                   "*rebar,element=beam,material=iSteel01,name=rebar-001",
                                   "_PickedSet2,298.451302,93.830392,14.861274", ""}));
  // Each of the four CR LF pairs is stored as one byte, so the store is four bytes shorter than
  // its input.
  EXPECT_EQ(text.size(), listing.size() - 4);
  EXPECT_EQ(text.CopyText(), listing);
  EXPECT_EQ(text.LineStart(1), 18u);
  EXPECT_EQ(text.LineEnd(0), 17u);
  EXPECT_EQ(text.LineOf(17), 0u);  // the break belongs to the line it ends
  EXPECT_EQ(text.LineOf(18), 1u);
  // The offset just past the last byte is valid too: it lies on the empty line that the final
  // break opens.
  EXPECT_EQ(text.LineOf(text.size()), 4u);
}

struct BreakCase {
  const char* what;
  std::vector<std::string> pieces;
  LineList lines;
  std::string copied;
};

class TextStoreBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextStoreBreaks, EachKindOfBreakIsOneCrLf) {
  TextStore text;
  // Each piece is an Append of its own, which is what lets a case split a CR LF pair between two
  // calls.
  for (const std::string& piece : GetParam().pieces) text.Append(piece);
  EXPECT_EQ(Lines(text), GetParam().lines);
  EXPECT_EQ(text.CopyText(), GetParam().copied);
}

// U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8, while U+2026 is E2 80 A6, so a break can
// be recognised only after its third byte. An E2 with nothing behind it is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextStoreBreaks,
    ::testing::Values(
        BreakCase{"lone LF", {"a\nb"}, {"a", "b"}, "a\r\nb"},
        BreakCase{"lone CR", {"a\rb"}, {"a", "b"}, "a\r\nb"},
        BreakCase{"CR CR LF is two breaks", {"a\r\r\nb"}, {"a", "", "b"}, "a\r\n\r\nb"},
        BreakCase{"LF CR is two breaks", {"a\n\rb"}, {"a", "", "b"}, "a\r\n\r\nb"},
        BreakCase{"line separator", {"a\u2028b"}, {"a", "b"}, "a\r\nb"},
        BreakCase{"paragraph separator", {"a\u2029b"}, {"a", "b"}, "a\r\nb"},
        // Other characters from the same lead byte stay: U+2026, U+20AC.
        BreakCase{"ellipsis and euro kept", {"\u2026\u20ac"}, {"\u2026\u20ac"}, "\u2026\u20ac"},
        BreakCase{"no-break space kept", {"x\u00a0y"}, {"x\u00a0y"}, "x\u00a0y"},
        BreakCase{"lead byte at the end kept", {"a\xe2"}, {"a\xe2"}, "a\xe2"},
        BreakCase{"CR LF split over two pieces", {"a\r", "\nb"}, {"a", "b"}, "a\r\nb"},
        BreakCase{"CR then text in the next piece", {"a\r", "b"}, {"a", "b"}, "a\r\nb"},
        BreakCase{"trailing break gives an empty last line", {"a\r\n"}, {"a", ""}, "a\r\n"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so other characters are
      // replaced. The cast matters because isalnum is undefined for negative char values.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct ReplaceCase {
  const char* what;
  std::string before;
  // A half-open range of stored offsets; equal ends make a pure insertion, and in "ab\ncd" offset
  // 5 is the end of the text.
  std::size_t from, to;
  std::string inserted;
  LineList lines;
};

class TextStoreReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(TextStoreReplace, KeepsTheLineIndex) {
  const ReplaceCase& c = GetParam();
  TextStore text;
  text.Append(c.before);
  text.Replace(c.from, c.to, c.inserted);
  EXPECT_EQ(Lines(text), c.lines);
  // The index agrees with a store filled with the result at once.
  TextStore fresh;
  fresh.Append(std::string(text.Bytes(0, text.size())));
  ASSERT_EQ(text.line_count(), fresh.line_count());
  for (std::size_t i = 0; i < text.line_count(); ++i) {
    EXPECT_EQ(text.LineStart(i), fresh.LineStart(i)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextStoreReplace,
    ::testing::Values(
        ReplaceCase{"type at the end", "ab\ncd", 5, 5, "e", {"ab", "cde"}},
        ReplaceCase{"type in the first line", "ab\ncd", 1, 1, "x", {"axb", "cd"}},
        ReplaceCase{"Return splits a line", "ab\ncd", 1, 1, "\n", {"a", "b", "cd"}},
        ReplaceCase{"delete a break joins lines", "ab\ncd\nef", 2, 3, "", {"abcd", "ef"}},
        ReplaceCase{"delete across lines", "ab\ncd\nef", 1, 7, "", {"af"}},
        ReplaceCase{"paste CR LF lines", "ab\ncd", 2, 2, "1\r\n2\r\n", {"ab1", "2", "", "cd"}},
        ReplaceCase{
            "replace a selection by lines", "ab\ncd\nef", 1, 4, "X\u2028Y", {"aX", "Yd", "ef"}},
        ReplaceCase{"replace everything", "ab\ncd", 0, 5, "", {""}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(TextStoreTest, CopyTextOfAPart) {
  TextStore text;
  text.Append("ab\ncd\nef");
  // Offsets 1 to 7 cover six stored bytes, which come out as eight because both breaks widen to CR
  // LF.
  EXPECT_EQ(text.CopyText(1, 7), "b\r\ncd\r\ne");
  EXPECT_EQ(text.CopyText(2, 3), "\r\n");
  EXPECT_EQ(text.CopyText(4, 4), "");
}

TEST(TextStoreTest, ClearForgetsAPendingCr) {
  TextStore text;
  text.Append("a\r");
  // If the CR were still remembered, the LF that follows would be swallowed as its second half and
  // the only line would be "b".
  text.Clear();
  text.Append("\nb");
  EXPECT_EQ(Lines(text), (LineList{"", "b"}));
}

TEST(TextStoreTest, ManyLinesGrowWithoutLosingAny) {
  TextStore text;
  std::string expected;
  for (int i = 0; i < 100000; ++i) {
    const std::string line = "line " + std::to_string(i) + "\r\n";
    text.Append(line);
    expected += line;
  }
  // The break after the last numbered line opens one more, empty line.
  EXPECT_EQ(text.line_count(), 100001u);
  EXPECT_EQ(text.Line(99999), "line 99999");
  EXPECT_EQ(text.CopyText(), expected);
}

}  // namespace
}  // namespace kestrova
