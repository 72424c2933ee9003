/*
 * Splits trailing numbers off rebar names and remembers which names have come, storing consecutive
 * numbers as runs. Insert keeps a single run in one_ while that suffices; the first name that
 * neither repeats nor extends it moves the run into the map, where all numbered names then go.
 * Names without a number are held whole in others_.
 */
#include "core/rebar_name.h"

#include <iterator>

namespace kestrova {

std::optional<RebarNameNumber> SplitRebarName(std::string_view name) {
  std::size_t begin = name.size();
  bool non_zero = false;
  while (begin > 0 && name[begin - 1] >= '0' && name[begin - 1] <= '9') {
    --begin;
    non_zero = non_zero || name[begin] != '0';
  }
  const std::size_t count = name.size() - begin;
  // Eighteen digits fit in 64 bits with room to spare, so neither the number nor the n + 1 and n -
  // 1 in Insert can overflow.
  if (count == 0 || count > 18) return std::nullopt;
  std::int64_t number = 0;
  for (std::size_t i = begin; i < name.size(); ++i) number = number * 10 + (name[i] - '0');
  // "rebar--005": the listing's name of fiber -5; its prefix is "rebar-".
  if (non_zero && begin >= 2 && name[begin - 1] == '-' && name[begin - 2] == '-') {
    // Zero is left out above because "rebar--000" would otherwise get the prefix, width and number
    // of "rebar-000" and pass for a repeat.
    --begin;
    number = -number;
  }
  return RebarNameNumber{name.substr(0, begin), name.substr(begin), number};
}

bool RebarNameSet::Insert(std::string_view name, const std::optional<RebarNameNumber>& split) {
  if (!split) return others_.emplace(name).second;
  std::string_view digits = split->digits;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  // "005" has width 3, while "5" and "0" have 0. So rebar-100 after rebar-099 falls under another
  // key and starts its own run.
  const std::size_t width = digits.size() > 1 && digits[0] == '0' ? digits.size() : 0;
  const std::int64_t number = split->number;
  if (runs_.empty()) {
    if (!one_.held) {
      one_ = {true, std::string(split->prefix), width, number, number};
      return true;
    }
    if (width == one_.width && split->prefix == one_.prefix) {
      if (number >= one_.first && number <= one_.last) return false;
      if (number == one_.last + 1) {
        one_.last = number;
        return true;
      }
    }
    // Another run: from here on they are all kept in the map.
    runs_[{one_.prefix, one_.width}].emplace(one_.first, one_.last);
    one_.held = false;
  }
  if (last_.runs == nullptr || width != last_.width || split->prefix != last_.prefix) {
    last_.prefix = split->prefix;
    last_.width = width;
    last_.runs = &runs_[{last_.prefix, width}];  // a map's elements stay where they are
  }
  Runs& runs = *last_.runs;
  const std::int64_t n = split->number;
  // Runs never overlap or touch. With 1-3 and 5-7 held, 6 is refused, while 4 extends the first
  // run and then joins both into 1-7.
  auto next = runs.upper_bound(n);  // the first run starting after n
  if (next != runs.begin()) {
    auto before = std::prev(next);
    if (before->second >= n) return false;
    if (before->second == n - 1) {
      before->second = n;
      if (next != runs.end() && next->first == n + 1) {
        before->second = next->second;
        runs.erase(next);
      }
      return true;
    }
  }
  if (next != runs.end() && next->first == n + 1) {
    // A run's start is its map key and cannot be changed in place, so the run is erased and
    // entered again from n; its end must be read first.
    const std::int64_t last = next->second;
    runs.erase(next);
    runs.emplace(n, last);
    return true;
  }
  runs.emplace(n, n);
  return true;
}

}  // namespace kestrova
