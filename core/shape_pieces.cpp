#include "core/shape_pieces.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

// A round bar of radius r centred at 0, cut by the line at u.
double DiscBelow(double u, double r) {
  if (u <= -r) return 0;
  if (u >= r) return kPi * r * r;
  const double s = u / r;
  return r * r * (kPi / 2 + std::asin(s) + s * std::sqrt(1 - s * s));
}

// Integral of |x - u| dA = 2 H(u) - u A, H the integral of the area below.
double DiscMoment(double u, double r) {
  const double area = kPi * r * r;
  if (u >= r || u <= -r) return area * std::fabs(u);
  const double rest = r * r - u * u;
  return 2 * (u * DiscBelow(u, r) + 2.0 / 3 * rest * std::sqrt(rest)) - u * area;
}

// A turned rectangle seen along one axis: the sum of two even spreads of
// half-widths p >= q, so a trapezoid. Unit area; u from the centre.
struct Spread {
  double p = 0, q = 0;

  double Below(double u) const {
    if (u <= -(p + q)) return 0;
    if (u >= p + q) return 1;
    if (u > 0) return 1 - Below(-u);
    if (q > 0 && u <= q - p) {
      const double s = (u + p + q) / (2 * q);
      return s * s * (q / (2 * p));
    }
    return (u + p) / (2 * p);
  }
  // The integral of Below from the far low end to u.
  double Integral(double u) const {
    if (u <= -(p + q)) return 0;
    if (u >= p + q) return u;
    if (u > 0) return u + Integral(-u);
    if (q > 0 && u <= q - p) {
      const double s = (u + p + q) / (2 * q);
      return s * s * s * q * (q / (3 * p));
    }
    return q * (q / (3 * p)) + ((u + p) * (u + p) - q * q) / (4 * p);
  }
  double Moment(double u) const { return 2 * Integral(u) - u; }
};

double Along(const ShapePiece& piece, int axis) { return axis == 1 ? piece.c2 : piece.c1; }

Spread SpreadOf(const ShapePiece& piece, int axis) {
  // Along x2 the width shows its sine and the height its cosine; along x1
  // the other way round.
  const double w = std::fabs(piece.width / 2 * (axis == 1 ? piece.sin : piece.cos));
  const double h = std::fabs(piece.height / 2 * (axis == 1 ? piece.cos : piece.sin));
  return {std::max(w, h), std::min(w, h)};
}

double AreaOf(const ShapePiece& piece) {
  switch (piece.kind) {
    case ShapePiece::Kind::kRectangle:
      return piece.width * piece.height;
    case ShapePiece::Kind::kDisc:
      return kPi * piece.radius * piece.radius;
    case ShapePiece::Kind::kBarRow:
    case ShapePiece::Kind::kBarRing:
      return static_cast<double>(piece.count) * kPi * piece.radius * piece.radius;
  }
  return 0;
}

// A row's or ring's bar centres seen along one axis, from the piece's centre:
// which of them lie at or below a value (a run of indices), their sum, and
// each one's place. Rows and rings alike put the runs "at or below s" and
// "at or below s + 2r" one inside the other, so the bars between are the
// difference of two runs.
class BarCentres {
 public:
  BarCentres(const ShapePiece& piece, int axis) : n_(piece.count) {
    if (piece.kind == ShapePiece::Kind::kBarRow) {
      // The row's centres, seen from either end, are the same set.
      step_ = std::fabs(piece.spacing * (axis == 1 ? piece.sin : piece.cos));
    } else {
      ring_ = true;
      // A negative radius puts every bar across the centre: half a turn on.
      radius_ = std::fabs(piece.ring_radius);
      phase_ = (axis == 1 ? kPi / 2 : 0) - (piece.ring_radius < 0 ? kPi : 0);
      angle_ = 2 * kPi / static_cast<double>(n_);
    }
  }

  // A run of indices first .. first + count - 1 (a ring's taken modulo n).
  struct Run {
    std::int64_t first = 0, count = 0;
  };

  // The centres at or below s.
  Run AtOrBelow(double s) const {
    if (!ring_) {
      if (step_ == 0) return {0, s >= 0 ? n_ : 0};
      const double last = std::floor(Middle() + s / step_);
      return {0, static_cast<std::int64_t>(std::clamp(last + 1, 0.0, double(n_)))};
    }
    if (radius_ == 0 || n_ == 1) return {0, Place(0) <= s ? n_ : 0};
    const double c = s / radius_;
    if (c >= 1) return {0, n_};
    if (c < -1) return {0, 0};
    // cos(2 pi k / n - phase) <= c where the angle lies in [a, 2 pi - a].
    const double a = std::acos(c);
    const double lo = std::ceil((a + phase_) / angle_);
    const double hi = std::floor((2 * kPi - a + phase_) / angle_);
    const double count = std::clamp(hi - lo + 1, 0.0, double(n_));
    return {static_cast<std::int64_t>(lo), static_cast<std::int64_t>(count)};
  }

  // The centre of bar k (any integer: a ring repeats).
  double Place(std::int64_t k) const {
    if (!ring_) return (static_cast<double>(k) - Middle()) * step_;
    return radius_ * std::cos(static_cast<double>(k) * angle_ - phase_);
  }

  // The sum of the centres of a run.
  long double Sum(Run run) const {
    if (run.count == 0) return 0;
    if (!ring_) {
      const long double first = run.first, count = run.count;
      return step_ * count * (first + (count - 1) / 2 - Middle());
    }
    if (radius_ == 0) return 0;
    if (n_ == 1) return Place(0);
    if (run.count == n_) return 0;  // a whole ring of n >= 2 sums to nothing
    const double half = angle_ / 2;
    return radius_ * std::sin(static_cast<double>(run.count) * half) / std::sin(half) *
           std::cos(static_cast<double>(run.first) * angle_ - phase_ +
                    static_cast<double>(run.count - 1) * half);
  }

  // Calls f(k) for each bar in `outer` but not in `inner` (inner lies within
  // outer).
  template <typename F>
  void Between(Run inner, Run outer, F f) const {
    if (inner.count == 0) {
      for (std::int64_t i = 0; i < outer.count; ++i) f(outer.first + i);
    } else if (outer.count == n_) {
      for (std::int64_t i = inner.count; i < n_; ++i) f(inner.first + i);
    } else {
      for (std::int64_t k = outer.first; k < inner.first; ++k) f(k);
      for (std::int64_t k = inner.first + inner.count; k < outer.first + outer.count; ++k) f(k);
    }
  }

  std::int64_t n() const { return n_; }
  // A row along the line, a ring of radius 0, one bar: every centre at Place(0).
  bool AtOnePlace() const { return ring_ ? radius_ == 0 || n_ == 1 : step_ == 0; }

 private:
  double Middle() const { return (static_cast<double>(n_) - 1) / 2; }

  std::int64_t n_;
  bool ring_ = false;
  double step_ = 0;
  double radius_ = 0, phase_ = 0, angle_ = 0;
};

double BarsBelow(const ShapePiece& piece, int axis, double u) {
  if (piece.count < 1) return 0;
  const BarCentres bars(piece, axis);
  const double r = piece.radius;
  const double n = static_cast<double>(bars.n());
  if (bars.AtOnePlace()) return n * DiscBelow(u - bars.Place(0), r);
  const auto below = bars.AtOrBelow(u - r);
  const auto cut = bars.AtOrBelow(u + r);
  double area = static_cast<double>(below.count) * kPi * r * r;
  bars.Between(below, cut, [&](std::int64_t k) { area += DiscBelow(u - bars.Place(k), r); });
  return area;
}

double BarsMoment(const ShapePiece& piece, int axis, double u) {
  if (piece.count < 1) return 0;
  const BarCentres bars(piece, axis);
  const double r = piece.radius;
  if (bars.AtOnePlace()) return static_cast<double>(bars.n()) * DiscMoment(u - bars.Place(0), r);
  const long double bar = kPi * r * r;
  const auto below = bars.AtOrBelow(u - r);
  const auto cut = bars.AtOrBelow(u + r);
  const auto all = BarCentres::Run{0, bars.n()};
  // Whole bars below and above count their centres' distances.
  long double moment = bar * (static_cast<long double>(below.count) * u - bars.Sum(below));
  moment +=
      bar * ((bars.Sum(all) - bars.Sum(cut)) - static_cast<long double>(bars.n() - cut.count) * u);
  bars.Between(below, cut, [&](std::int64_t k) { moment += DiscMoment(u - bars.Place(k), r); });
  return static_cast<double>(moment);
}

double PieceBelow(const ShapePiece& piece, int axis, double at) {
  const double u = at - Along(piece, axis);
  switch (piece.kind) {
    case ShapePiece::Kind::kRectangle: {
      const double area = AreaOf(piece);
      if (area == 0) return 0;
      return area * SpreadOf(piece, axis).Below(u);
    }
    case ShapePiece::Kind::kDisc:
      return DiscBelow(u, piece.radius);
    case ShapePiece::Kind::kBarRow:
    case ShapePiece::Kind::kBarRing:
      return BarsBelow(piece, axis, u);
  }
  return 0;
}

double PieceMoment(const ShapePiece& piece, int axis, double at) {
  const double u = at - Along(piece, axis);
  switch (piece.kind) {
    case ShapePiece::Kind::kRectangle: {
      const double area = AreaOf(piece);
      if (area == 0) return 0;
      return area * SpreadOf(piece, axis).Moment(u);
    }
    case ShapePiece::Kind::kDisc:
      return DiscMoment(u, piece.radius);
    case ShapePiece::Kind::kBarRow:
    case ShapePiece::Kind::kBarRing:
      return BarsMoment(piece, axis, u);
  }
  return 0;
}

// How far the piece reaches from its centre along the axis.
double Reach(const ShapePiece& piece, int axis) {
  switch (piece.kind) {
    case ShapePiece::Kind::kRectangle: {
      const Spread s = SpreadOf(piece, axis);
      return s.p + s.q;
    }
    case ShapePiece::Kind::kDisc:
      return piece.radius;
    case ShapePiece::Kind::kBarRow:
      return std::fabs(piece.spacing * (axis == 1 ? piece.sin : piece.cos)) *
                 (static_cast<double>(piece.count) - 1) / 2 +
             piece.radius;
    case ShapePiece::Kind::kBarRing:
      return std::fabs(piece.ring_radius) + piece.radius;
  }
  return 0;
}

}  // namespace

ShapePiece RectanglePiece(double width, double height, double c1, double c2, double cos,
                          double sin) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::kRectangle;
  piece.width = width;
  piece.height = height;
  piece.c1 = c1;
  piece.c2 = c2;
  piece.cos = cos;
  piece.sin = sin;
  return piece;
}

ShapePiece DiscPiece(double radius, double c1, double c2) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::kDisc;
  piece.radius = radius;
  piece.c1 = c1;
  piece.c2 = c2;
  return piece;
}

ShapePiece BarRowPiece(std::int64_t count, double radius, double spacing, double c1, double c2,
                       double cos, double sin) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::kBarRow;
  piece.count = count;
  piece.radius = radius;
  piece.spacing = spacing;
  piece.c1 = c1;
  piece.c2 = c2;
  piece.cos = cos;
  piece.sin = sin;
  return piece;
}

ShapePiece BarRingPiece(std::int64_t count, double radius, double ring_radius, double c1,
                        double c2) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::kBarRing;
  piece.count = count;
  piece.radius = radius;
  piece.ring_radius = ring_radius;
  piece.c1 = c1;
  piece.c2 = c2;
  return piece;
}

double AreaBelow(std::span<const ShapePiece> pieces, int axis, double at) {
  assert(axis == 1 || axis == 2);
  long double area = 0;
  for (const ShapePiece& piece : pieces) {
    const double below = PieceBelow(piece, axis, at);
    area += piece.hole ? -below : below;
  }
  return static_cast<double>(area);
}

double DistanceMoment(std::span<const ShapePiece> pieces, int axis, double at) {
  assert(axis == 1 || axis == 2);
  long double moment = 0;
  for (const ShapePiece& piece : pieces) {
    const double m = PieceMoment(piece, axis, at);
    moment += piece.hole ? -m : m;
  }
  return static_cast<double>(moment);
}

EqualAreaLine EqualAreaLineOf(std::span<const ShapePiece> pieces, int axis) {
  assert(axis == 1 || axis == 2);
  long double total = 0;
  double lo = std::numeric_limits<double>::infinity();
  double hi = -lo;
  for (const ShapePiece& piece : pieces) {
    const double area = AreaOf(piece);
    total += piece.hole ? -area : area;
    if (!piece.hole && area > 0) {
      lo = std::min(lo, Along(piece, axis) - Reach(piece, axis));
      hi = std::max(hi, Along(piece, axis) + Reach(piece, axis));
    }
  }
  if (!(total > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return {};
  const double half = static_cast<double>(total / 2);
  const double tie = static_cast<double>(1e-12L * total);
  const double close = 1e-13 * (hi - lo);
  const auto excess = [&](double at) { return AreaBelow(pieces, axis, at) - half; };
  // The area below rises from 0 to the whole: regula falsi with Illinois'
  // halving, and a halving of the bracket when that stalls. A bar ring cut
  // through many bars costs one such evaluation each, so their number counts.
  double a = lo, b = hi, fa = excess(lo), fb = excess(hi);
  int kept = 0, stalled = 0;
  while (b - a > close) {
    const double width = b - a;
    double c = stalled >= 2 ? a + width / 2 : (a * fb - b * fa) / (fb - fa);
    if (!(c > a && c < b)) c = a + width / 2;
    // Far from the origin, the bracket can reach the doubles' spacing first.
    if (!(c > a && c < b)) break;
    const double fc = excess(c);
    if (fc == 0) {
      a = b = c;
      break;
    }
    if (fc < 0) {
      if (kept < 0) fb /= 2;
      a = c;
      fa = fc;
      kept = -1;
    } else {
      if (kept > 0) fa /= 2;
      b = c;
      fb = fc;
      kept = 1;
    }
    stalled = b - a > width / 2 ? stalled + 1 : 0;
  }
  EqualAreaLine line;
  line.at = a + (b - a) / 2;
  // Where no area lies about the line (a gap between two bars), it may lie
  // anywhere in the gap: the middle, found from both ends.
  const double probe = 1e-9 * (hi - lo);
  if (std::fabs(excess(line.at - probe)) <= tie || std::fabs(excess(line.at + probe)) <= tie) {
    const auto solve = [&](auto below_enough) {
      double x = lo, y = hi;
      while (y - x > close) {
        const double mid = x + (y - x) / 2;
        if (!(mid > x && mid < y)) break;
        (below_enough(excess(mid)) ? y : x) = mid;
      }
      return std::pair{x, y};
    };
    const double first = solve([&](double e) { return e >= -tie; }).second;
    const double last = solve([&](double e) { return e > tie; }).first;
    line.at = first < last ? first + (last - first) / 2 : first;
  }
  line.Z = DistanceMoment(pieces, axis, line.at);
  return line;
}

bool LineCrosses(const ShapePiece& piece, int axis, double at) {
  const double u = at - Along(piece, axis);
  if (piece.kind == ShapePiece::Kind::kBarRow || piece.kind == ShapePiece::Kind::kBarRing) {
    if (piece.count < 1 || !(piece.radius > 0)) return false;
    const BarCentres bars(piece, axis);
    if (bars.AtOnePlace()) return std::fabs(u - bars.Place(0)) < piece.radius;
    bool crosses = false;
    bars.Between(
        bars.AtOrBelow(u - piece.radius), bars.AtOrBelow(u + piece.radius),
        [&](std::int64_t k) { crosses = crosses || std::fabs(u - bars.Place(k)) < piece.radius; });
    return crosses;
  }
  return AreaOf(piece) > 0 && std::fabs(u) < Reach(piece, axis);
}

}  // namespace kestrova
