#include "core/plastic_points.h"

#include <algorithm>

namespace kestrova {

void PlasticPoints::Add(double area, double x1, double x2) {
  if (!kept_) return;
  moduli_.reset();
  if (count_++ < kKept) {
    points_.push_back({area, x1, x2});
  } else {
    GiveUp();
  }
}

void PlasticPoints::Expect(std::int64_t count) {
  if (!kept_) return;
  const std::int64_t total = count_ + std::max<std::int64_t>(count, 0);
  if (total > kKept) {
    GiveUp();
  } else {
    points_.reserve(static_cast<std::size_t>(total));
  }
}

void PlasticPoints::SetModuli(SectionProperties& p) const {
  if (!kept_) return;
  if (!moduli_) moduli_.emplace(EqualAreaLineOf(points_, 1).Z, EqualAreaLineOf(points_, 2).Z);
  p.Z1 = moduli_->first;
  p.Z2 = moduli_->second;
}

void PlasticPoints::GiveUp() {
  kept_ = false;
  std::vector<PlasticPoint>().swap(points_);
}

}  // namespace kestrova
