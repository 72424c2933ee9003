#pragma once
// The section check's property rows, the one table the text report, the
// windows' tables and the JSON are all made from:
//
//   name   fibers          exact           error
//   A      5969.02604      5969.026042     -1.3e-10   (relative: (fibers - exact) / |exact|)
//   c1     0               0               NaN        (exact 0: no relative error)
//   ...
//   alpha  -53.00000004    -53             -4e-08     (degrees, modulo 180)
//   Z2     362488.8363     361333.3333     +0.0032
//
// Rows come in the order of kCheckRowNames; a check without fibers' values
// (a Print that did not complete) has none. fibers and exact are NaN where not
// known (no exact shape, alpha of equal principal moments).
//
// Rounding noise is no data: a value smaller than 1e-12 of the section's
// extent to the property's power (extent^2 for A, extent for c1 and c2,
// extent^4 for the moments, extent^3 for Z1 and Z2) is 0, and a principal
// moment of a section whose I11 and I22 are not negative is never below 0:
//   pipe at its initial texts: c1 5.684341886e-14 -> 0, I12 5.587935448e-09 -> 0
//   plate theta=37: I2 -4.656612873e-10 -> 0
// The extent is twice the larger polar radius of gyration, sqrt((I11 + I22) / A),
// of the fibers and of the exact shape (190 for the pipe). The principal
// values, alpha and the errors are those of the values without the noise.
//
// Angles are no percentages: alpha's error is fibers - exact in degrees,
// taken modulo 180 into (-90, 90], since an axis at -90 is the one at 90:
//   AngleDifference(-90, 90) -> 0;  AngleDifference(-89, 90) -> 1;
//   AngleDifference(89, -89) -> -2; AngleDifference(10, NaN) -> NaN

#include <vector>

#include "core/section_check.h"

namespace kestrova {

enum class CheckError { kRelative, kDegrees };

struct CheckRowName {
  const char* name;   // as the text report and the JSON write it: "alpha"
  const char* label;  // as a window heads it: "α°"
  CheckError error = CheckError::kRelative;
};

inline constexpr CheckRowName kCheckRowNames[] = {
    {"A", "A"},     {"c1", "c1"},   {"c2", "c2"},
    {"I11", "I11"}, {"I22", "I22"}, {"I12", "I12"},
    {"I1", "I1"},   {"I2", "I2"},   {"alpha", "α°", CheckError::kDegrees},
    {"Z1", "Z1"},   {"Z2", "Z2"}};
inline constexpr int kCheckRowCount = sizeof kCheckRowNames / sizeof kCheckRowNames[0];

struct CheckRow {
  CheckRowName name;
  double fibers = 0;
  double exact = 0;
  // (fibers - exact) / |exact|, or for kDegrees AngleDifference(fibers,
  // exact); NaN where not given.
  double error = 0;
};

std::vector<CheckRow> CheckRows(const SectionCheck& check);

double AngleDifference(double fibers_degrees, double exact_degrees);

}  // namespace kestrova
