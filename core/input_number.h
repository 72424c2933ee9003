#pragma once
// A number on a data line of an input file, as the solver reads it: a sign,
// digits with or without a decimal point, and an exponent written with E or
// D in either case. Blanks around it are the caller's to take off. Never
// depends on the locale.
//   accepted: "298.451302" 298.451302, "-90" -90, "+5." 5, ".5" 0.5,
//             "5E-5" 5e-05, "1.5d3" 1500, "1E18" 1e18, "0" 0
//   refused:  "", "abc", "1,5", "1.5.2", "0x10", "inf", "nan", "1e", "E5", ". "
//             (kNotANumber); "1e400", "1.79769313486232E308" (past the largest
//             double), "1e-400" (below the smallest) (kOutOfRange)

#include <string_view>

namespace kestrova {

enum class InputNumberRead { kRead, kNotANumber, kOutOfRange };

// When `text` is not read, `value` is left as it was.
InputNumberRead ReadInputNumber(std::string_view text, double& value);

}  // namespace kestrova
