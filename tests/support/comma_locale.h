#pragma once
// The locale whose decimal separator is ",", for the tests that turn the
// separator around. scripts/setup generates it. A machine without it skips
// those tests, unless KESTROVA_REQUIRE_COMMA_LOCALE is set (scripts/test sets
// it, so CI fails instead of passing on a skip).
//
//   if (!CommaLocaleInstalled()) { COMMA_LOCALE_MISSING(); }

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kestrova::testing {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Whether kCommaLocale exists and gives "," as its decimal separator. Leaves
// the process locale as it found it.
inline bool CommaLocaleInstalled() {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const bool installed = std::setlocale(LC_NUMERIC, kCommaLocale) != nullptr &&
                         std::strcmp(std::localeconv()->decimal_point, ",") == 0;
  std::setlocale(LC_NUMERIC, before.c_str());
  return installed;
}

inline bool CommaLocaleRequired() {
  return std::getenv("KESTROVA_REQUIRE_COMMA_LOCALE") != nullptr;
}

}  // namespace kestrova::testing

#define COMMA_LOCALE_MISSING()                                                \
  do {                                                                        \
    if (::kestrova::testing::CommaLocaleRequired()) {                         \
      FAIL() << ::kestrova::testing::kCommaLocale << " is not installed";     \
    }                                                                         \
    GTEST_SKIP() << ::kestrova::testing::kCommaLocale << " is not installed"; \
  } while (false)
