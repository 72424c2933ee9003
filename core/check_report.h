#pragma once
// The section check as a short text table, for a terminal or the clipboard;
// LF line ends. Its rows are core/check_rows.h's, the pipe at its initial
// texts with t = 50:
//
//   section check: 20 fibers
//   property         fibers            exact        error
//   A            23561.9449       23561.9449     -0.000 %
//   c1                    0                0            -
//   c2                    0                0            -
//   I11         66267970.22      73631077.82    -10.000 %
//   I22         66267970.22      73631077.82    -10.000 %
//   I12                   0                0            -
//   I1          66267970.22      73631077.82    -10.000 %
//   I2          66267970.22      73631077.82    -10.000 %
//   alpha                 -                -            -
//   Z1           1129639.73      1166666.667     -3.174 %
//   Z2           1129639.73      1166666.667     -3.174 %
//   warning: thick-wall: t/D = 0.25: fibers on the mid-wall circle understate I by 10.00 % whatever
//   n is
//
// Values have 10 significant digits; alpha's error is a difference in degrees
// (core/check_rows.h); an error not given is "-"; a Print that
// did not complete has no table, only a line saying so.
//
// Fibers with no shape to compare with (an input file read back) have the
// fibers' column alone:
//   property         fibers
//   A            5969.02604

#include <string>

#include "core/check_rows.h"
#include "core/section_check.h"

namespace kestrova {

enum class CheckColumns { kFibersAndExact, kFibersOnly };

std::string CheckReportText(const SectionCheck& check,
                            CheckColumns columns = CheckColumns::kFibersAndExact);

// Cells of the table, shared with the window: the value with 10 significant
// digits ("-" for NaN), the error in percent with three decimals, an angle's
// difference in degrees with three ("+0.000 deg"; "-" for NaN).
std::string ReportValue(double value);
std::string ReportPercent(double ratio);
std::string ReportDegrees(double difference);
// A row's error cell.
std::string ReportError(const CheckRow& row);

}  // namespace kestrova
