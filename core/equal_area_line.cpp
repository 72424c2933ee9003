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
// bucket's keys all lie between its neighbours', and lo and hi fall in the
// first and the last, so each pass narrows the keys in play.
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
    buckets.fill({0, 0, hi, lo});
    // Neighbouring fibers mostly share a bucket: its sums stay in registers
    // until the next fiber's bucket differs.
    const auto count = [&](auto place) {
      std::size_t at = 0;
      Bucket run = buckets[0];
      for (const PlasticPoint& p : points) {
        const double key = Key(p, axis);
        if (!(key >= lo && key <= hi)) continue;
        const std::size_t its = std::min(static_cast<std::size_t>(place(key)), kBuckets - 1);
        if (its != at) {
          buckets[at] = run;
          at = its;
          run = buckets[at];
        }
        run.area += p.area;
        ++run.count;
        run.lo = std::min(run.lo, key);
        run.hi = std::max(run.hi, key);
      }
      buckets[at] = run;
    };
    // Doubles where the width and its reciprocal are finite (the usual
    // case, and the quicker); long doubles hold any other.
    const double width = hi - lo;
    const double scale = kBuckets / width;
    if (std::isfinite(width) && std::isfinite(scale)) {
      count([lo, scale](double key) { return (key - lo) * scale; });
    } else {
      const long double wide = kBuckets / (static_cast<long double>(hi) - lo);
      count([lo, wide](double key) { return (static_cast<long double>(key) - lo) * wide; });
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

std::array<EqualAreaLine, 2> EqualAreaLinesOf(std::span<const PlasticPoint> points) {
  // One pass for both axes wherever it can be: a million fibers are 24 MB
  // to read each time.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  long double total = 0;
  std::array<double, 2> lo = {kInf, kInf}, hi = {-kInf, -kInf};
  std::array<bool, 2> finite = {true, true};
  for (const PlasticPoint& p : points) {
    if (!(p.area >= 0) || !std::isfinite(p.area)) return {};
    total += p.area;
    for (int axis : {1, 2}) {
      const double key = Key(p, axis);
      finite[axis - 1] = finite[axis - 1] && std::isfinite(key);
      lo[axis - 1] = std::min(lo[axis - 1], key);
      hi[axis - 1] = std::max(hi[axis - 1], key);
    }
  }
  if (!(total > 0)) return {};
  const long double half = total / 2;
  const long double tie = 1e-12L * total;
  std::array<double, 2> pivot{};
  for (int axis : {1, 2}) {
    if (finite[axis - 1])
      pivot[axis - 1] = HalvingKey(points, axis, lo[axis - 1], hi[axis - 1], half + tie);
  }

  // The areas below, at and above each key, and the nearest fibers with area
  // on either side: a side holding just half opens a gap to the next one.
  std::array<long double, 2> below{}, at_pivot{}, above{};
  std::array<double, 2> from = pivot, to = pivot;
  for (const PlasticPoint& p : points) {
    for (int i = 0; i < 2; ++i) {
      const double key = Key(p, i + 1);
      if (key < pivot[i]) {
        below[i] += p.area;
        if (p.area > 0 && (from[i] == pivot[i] || key > from[i])) from[i] = key;
      } else if (pivot[i] < key) {
        above[i] += p.area;
        if (p.area > 0 && (to[i] == pivot[i] || key < to[i])) to[i] = key;
      } else {
        at_pivot[i] += p.area;
      }
    }
  }
  std::array<EqualAreaLine, 2> lines;
  for (int i = 0; i < 2; ++i) {
    if (!(std::fabs(below[i] - (above[i] + at_pivot[i])) <= tie)) from[i] = pivot[i];
    if (!(std::fabs(above[i] - (below[i] + at_pivot[i])) <= tie)) to[i] = pivot[i];
    lines[i].at = from[i] == to[i] ? from[i] : from[i] + (to[i] - from[i]) / 2;
  }
  // Summed in the fibers' order, so Z does not hang on how the line was found.
  long double z1 = 0, z2 = 0;
  for (const PlasticPoint& p : points) {
    z1 += p.area * std::fabs(static_cast<long double>(p.x2) - lines[0].at);
    z2 += p.area * std::fabs(static_cast<long double>(p.x1) - lines[1].at);
  }
  lines[0].Z = static_cast<double>(z1);
  lines[1].Z = static_cast<double>(z2);
  for (int i = 0; i < 2; ++i) {
    if (!finite[i]) lines[i] = {};
  }
  return lines;
}

EqualAreaLine EqualAreaLineOf(std::span<const PlasticPoint> points, int axis) {
  assert(axis == 1 || axis == 2);
  return EqualAreaLinesOf(points)[axis - 1];
}

}  // namespace kestrova
