#pragma once
// A fiber as the listing wrote it, kept: the texts as the solver reads them,
// and their values read back from those texts.
//   number 1, name "rebar-001", element "_PickedSet2", material "iSteel01",
//   area "298.451302" (298.451302), coord1 "93.830392", coord2 "14.861274"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrova {

struct ListedFiber {
  std::int32_t number = 0;
  std::string name;  // "rebar-001"
  std::string element, material;
  std::string area_text, coord1_text, coord2_text;
  double area = 0, coord1 = 0, coord2 = 0;
};

// A number text of the listing read back: "298.451302" -> 298.451302,
// "5E-5" -> 0.00005, "-0.000001" -> -1e-06, as from_chars reads it, bit for
// bit; a text that is no number -> `unread`. Never depends on the locale.
// The listing's plain texts are read at once (core/plain_decimal.h).
double ListedValue(std::string_view text, double unread = 0);

}  // namespace kestrova
