#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kestrova {
namespace {

TEST(Utf8Test, CharacterLengthsAsUnicodesTableHasThem) {
  const struct {
    std::string_view text;
    std::size_t length;
  } cases[] = {
      {"a", 1},
      {"\xC3\xA9", 2},          // é
      {"\xE9\x92\xA2", 3},      // 钢
      {"\xF0\x9F\x98\x80", 4},  // an emoji
      {"\xE9\x92", 0},          // cut short at the end
      {"\xE9\x92x", 0},         // cut short by ASCII
      {"\xC0\xAF", 0},          // overlong "/"
      {"\xE0\x80\xAF", 0},      // overlong three bytes
      {"\xED\xA0\x80", 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\x80", 0},              // a continuation byte alone
      {"\xFF", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8CharacterLength(c.text, 0), c.length) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace kestrova
