#pragma once
// EXPECT_PRINT_ERROR(statement, "message"): the statement raises a PrintError
// whose message is exactly the given text (word for word, no full stop).

#include <gtest/gtest.h>

#include <string>

#include "core/print_error.h"

#define EXPECT_PRINT_ERROR(statement, expected_message)                          \
  do {                                                                           \
    std::string kestrova_actual_message = "<no PrintError>";                     \
    try {                                                                        \
      statement;                                                                 \
    } catch (const ::kestrova::PrintError& kestrova_error) {                     \
      kestrova_actual_message = kestrova_error.what();                           \
    }                                                                            \
    EXPECT_EQ(kestrova_actual_message, std::string(expected_message)) << #statement; \
  } while (false)
