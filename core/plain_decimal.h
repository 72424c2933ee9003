#pragma once
// The quick reading of a plain decimal, shared by the listing's texts read
// back and the numbers of input files: an optional "-", digits and at most
// one point, nineteen characters at most after the sign, below 2^53 as an
// integer and at most 22 digits after the point. That integer and that power
// of ten are both exact doubles, so their one correctly rounded quotient is
// the value from_chars gives, bit for bit.
//   "298.451302" -> true, 298.451302    "-0.000000" -> true, -0.0
//   "90" -> true, 90    ".5" -> true, 0.5    "5." -> true, 5
//   "+5", "5E-5", "1,5", "9007199254740993", "." , "" -> false (read otherwise)

#include <string_view>

namespace kestrova {

// When it returns false, `value` is left as it was.
bool ReadPlainDecimal(std::string_view text, double& value);

}  // namespace kestrova
