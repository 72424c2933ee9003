#pragma once
// Rebar names that end in a number: how Kestrova's listings and most scripts
// name fibers one after another, and where a hand edit leaves a gap or a
// repeat.
//
//   SplitRebarName("rebar-001")  -> prefix "rebar-", digits "001", number 1
//   SplitRebarName("rebar--005") -> prefix "rebar-", digits "-005", number -5
//                                   (a number below 0, as the listing writes it)
//   SplitRebarName("R12")        -> prefix "R", digits "12", number 12
//   SplitRebarName("12")         -> prefix "", digits "12", number 12
//   SplitRebarName("rebar--000") -> prefix "rebar--", digits "000", number 0
//   SplitRebarName("R12b"), SplitRebarName(""), a number of more than 18 digits -> no number
//
// RebarNameSet tells whether a name came before. Numbered names are kept as
// runs of numbers, so a section named one after another (rebar-001,
// rebar-002, ...) takes the same memory however long it is; other names are
// kept whole.
//   Insert("rebar-001") -> true, Insert("rebar-002") -> true,
//   Insert("rebar-1") -> true (another name), Insert("rebar-001") -> false

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace kestrova {

struct RebarNameNumber {
  std::string_view prefix, digits;
  std::int64_t number = 0;
};

std::optional<RebarNameNumber> SplitRebarName(std::string_view name);

class RebarNameSet {
 public:
  // True when `name` is new (and now held); false when it came before.
  bool Insert(std::string_view name) { return Insert(name, SplitRebarName(name)); }
  // The same, given what SplitRebarName made of it.
  bool Insert(std::string_view name, const std::optional<RebarNameNumber>& split);

 private:
  using Runs = std::map<std::int64_t, std::int64_t>;

  // By prefix and zero-padded width (0 for a number written without leading
  // zeros): the runs of numbers held, first -> last. Together they give back
  // the name's text, so two names share a key and a number only when they are
  // the same text.
  // A section numbered one after another needs one run alone: it is held
  // here, and the map is made only for a second.
  struct OneRun {
    bool held = false;
    std::string prefix;
    std::size_t width = 0;
    std::int64_t first = 0, last = 0;
  } one_;
  std::map<std::pair<std::string, std::size_t>, Runs> runs_;
  std::unordered_set<std::string> others_;
  // The runs of the last name's key: names in a section mostly share one.
  // A copy starts without it, since it points into the map it was taken from.
  struct LastKey {
    std::string prefix;
    std::size_t width = 0;
    Runs* runs = nullptr;
    LastKey() = default;
    LastKey(const LastKey&) {}
    LastKey& operator=(const LastKey&) {
      runs = nullptr;
      return *this;
    }
  } last_;
};

}  // namespace kestrova
