#pragma once
// The one error type that ends a Print.
//
// A PrintError carries the message exactly as the error box shows it before the
// closing full stop; DisplayText() adds the stop by the box's rule:
//   PrintError("Floating point overflow").DisplayText() -> "Floating point overflow."

#include <stdexcept>
#include <string>

namespace kestrova {

class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const std::string& message)
      : std::runtime_error(message), message_(message) {}

  // The whole message. what() ends at the first NUL byte, and a conversion
  // error quotes a field's text, which may hold one.
  const std::string& message() const { return message_; }

  // The error box text: the message with "." appended when its last character
  // sorts after "." (true of every message the system raises).
  std::string DisplayText() const;

  // The field whose text raised the error ("D", "element"), so that a front
  // end can take the user there; empty when no one field did (a count of 0
  // met in a division).
  const std::string& field() const { return field_; }
  void set_field(std::string field) { field_ = std::move(field); }

 private:
  std::string message_;
  std::string field_;
};

// Messages of the real arithmetic.
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

}  // namespace kestrova
