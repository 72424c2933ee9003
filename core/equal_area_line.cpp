#include "core/equal_area_line.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

double Key(const PlasticPoint& p, int axis) { return axis == 1 ? p.x2 : p.x1; }

// Keys in [lo, hi] go to kBuckets by their place in it: monotone, so a
// bucket's keys all lie between its neighbours' (long double keeps both the
// width and its reciprocal finite for any two doubles).
constexpr std::size_t kBuckets = 4096;
// A bucket of at most this many fibers, or one beyond kPasses passes over
// them all, is sorted instead.
constexpr std::size_t kSorted = 4096;
constexpr int kPasses = 4;

struct Bucket {
  long double area = 0;
  std::size_t count = 0;
  double lo = 0, hi = 0;
};

// The least of `keys` (ascending, with their areas) whose fibers above it,
// with `above` more, hold at most `limit`; the greatest does.
double LeastHoldingAtMost(std::vector<std::pair<double, double>>& keys, long double above,
                          long double limit) {
  std::sort(keys.begin(), keys.end());
  double least = keys.back().first;
  for (auto k = keys.rbegin(); k != keys.rend();) {
    const double key = k->first;
    if (above > limit) break;
    least = key;
    for (; k != keys.rend() && k->first == key; ++k) above += k->second;
  }
  return least;
}

// The least key whose fibers above it hold at most half (with the tie's
// allowance): the fibers below it then hold less than half, so the line lies
// at it or in a gap beside it. Found by bucketing the keys until the
// bucket over the half is one key or few enough to sort; the points stay in
// place.
double HalvingKey(std::span<const PlasticPoint> points, int axis, double lo, double hi,
                  long double limit) {
  std::array<Bucket, kBuckets> buckets;
  long double above = 0;  // held by the fibers above [lo, hi]
  for (int pass = 0; lo < hi; ++pass) {
    const long double scale = kBuckets / (static_cast<long double>(hi) - lo);
    buckets.fill({0, 0, hi, lo});
    for (const PlasticPoint& p : points) {
      const double key = Key(p, axis);
      if (!(key >= lo && key <= hi)) continue;
      const auto at = static_cast<std::size_t>((static_cast<long double>(key) - lo) * scale);
      Bucket& b = buckets[std::min(at, kBuckets - 1)];
      b.area += p.area;
      ++b.count;
      b.lo = std::min(b.lo, key);
      b.hi = std::max(b.hi, key);
    }
    // [lo, hi] holds the key: above <= limit < above + its area (the
    // bottom bucket, should this pass's rounding say otherwise).
    std::size_t b = kBuckets - 1;
    while (b > 0 && above + buckets[b].area <= limit) above += buckets[b--].area;
    lo = buckets[b].lo;
    hi = buckets[b].hi;
    if (lo < hi && (buckets[b].count <= kSorted || pass + 1 >= kPasses)) {
      std::vector<std::pair<double, double>> keys;
      keys.reserve(buckets[b].count);
      for (const PlasticPoint& p : points) {
        const double key = Key(p, axis);
        if (key >= lo && key <= hi) keys.emplace_back(key, p.area);
      }
      return LeastHoldingAtMost(keys, above, limit);
    }
  }
  return lo;
}

}  // namespace

EqualAreaLine EqualAreaLineOf(std::span<const PlasticPoint> points, int axis) {
  assert(axis == 1 || axis == 2);
  long double total = 0;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (const PlasticPoint& p : points) {
    const double key = Key(p, axis);
    if (!(p.area >= 0) || !std::isfinite(p.area) || !std::isfinite(key)) return {};
    total += p.area;
    lo = std::min(lo, key);
    hi = std::max(hi, key);
  }
  if (!(total > 0)) return {};
  const long double half = total / 2;
  const long double tie = 1e-12L * total;
  const double pivot = HalvingKey(points, axis, lo, hi, half + tie);

  // The areas below, at and above the key, and the nearest fibers with area
  // on either side: a side holding just half opens a gap to the next one.
  long double below = 0, at_pivot = 0, above = 0;
  double from = pivot, to = pivot;
  for (const PlasticPoint& p : points) {
    const double key = Key(p, axis);
    if (key < pivot) {
      below += p.area;
      if (p.area > 0 && (from == pivot || key > from)) from = key;
    } else if (pivot < key) {
      above += p.area;
      if (p.area > 0 && (to == pivot || key < to)) to = key;
    } else {
      at_pivot += p.area;
    }
  }
  if (!(std::fabs(below - (above + at_pivot)) <= tie)) from = pivot;
  if (!(std::fabs(above - (below + at_pivot)) <= tie)) to = pivot;
  EqualAreaLine line;
  line.at = from == to ? from : from + (to - from) / 2;
  // Summed in the fibers' own order, so Z does not hang on how the key was found.
  long double z = 0;
  for (const PlasticPoint& p : points) {
    z += p.area * std::fabs(static_cast<long double>(Key(p, axis)) - line.at);
  }
  line.Z = static_cast<double>(z);
  return line;
}

}  // namespace kestrova
