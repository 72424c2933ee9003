#pragma once
// The section check as a short text table, for a terminal or the clipboard;
// LF line ends.
//
//   section check: 20 fibers
//   property        fibers           exact         error
//   A          5969.026042     5969.026042      +0.000 %
//   ...
//   I12                  0               0             -
//   ...
//   Z2         362488.8363     361333.3333      +0.320 %
//   warning: thick-wall: t/D = 0.25: fibers on the mid-wall circle understate I by ...
//
// Values have 10 significant digits; an error not given is "-"; a Print that
// did not complete has no table, only a line saying so.
//
// Fibers with no shape to compare with (an input file read back) have the
// fibers' column alone:
//   property         fibers
//   A           5969.026042

#include <string>

#include "core/section_check.h"

namespace kestrova {

enum class CheckColumns { kFibersAndExact, kFibersOnly };

std::string CheckReportText(const SectionCheck& check,
                            CheckColumns columns = CheckColumns::kFibersAndExact);

// Cells of the table, shared with the window: the value with 10 significant
// digits ("-" for NaN), the error in percent with three decimals ("-" for NaN).
std::string ReportValue(double value);
std::string ReportPercent(double ratio);

}  // namespace kestrova
