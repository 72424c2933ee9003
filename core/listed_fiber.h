#pragma once
// A fiber read back from the two lines the listing wrote for it: the texts as
// the solver reads them, and their values.
//
//   ReadListedFiber("*rebar,element=beam,material=iSteel01,name=rebar-001\r\n"
//                   "_PickedSet2,298.451302,93.830392,14.861274\r\n")
//     -> number 1, name "rebar-001", element "_PickedSet2", material "iSteel01",
//        area "298.451302" (298.451302), coord1 "93.830392", coord2 "14.861274"
//
// Names may hold commas: the material is what stands between "material=" and
// the last ",name=" of the keyword line, the element what stands before the
// last three commas of the data line.

#include <cstdint>
#include <optional>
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

// nullptr-like empty result when `lines` is not a keyword line and a data line
// as FiberListing writes them.
std::optional<ListedFiber> ReadListedFiber(std::string_view lines);

// Only the number, from the keyword line: the cheap part of the above.
//   "*rebar,...,name=rebar--005\r\n..." -> -5
std::optional<std::int32_t> ListedFiberNumber(std::string_view lines);

}  // namespace kestrova
