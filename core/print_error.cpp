/*
 * Builds the error box text from the stored message.
 */
#include "core/print_error.h"

namespace kestrova {

std::string PrintError::DisplayText() const {
  std::string text = message_;
  // Unsigned, so UTF-8 bytes above 0x7F also get the stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace kestrova
