// The check's file forms: JSON pieces and the CSV writer.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/fiber_csv.h"
#include "core/json_text.h"

namespace kestrova {
namespace {

std::string Json(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

TEST(JsonText, StringsEscapeWhatJsonRequires) {
  const std::pair<std::string, std::string> rows[] = {
      {"_PickedSet2", "\"_PickedSet2\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab\there", "\"tab\\u0009here\""},
      {"\x7F", "\"\\u007f\""},
      {"Stahl-\xC3\xBC 钢", "\"Stahl-\xC3\xBC 钢\""},  // UTF-8 passes as it is
      {"bad\xFFpart", "\"bad\\ufffdpart\""},           // not UTF-8
      {"\xC3", "\"\\ufffd\""},                         // cut short
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},   // a surrogate
  };
  for (const auto& [text, json] : rows) EXPECT_EQ(Json(text), json);
}

// Plain texts are the same within the quotes; any other goes the escaping way.
TEST(JsonText, PlainTextsArePrintableAsciiWithoutQuoteOrBackslash) {
  // The NUL row is built by count, since the literal "\0" would give an empty text, which is
  // plain.
  const std::pair<std::string, bool> rows[] = {
      {"rebar-001", true}, {" ~!", true},
      {"", true},          {"a\"b", false},
      {"a\\b", false},     {"\x1F", false},
      {"\x7F", false},     {"Stahl-\xC3\xBC", false},
      {"bad\xFF", false},  {std::string(1, '\0'), false},
  };
  for (const auto& [text, plain] : rows) {
    EXPECT_EQ(IsPlainJsonText(text), plain) << text;
    if (plain) EXPECT_EQ(Json(text), "\"" + text + "\"") << text;
  }
}

TEST(JsonText, NumbersReadBackToTheSameDouble) {
  const double values[] = {0.1,   1.0 / 3, 27009842.83923825, -7.105427357601002e-15,
                           1e300, 5e-324,  2147483648.0,      -0.0};
  for (const double value : values) {
    std::string text;
    AppendJsonNumber(text, value);
    double back = 1;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // memcmp tells -0.0 from 0, which == would not. back starts at 1 because from_chars leaves it
    // alone on failure, and 1 is not among the values.
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
  }
  std::string nan;
  AppendJsonNumber(nan, std::numeric_limits<double>::quiet_NaN());
  AppendJsonNumber(nan, std::numeric_limits<double>::infinity());
  // JSON has no NaN or infinity, so each is written as null; the two calls append to one string
  // without a separator.
  EXPECT_EQ(nan, "nullnull");
}

TEST(FiberCsv, QuotesNamesThatNeedItOnly) {
  std::string out;
  FiberCsvWriter csv([&out](std::string_view text) { out += text; });
  // A comma or a quote makes a name need quotes, and a quote inside is doubled: say "x" becomes
  // "say ""x""". The third row goes back to a plain element after a quoted one, so a name must be
  // judged by its own text.
  const std::string plain = "_PickedSet2", comma = "a,b", quote = "say \"x\"";
  csv.OnFiber({1, 25, 1, 2}, {"001", "rebar-001", "25", "1.000000", "2.000000", plain, plain});
  csv.OnFiber({2, 25, 3, 4}, {"002", "rebar-002", "25", "3.000000", "4.000000", comma, quote});
  csv.OnFiber({3, 25, 5, 6}, {"003", "rebar-003", "25", "5.000000", "6.000000", plain, comma});
  csv.Finish();
  EXPECT_EQ(out,
            "number,name,area,coord1,coord2,element,material\n"
            "001,rebar-001,25,1.000000,2.000000,_PickedSet2,_PickedSet2\n"
            "002,rebar-002,25,3.000000,4.000000,\"a,b\",\"say \"\"x\"\"\"\n"
            "003,rebar-003,25,5.000000,6.000000,_PickedSet2,\"a,b\"\n");
}

}  // namespace
}  // namespace kestrova
