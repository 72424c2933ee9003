#pragma once
// The part of the section check that compares the fibers with the exact
// shape, with one rule: a property more than 2 % off on an axis no warning
// names yet; and whether more fibers would help.
//
//   too-few-fibers  I11 or I22 of the fibers more than 2 % short of exact: one
//                   warning naming each such axis, which then has no
//                   plastic-coarse of its own (besides a page's own
//                   too-few-fibers, on n of 1 or 2)
//   plastic-coarse  Z1 or Z2 of the fibers more than 2 % from exact
//
// An axis a page's own warning already names (the plate's thickness, a
// thick wall) has neither.
//
// When plastic-coarse or too-few-fibers is given, the Print runs again with
// every count multiplied by 4, through the listing's observer only (nothing
// is written), and each of those warnings says which of two cases holds:
//
//   "Z1 of the fibers is +10.97 % from the exact 361333.3; raising n to 16 gives +0.61 %"
//   "Z2 of the fibers is -4.09 % from the exact 489000; this error does not shrink with
//    the counts (raising n1 to 40, n2 to 40 and n3 to 40 gives -4.09 %): the web's fibers
//    lie on one line"
//   "I22 (about axis 2) of the fibers is -25.00 % from the exact 6666667; raising n to 8
//    gives I22 -1.56 %"
//   "I11 (about axis 1) of the fibers is -4.06 % from the exact 1.70303e+07, Z1 -25.75 %
//    from the exact 249166.7; this error does not shrink with the counts (raising n1 to 40,
//    n2 to 40 and n3 to 40 gives Z1 -25.75 %): the bottom flange's fibers lie on one line"
//    (with Z1 or Z2 of its axis where that is more than 2 % off too; the sentence is of
//    the largest error it gives)
//   a page's own too-few-fibers: "...; raising n to 8 gives I22 -0.28 %" (its largest error
//    of I11, I22, Z1, Z2)
//
// The error shrinks when 4 times the counts give at most half of it. The
// reason names the pieces the exact equal-area line passes through whose
// fibers lie on one line across it. Above kRerunFibers fibers there is no
// rerun (it would cost 4 times the Print): the sentence then gives only that
// reason, if there is one; without any count to raise, it says so.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/section_check.h"

namespace kestrova {

inline constexpr std::int64_t kRerunFibers = 100000;
inline constexpr double kPlasticCoarse = 0.02;

struct CountsRaised {
  // "n to 80", "n1 to 40, n2 to 40 and n3 to 40", "every count that divides a
  // part 4 times"; empty: no count divides the shape, and `none` says why.
  std::string what;
  std::string none = "there is no count to raise";
  // Prints again with the counts raised: the fibers' properties, or nothing
  // when that Print did not complete. Empty: the counts cannot be raised (a
  // count 4 times over passes 2147483647).
  std::function<std::optional<SectionProperties>()> run;
};

// Adds too-few-fibers and plastic-coarse warnings and the sentences to a
// check whose fibers and exact shape are known; runs `raised` at most once, and only when a warning
// asks for it and check.fiber_count is at most kRerunFibers.
void AddPlasticWarnings(SectionCheck& check, const CountsRaised& raised);

// Whether 4 times the count leaves the page's exact shape as it is: the
// count divides the shape (a pipe's n), not counts its bars (a circle's n,
// where more bars make another section).
bool CountDividesShape(const PageSpec& page, const FieldTexts& texts,
                       const std::string& decimal_separator, std::string_view count);

// The page's counts that divide its shape (integer fields but the start)
// times 4, for AddPlasticWarnings: "n to 80" and a Print of the page with
// them. The circle and row: "raising n would change the section, not divide
// it finer".
CountsRaised PageCountsRaised(const PageSpec& page, const FieldTexts& texts,
                              const std::string& decimal_separator);

}  // namespace kestrova
