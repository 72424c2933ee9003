/*
 * Keeps fibers in a realloc-grown array up to a limit and works out the plastic moduli from them
 * on request, holding the result until another fiber comes.
 */
#include "core/plastic_points.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace kestrova {

PlasticPoints& PlasticPoints::operator=(const PlasticPoints& other) {
  if (this == &other) return *this;
  kept_ = other.kept_;
  count_ = other.count_;
  moduli_ = other.moduli_;
  // The old block goes first, so Reserve starts from nothing and copies no points about to be
  // overwritten.
  points_.reset();
  size_ = capacity_ = 0;
  if (other.size_ > 0) {
    Reserve(other.size_);
    std::memcpy(points_.get(), other.points_.get(), other.size_ * sizeof(PlasticPoint));
    size_ = other.size_;
  }
  return *this;
}

void PlasticPoints::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  void* grown = std::realloc(points_.get(), capacity * sizeof(PlasticPoint));
  // A failed realloc leaves the old block valid and still owned by points_.
  if (grown == nullptr) throw std::bad_alloc();
  (void)points_.release();
  points_.reset(static_cast<PlasticPoint*>(grown));
  capacity_ = capacity;
}

void PlasticPoints::Add(double area, double x1, double x2) {
  if (!kept_) return;
  moduli_.reset();
  if (count_++ < kKept) {
    // Doubling from 64 gives 64, 128, 256 and so on, so few additions reallocate.
    if (size_ == capacity_) Reserve(std::max<std::size_t>(64, 2 * capacity_));
    points_[size_++] = {area, x1, x2};
  } else {
    GiveUp();
  }
}

void PlasticPoints::Expect(std::int64_t count) {
  if (!kept_) return;
  // A negative count is taken as 0.
  const std::int64_t total = count_ + std::max<std::int64_t>(count, 0);
  if (total > kKept) {
    GiveUp();
  } else {
    Reserve(static_cast<std::size_t>(total));
  }
}

void PlasticPoints::SetModuli(SectionProperties& p) const {
  if (!kept_) return;
  if (!moduli_) {
    const std::span<const PlasticPoint> points(points_.get(), size_);
    const std::array<EqualAreaLine, 2> lines = EqualAreaLinesOf(points);
    moduli_.emplace(lines[0].Z, lines[1].Z);
  }
  p.Z1 = moduli_->first;
  p.Z2 = moduli_->second;
}

// Final for this object unless another is assigned to it, as Add and Expect return at once
// afterwards.
void PlasticPoints::GiveUp() {
  kept_ = false;
  points_.reset();
  size_ = capacity_ = 0;
}

}  // namespace kestrova
