#include "core/point_set.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace kestrova {
namespace {

constexpr std::size_t kFirstCapacity = 8;

std::uint64_t Bits(double value) {
  if (value == 0) value = 0;  // -0 and 0 are one coordinate
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A 64-bit mix of both coordinates (the finaliser of MurmurHash3 on each,
// combined); never 0, which marks an empty slot.
std::uint64_t Fingerprint(double x1, double x2) {
  auto mix = [](std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
  };
  const std::uint64_t f = mix(Bits(x1) ^ mix(Bits(x2) + 0x9e3779b97f4a7c15ULL));
  return f == 0 ? 1 : f;
}

}  // namespace

PointSet::PointSet(const PointSet& other) { *this = other; }

PointSet& PointSet::operator=(const PointSet& other) {
  if (this == &other) return *this;
  slots_.reset();
  capacity_ = other.capacity_;
  size_ = other.size_;
  first_ = other.first_;
  if (capacity_ > 0) {
    slots_.reset(static_cast<std::uint64_t*>(std::malloc(capacity_ * sizeof(std::uint64_t))));
    if (!slots_) throw std::bad_alloc();
    std::memcpy(slots_.get(), other.slots_.get(), capacity_ * sizeof(std::uint64_t));
  }
  return *this;
}

void PointSet::Place(std::uint64_t fingerprint) {
  const std::size_t mask = capacity_ - 1;
  std::size_t at = static_cast<std::size_t>(fingerprint) & mask;
  while (slots_[at] != 0) at = (at + 1) & mask;
  slots_[at] = fingerprint;
}

void PointSet::Grow() {
  const std::size_t old = capacity_;
  const std::size_t capacity = old == 0 ? kFirstCapacity : old * 2;
  void* grown = std::realloc(slots_.get(), capacity * sizeof(std::uint64_t));
  if (grown == nullptr) throw std::bad_alloc();
  (void)slots_.release();
  slots_.reset(static_cast<std::uint64_t*>(grown));
  std::memset(slots_.get() + old, 0, (capacity - old) * sizeof(std::uint64_t));
  capacity_ = capacity;
  // Each point of the old half goes again from its place under the new
  // mask, in the order of the slots, so that a point is placed past only
  // slots already moved. The run at the start of the table may have come
  // round from its end: it is taken out first and placed last.
  std::size_t run = 0;
  while (run < old && slots_[run] != 0) ++run;
  std::vector<std::uint64_t> wrapped(slots_.get(), slots_.get() + run);
  std::fill_n(slots_.get(), run, 0);
  for (std::size_t i = run; i < old; ++i) {
    const std::uint64_t f = slots_[i];
    if (f == 0) continue;
    slots_[i] = 0;
    Place(f);
  }
  for (const std::uint64_t f : wrapped) Place(f);
}

std::uint64_t PointSet::Prepare(double x1, double x2) const {
  const std::uint64_t f = Fingerprint(x1, x2);
  if (capacity_ > 0) __builtin_prefetch(&slots_[static_cast<std::size_t>(f) & (capacity_ - 1)]);
  return f;
}

bool PointSet::Insert(std::uint64_t f) {
  if (size_ == 0) {
    first_ = f;
    size_ = 1;
    return true;
  }
  if (capacity_ == 0) {
    if (f == first_) return false;
    Grow();
    Place(first_);
  }
  if ((size_ + 1) * 4 > capacity_ * 3) Grow();
  const std::size_t mask = capacity_ - 1;
  std::size_t at = static_cast<std::size_t>(f) & mask;
  while (slots_[at] != 0) {
    if (slots_[at] == f) return false;
    at = (at + 1) & mask;
  }
  slots_[at] = f;
  ++size_;
  return true;
}

}  // namespace kestrova
