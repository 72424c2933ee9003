#include "core/equal_area_line.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kestrova {
namespace {

double Key(const PlasticPoint& p, int axis) { return axis == 1 ? p.x2 : p.x1; }

}  // namespace

EqualAreaLine EqualAreaLineOf(std::span<PlasticPoint> points, int axis) {
  assert(axis == 1 || axis == 2);
  long double total = 0;
  for (const PlasticPoint& p : points) {
    if (!(p.area >= 0) || !std::isfinite(p.area) || !std::isfinite(Key(p, axis))) return {};
    total += p.area;
  }
  if (!(total > 0)) return {};
  const long double half = total / 2;
  const long double tie = 1e-12L * total;
  const auto key_less = [axis](const PlasticPoint& a, const PlasticPoint& b) {
    return Key(a, axis) < Key(b, axis);
  };
  const auto area_of = [](auto first, auto last) {
    long double sum = 0;
    for (; first != last; ++first) sum += first->area;
    return sum;
  };

  // [lo, hi) holds the candidates; below and above the area known to lie on
  // either side of them. Each round keeps the side that holds more than half.
  auto lo = points.begin(), hi = points.end();
  long double below = 0, above = 0, at_pivot = 0;
  double pivot = 0;
  auto less_end = lo, equal_end = hi;
  for (;;) {
    const auto mid = lo + (hi - lo) / 2;
    std::nth_element(lo, mid, hi, key_less);
    pivot = Key(*mid, axis);
    less_end = std::partition(lo, mid, [&](const PlasticPoint& p) { return Key(p, axis) < pivot; });
    equal_end =
        std::partition(mid, hi, [&](const PlasticPoint& p) { return !(pivot < Key(p, axis)); });
    const long double less = area_of(lo, less_end);
    const long double equal = area_of(less_end, equal_end);
    const long double greater = area_of(equal_end, hi);
    if (below + less > half + tie) {
      hi = less_end;
      above += equal + greater;
    } else if (above + greater > half + tie) {
      lo = equal_end;
      below += less + equal;
    } else {
      below += less;
      above += greater;
      at_pivot = equal;
      break;
    }
  }

  // Everything before less_end lies below the pivot, everything from
  // equal_end on above it. A side holding just half opens a gap to the next
  // fiber with area on that side.
  double from = pivot, to = pivot;
  if (std::fabs(below - (above + at_pivot)) <= tie) {
    for (auto p = points.begin(); p != less_end; ++p) {
      if (p->area > 0 && (from == pivot || Key(*p, axis) > from)) from = Key(*p, axis);
    }
  }
  if (std::fabs(above - (below + at_pivot)) <= tie) {
    for (auto p = equal_end; p != points.end(); ++p) {
      if (p->area > 0 && (to == pivot || Key(*p, axis) < to)) to = Key(*p, axis);
    }
  }
  EqualAreaLine line;
  line.at = from == to ? from : from + (to - from) / 2;
  long double z = 0;
  for (const PlasticPoint& p : points) {
    z += p.area * std::fabs(static_cast<long double>(Key(p, axis)) - line.at);
  }
  line.Z = static_cast<double>(z);
  return line;
}

}  // namespace kestrova
