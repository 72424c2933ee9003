#pragma once
// The text forms of the numbers in a fiber listing. Always "." as the decimal
// separator, whatever the process locale; none of these fails.
//
// Real values are first reduced to their 18 most significant decimal digits
// (to nearest, ties to even, from the exact binary value), and only then rounded
// half away from zero to the places written. A single rounding would get exact
// ties wrong: 0.0078125 -> "0.007813", not "0.007812".

#include <cstdint>
#include <string>

namespace kestrova {

// "%.3d": at least three digits, the sign not counted.
//   0 -> "000", 7 -> "007", 1000 -> "1000", -5 -> "-005",
//   -2147483648 -> "-2147483648"
std::string FiberNumberText(std::int32_t number);
void AppendFiberNumberText(std::string& out, std::int32_t number);

// "%.6f": six decimals.
//   93.8303923 -> "93.830392", 2.5 -> "2.500000", -0.0000004 -> "0.000000",
//   -0.0000006 -> "-0.000001", 1000000000000.1234 -> "1000000000000.123410",
//   1e18 -> "1E18", 1.5e20 -> "1.5E20" (magnitudes of 10^18 and more)
std::string SixDecimalText(double value);

// Appends SixDecimalText(value) to out (the listing's hot path: common
// magnitudes take an exact integer route instead of decimal digit strings).
void AppendSixDecimalText(std::string& out, double value);
// The same through the 18-digit decimal form for every magnitude; the
// reference the fast route is checked against.
void AppendSixDecimalExact(std::string& out, double value);

// The area as written: the six-decimal text read back, then written in the
// general form with 15 significant digits.
//   298.4513020910304 -> "298.451302", 300 -> "300", 12.5 -> "12.5",
//   0.0001 -> "0.0001", 0.00005 -> "5E-5", 0.0000006 -> "1E-6",
//   0.0000004 -> "0", 1234567890.1234567 -> "1234567890.12346", 1e15 -> "1E15"
std::string AreaText(double area);

// The general form with the given number of significant digits (1 to 18):
// positional for magnitudes from 0.0001 to below 10^15, else scientific.
//   GeneralText(0.5, 15) -> "0.5", GeneralText(1e15, 15) -> "1E15",
//   GeneralText(-0.00001234, 15) -> "-1.234E-5"
std::string GeneralText(double value, int significant_digits);

}  // namespace kestrova
