/*
 * Checks how an error's message becomes the text shown to the user, and that a NUL byte inside the
 * message survives on the way there. Messages are first given to PrintError directly, then
 * produced by a failed field conversion, and last by a whole RunPrint on a made-up page, where the
 * error must come back in the result and leave the listing empty.
 */
#include "core/print_error.h"

#include <gtest/gtest.h>

#include <string>

#include "core/field_reading.h"
#include "core/print.h"
#include "tests/support/made_up_page.h"

namespace kestrova {
namespace {

using namespace std::string_literals;

struct DisplayCase {
  std::string message;
  std::string display;
  const char* why;
};

TEST(PrintError, DisplayTextKeepsTheWholeMessage) {
  const DisplayCase cases[] = {
      {"Floating point overflow", "Floating point overflow.", "a full stop after a letter"},
      {"'1,5' is not a valid floating point value", "'1,5' is not a valid floating point value.",
       "quoted text"},
      {"'a\0b' is not a valid integer value"s, "'a\0b' is not a valid integer value."s,
       "a NUL byte in the quoted text does not cut the message"},
      {"ends in a dot.", "ends in a dot.", "nothing after '.'"},
      {"ends in a dash -", "ends in a dash -", "'-' sorts before '.'"},
      {"", "", "empty"},
  };
  for (const auto& c : cases) {
    const PrintError error(c.message);
    EXPECT_EQ(error.message(), c.message) << c.why;
    EXPECT_EQ(error.DisplayText(), c.display) << c.why;
  }
}

TEST(PrintError, ConversionErrorOfATextWithNul) {
  // The literal is split because \000 would be read as one octal escape; in two pieces it is '2',
  // NUL, '0', '0'. The s suffix keeps all four characters, where a plain C string would end at the
  // NUL.
  const std::string text =
      "2\0"
      "00"s;
  try {
    ReadRealField(text, ".");
    ADD_FAILURE() << "a text with a NUL byte read as a real";
  } catch (const PrintError& error) {
    EXPECT_EQ(error.DisplayText(),
              "'2\0"
              "00' is not a valid floating point value."s);
  }
  StringListingSink sink;
  CheckFigure figure(220, 250);
  const PrintResult result = RunPrint(testing::kStripPage,
                                      NamedFieldTexts({{"n",
                                                        "2\0"
                                                        "0"s}}),
                                      sink, figure);
  EXPECT_EQ(result.end, PrintEnd::kErrorBox);
  EXPECT_EQ(result.message,
            "'2\0"
            "0' is not a valid integer value."s);
  EXPECT_TRUE(sink.text().empty());
}

}  // namespace
}  // namespace kestrova
