#include "core/point_set.h"

#include <cstring>

namespace kestrova {
namespace {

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

void PointSet::Grow() {
  std::vector<std::uint64_t> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (const std::uint64_t f : old) {
    if (f == 0) continue;
    std::size_t at = static_cast<std::size_t>(f) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = f;
  }
}

bool PointSet::Insert(double x1, double x2) {
  if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
  const std::uint64_t f = Fingerprint(x1, x2);
  const std::size_t mask = slots_.size() - 1;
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
