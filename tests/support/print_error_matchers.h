#pragma once
// EXPECT_PRINT_ERROR(statement, "message"): the statement raises a PrintError
// whose whole message, as the error box shows it before its full stop, is
// exactly the given text (word for word, NUL bytes included). A statement
// that raises nothing fails as "no PrintError thrown".

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/print_error.h"

#define EXPECT_PRINT_ERROR(statement, expected_message)                                 \
  do {                                                                                  \
    std::optional<std::string> kestrova_actual_message;                                 \
    try {                                                                               \
      statement;                                                                        \
    } catch (const ::kestrova::PrintError& kestrova_error) {                            \
      kestrova_actual_message = kestrova_error.message();                               \
    }                                                                                   \
    if (!kestrova_actual_message) {                                                     \
      ADD_FAILURE() << "no PrintError thrown by " << #statement;                        \
    } else {                                                                            \
      EXPECT_EQ(*kestrova_actual_message, std::string(expected_message)) << #statement; \
    }                                                                                   \
  } while (false)
