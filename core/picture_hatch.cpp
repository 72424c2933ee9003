#include "core/picture_hatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrova {
namespace {

// Intervals of x along the line x + y = c, the point there being (x, c - x).
using Intervals = std::vector<std::pair<double, double>>;

void AddRect(Intervals& out, const std::array<double, 8>& corners, double c) {
  double lo = INFINITY, hi = -INFINITY;
  for (int k = 0; k < 4; ++k) {
    const double x1 = corners[2 * k], y1 = corners[2 * k + 1];
    const double x2 = corners[(2 * k + 2) % 8], y2 = corners[(2 * k + 3) % 8];
    // Where the edge meets the line: (x1 + y1) + u ((x2 + y2) - (x1 + y1)) = c.
    const double s1 = x1 + y1 - c, s2 = x2 + y2 - c;
    if ((s1 > 0) == (s2 > 0) || s1 == s2) continue;
    const double u = s1 / (s1 - s2);
    const double x = x1 + u * (x2 - x1);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  if (lo < hi) out.emplace_back(lo, hi);
}

// Where |(x, c - x) - (cx, cy)| < r: x in mid -+ half.
bool Chord(double cx, double cy, double r, double c, double& lo, double& hi) {
  // (x - cx)^2 + (c - x - cy)^2 = r^2, with d = c - cx - cy:
  // 2 x'^2 - 2 d x' + d^2 - r^2 = 0 for x' = x - cx.
  const double d = c - cx - cy;
  const double disc = 2 * r * r - d * d;
  if (!(disc > 0)) return false;
  const double half = std::sqrt(disc) / 2;
  lo = cx + d / 2 - half;
  hi = cx + d / 2 + half;
  return true;
}

void AddRound(Intervals& out, const std::array<double, 4>& round, double c) {
  double lo = 0, hi = 0;
  if (!Chord(round[0], round[1], round[2], c, lo, hi)) return;
  double bore_lo = 0, bore_hi = 0;
  if (round[3] > 0 && Chord(round[0], round[1], round[3], c, bore_lo, bore_hi)) {
    out.emplace_back(lo, bore_lo);
    out.emplace_back(bore_hi, hi);
  } else {
    out.emplace_back(lo, hi);
  }
}

Intervals Union(const PictureOutline& outline, double c) {
  Intervals all;
  for (const auto& corners : outline.rects) AddRect(all, corners, c);
  for (const auto& round : outline.rounds) AddRound(all, round, c);
  std::sort(all.begin(), all.end());
  Intervals merged;
  for (const auto& interval : all) {
    if (!merged.empty() && interval.first <= merged.back().second) {
      merged.back().second = std::max(merged.back().second, interval.second);
    } else {
      merged.push_back(interval);
    }
  }
  return merged;
}

}  // namespace

std::vector<std::array<double, 4>> HatchShared(const PictureOutline& a, const PictureOutline& b,
                                               int width, int height, double spacing) {
  std::vector<std::array<double, 4>> segments;
  if (!(spacing > 0)) return segments;
  for (double c = spacing; c < width + height; c += spacing) {
    const Intervals in_a = Union(a, c), in_b = Union(b, c);
    for (std::size_t i = 0, j = 0; i < in_a.size() && j < in_b.size();) {
      const double lo = std::max(in_a[i].first, in_b[j].first);
      const double hi = std::min(in_a[i].second, in_b[j].second);
      if (lo < hi) segments.push_back({lo, c - lo, hi, c - hi});
      (in_a[i].second < in_b[j].second ? i : j) += 1;
    }
  }
  return segments;
}

}  // namespace kestrova
