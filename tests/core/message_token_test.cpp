/*
 * Checks how text from outside is made fit to show in a message. Control characters and bytes that
 * are not valid UTF-8 become \x and two lowercase hex digits, while other text stays as it is.
 * MessageToken also cuts after 80 characters and adds an ellipsis; MessagePath escapes but keeps
 * the full length.
 */
#include "core/message_token.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

std::string Xs(std::size_t n) { return std::string(n, 'x'); }

TEST(MessageToken, EscapesControlsAndCutsLongTexts) {
  // The NUL row gives its length, as a string made from a bare literal would end at the NUL. The
  // CSI row splits its literal so that the 1 isn't read as part of the hex escape.
  const struct {
    std::string text;
    std::string shown;
    const char* why;
  } cases[] = {
      {"tube", "tube", "plain"},
      {"", "", "empty"},
      {"\x1b[31mtube", "\\x1b[31mtube", "a terminal escape sequence"},
      {"a\tb\x7f", "a\\x09b\\x7f", "tab and DEL, lowercase hex"},
      {std::string("a\0b", 3), "a\\x00b", "a NUL byte"},
      {"\r\n", "\\x0d\\x0a", "line ends"},
      {"钢材 C:\\dir", "钢材 C:\\dir", "UTF-8 and a backslash as they are"},
      {"\xc2\x9b"
       "1m",
       "\\xc2\\x9b1m", "the C1 control CSI"},
      {"\xc2\xa0", "\xc2\xa0", "U+00A0 is no control"},
      {"\xff\xe9t", "\\xff\\xe9t", "bytes of no UTF-8 character"},
      {"\xe9\x92", "\\xe9\\x92", "a character cut short"},
      {"\xc0\xaf", "\\xc0\\xaf", "an overlong form"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80", "a surrogate"},
      {Xs(80), Xs(80), "80 characters are kept whole"},
      {Xs(81), Xs(80) + "…", "the 81st is cut"},
      {Xs(1 << 20), Xs(80) + "…", "a megabyte"},
      {Xs(79) + "钢钢", Xs(79) + "钢…", "cut on a character boundary"},
      {Xs(79) + "\x1b\x1b", Xs(79) + "\\x1b…", "an escaped byte counts as one"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageToken(c.text), c.shown) << c.why;
}

TEST(MessageToken, PathsAreEscapedButNeverCut) {
  // 211 characters, far past the 80 at which a token is cut.
  const std::string long_path = "/" + Xs(200) + "/model.inp";
  EXPECT_EQ(MessagePath(long_path), long_path);
  EXPECT_EQ(MessagePath("models/beam\x1b.inp"), "models/beam\\x1b.inp");
  EXPECT_EQ(MessagePath("钢/\xff.inp"), "钢/\\xff.inp");
}

}  // namespace
}  // namespace kestrova
