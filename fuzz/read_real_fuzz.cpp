// Fuzzes ReadRealField against a reading of the real-field grammar written out
// here on its own, then checks that whatever reads prints back and reads again:
//
//   - the text is accepted exactly when the grammar accepts it and the value
//     lies within the extended range; then the value is the double nearest the
//     decimal number (bit for bit, sign of zero included), or, beyond the
//     double range, the error is "Floating point overflow";
//   - a rejected text fails with "'<text>' is not a valid floating point value";
//   - SixDecimalText of the value equals the decimal route's text, reads back
//     with "." and prints to the same text again;
//   - AreaText of the value reads back and prints to itself.
//
// Input: the first byte picks the decimal separator (".", "," or the two-byte
// Arabic decimal separator), the remaining bytes are the field's text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/field_reading.h"
#include "core/number_text.h"
#include "core/print_error.h"

namespace {

using namespace kestrova;

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

[[noreturn]] void Fail(const char* what, std::string_view text, const std::string& detail = "") {
  std::fprintf(stderr, "read_real_fuzz: %s\n  text: '%.*s'\n  %s\n", what,
               static_cast<int>(text.size()), text.data(), detail.c_str());
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar: blanks, sign, digits, separator and digits (at least one of
// the two parts present), exponent whose digits stop counting at 500, blanks.
// Returns the number in C form ("-12.5e3") or nothing when the text is malformed.
std::optional<std::string> RealInCForm(std::string_view text, std::string_view separator) {
  std::size_t p = 0;
  const std::size_t n = text.size();
  while (p < n && text[p] == ' ') ++p;
  std::string sign;
  if (p < n && (text[p] == '+' || text[p] == '-')) {
    if (text[p] == '-') sign = "-";
    ++p;
  }
  std::string whole, fraction;
  while (p < n && IsDigit(text[p])) whole += text[p++];
  bool separator_seen = false;
  if (text.substr(p).starts_with(separator)) {
    separator_seen = true;
    p += separator.size();
    while (p < n && IsDigit(text[p])) fraction += text[p++];
  }
  if (whole.empty() && fraction.empty() && !separator_seen) return std::nullopt;
  long exponent = 0;
  bool exponent_negative = false;
  if (p < n && (text[p] == 'e' || text[p] == 'E')) {
    ++p;
    if (p < n && (text[p] == '+' || text[p] == '-')) exponent_negative = text[p++] == '-';
    while (p < n && IsDigit(text[p])) {
      if (exponent >= 500) return std::nullopt;
      exponent = exponent * 10 + (text[p++] - '0');
    }
  }
  while (p < n && text[p] == ' ') ++p;
  if (p != n) return std::nullopt;
  return sign + (whole.empty() ? "0" : whole) + "." + fraction + "e" +
         (exponent_negative ? "-" : "") + std::to_string(exponent);
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Show(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

void CheckTexts(std::string_view text, double value) {
  if (!std::isfinite(value)) Fail("a reading gave a value that is not finite", text, Show(value));

  const std::string six = SixDecimalText(value);
  std::string exact;
  AppendSixDecimalExact(exact, value);
  if (six != exact) Fail("the two six-decimal routes disagree", text, six + " vs " + exact);
  double again = 0;
  try {
    again = ReadRealField(six, ".");
  } catch (const PrintError& e) {
    Fail("a six-decimal text does not read back", text, six + ": " + e.message());
  }
  if (SixDecimalText(again) != six) {
    Fail("a six-decimal text does not survive a second round", text,
         six + " -> " + Show(again) + " -> " + SixDecimalText(again));
  }

  const std::string area = AreaText(value);
  double area_again = 0;
  try {
    area_again = ReadRealField(area, ".");
  } catch (const PrintError& e) {
    // Fifteen digits of the very largest doubles round past the double range
    // ("1.79769313486232E308"); the listing only writes such a text.
    if (e.message() == kOverflowMessage && std::fabs(value) > 1.7976931348623e308) return;
    Fail("an area text does not read back", text, area + ": " + e.message());
  }
  if (AreaText(area_again) != area) {
    Fail("an area text is not its own area text", text, area + " -> " + AreaText(area_again));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view separator = kSeparators[data[0] % std::size(kSeparators)];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  // What the grammar and the C library make of the text.
  const std::optional<std::string> c_form = RealInCForm(text, separator);
  std::string expected_error;
  double expected = 0;
  if (!c_form) {
    expected_error = RealConversionMessage(text);
  } else if (std::isinf(std::strtold(c_form->c_str(), nullptr))) {
    expected_error = RealConversionMessage(text);
  } else {
    expected = std::strtod(c_form->c_str(), nullptr);
    if (std::isinf(expected)) expected_error = kOverflowMessage;
  }

  double value = 0;
  try {
    value = ReadRealField(text, separator);
  } catch (const PrintError& e) {
    if (e.message() != expected_error) {
      Fail("unexpected failure", text,
           e.message() + " (expected: " +
               (expected_error.empty() ? "the value " + Show(expected) : expected_error) + ")");
    }
    return 0;
  }
  if (!expected_error.empty()) Fail("accepted, expected a failure", text, expected_error);
  if (!SameBits(value, expected)) {
    Fail("read a different value", text,
         Show(value) + " vs " + Show(expected) + " from " + *c_form);
  }
  CheckTexts(text, value);
  return 0;
}
