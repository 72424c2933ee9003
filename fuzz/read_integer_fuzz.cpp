// Fuzzes ReadIntegerField against a reading of the integer-field grammar
// written out here on its own:
//
//   - decimal: blanks, sign, digits, nothing after; the value within
//     -2147483648 .. 2147483647;
//   - hexadecimal after "$", "x", "X", "0x" or "0X": at most eight significant
//     digits, taken as a 32-bit two's-complement pattern, negated by "-";
//   - a rejected text fails with "'<text>' is not a valid integer value";
//   - a value that reads re-reads from its decimal text, and from its fiber
//     number text ("%.3d"), to itself.
//
// Input: the bytes are the field's text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/field_reading.h"
#include "core/number_text.h"
#include "core/print_error.h"

namespace {

using namespace kestrova;

[[noreturn]] void Fail(const char* what, std::string_view text, const std::string& detail = "") {
  std::fprintf(stderr, "read_integer_fuzz: %s\n  text: '%.*s'\n  %s\n", what,
               static_cast<int>(text.size()), text.data(), detail.c_str());
  std::abort();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::int32_t> IntegerOf(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::string_view rest = text.substr(p);
  if (rest.empty()) return std::nullopt;

  bool hex = false;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
    hex = true;
    rest.remove_prefix(1);
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hex = true;
    rest.remove_prefix(2);
  }
  if (rest.empty()) return std::nullopt;
  const int base = hex ? 16 : 10;
  for (char c : rest) {
    const int d = HexDigit(c);
    if (d < 0 || d >= base) return std::nullopt;
  }
  while (rest.size() > 1 && rest[0] == '0') rest.remove_prefix(1);
  if (rest.size() > (hex ? 8u : 10u)) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (char c : rest) magnitude = magnitude * base + static_cast<unsigned>(HexDigit(c));

  if (hex) {
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
  }
  if (magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

std::int32_t ReadOrFail(const std::string& text, std::string_view original) {
  try {
    return ReadIntegerField(text);
  } catch (const PrintError& e) {
    Fail("a written integer does not read back", original, text + ": " + e.message());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = IntegerOf(text);

  std::int64_t value = 0;
  try {
    value = ReadIntegerField(text);
  } catch (const PrintError& e) {
    if (expected) Fail("rejected a valid integer", text, e.message());
    if (e.message() != IntegerConversionMessage(text)) Fail("wrong message", text, e.message());
    return 0;
  }
  if (!expected) Fail("accepted a malformed integer", text, std::to_string(value));
  if (value != *expected) {
    Fail("read a different value", text,
         std::to_string(value) + " vs " + std::to_string(*expected));
  }
  if (value < -2147483648LL || value > 2147483647LL) Fail("out of the 32-bit range", text);
  const auto number = static_cast<std::int32_t>(value);
  if (ReadOrFail(std::to_string(number), text) != number) {
    Fail("the decimal text reads to another value", text, std::to_string(number));
  }
  if (ReadOrFail(FiberNumberText(number), text) != number) {
    Fail("the fiber number text reads to another value", text, FiberNumberText(number));
  }
  return 0;
}
