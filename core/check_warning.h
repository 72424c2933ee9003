#pragma once
// A section check's warning: a stable code for programs, and one line for
// people that gives the numbers involved. Warnings never stop a Print and
// never change the listing.
//
//   {"area-precision", "fiber 1: area 7.853982e-05 is written \"7.9E-5\" (+0.59 %); ..."}

#include <string>

namespace kestrova {

struct CheckWarning {
  std::string code;
  std::string message;

  friend bool operator==(const CheckWarning&, const CheckWarning&) = default;
};

// A number as the check's messages give it: up to 7 significant digits,
// "%g"-style. 7.8539816e-5 -> "7.853982e-05", 0.5 -> "0.5", 45853333.3 -> "4.585333e+07"
std::string MessageNumber(double value);
// A ratio as a signed percentage with two decimals: 0.0059 -> "+0.59 %".
std::string MessagePercent(double ratio);

}  // namespace kestrova
