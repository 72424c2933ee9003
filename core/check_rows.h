#pragma once
// The section check's property rows, the one table the text report, the
// windows' tables and the JSON are all made from:
//
//   name   fibers          exact           error
//   A      5969.02604      5969.026042     -1.3e-10   (relative: (fibers - exact) / |exact|)
//   c1     0               0               NaN        (exact 0: no relative error)
//   ...
//   alpha  -53.00000004    -53             +7.5e-10
//   Z2     362488.8363     361333.3333     +0.0032
//
// Rows come in the order of kCheckRowNames; a check without fibers' values
// (a Print that did not complete) has none. fibers and exact are NaN where not
// known (no exact shape, alpha of equal principal moments).

#include <vector>

#include "core/section_check.h"

namespace kestrova {

struct CheckRowName {
  const char* name;   // as the text report and the JSON write it: "alpha"
  const char* label;  // as a window heads it: "α°"
};

inline constexpr CheckRowName kCheckRowNames[] = {
    {"A", "A"},   {"c1", "c1"}, {"c2", "c2"},    {"I11", "I11"}, {"I22", "I22"}, {"I12", "I12"},
    {"I1", "I1"}, {"I2", "I2"}, {"alpha", "α°"}, {"Z1", "Z1"},   {"Z2", "Z2"}};
inline constexpr int kCheckRowCount = sizeof kCheckRowNames / sizeof kCheckRowNames[0];

struct CheckRow {
  CheckRowName name;
  double fibers = 0;
  double exact = 0;
  // (fibers - exact) / |exact|; NaN where not given.
  double error = 0;
};

std::vector<CheckRow> CheckRows(const SectionCheck& check);

}  // namespace kestrova
