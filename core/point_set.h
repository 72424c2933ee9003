#pragma once
// Tells whether a fiber's point came before in its section. Each point is
// held as a 64-bit fingerprint of its two coordinates (8 bytes, in a table
// kept at most three quarters full), not as a list of fibers; two different
// points pass for one with odds of about n^2 / 2^65, 1 in 3 * 10^7 at a
// million points. -0 is the point 0.
//
//   Insert(10, 20) -> true, Insert(20, 10) -> true, Insert(10, 20) -> false,
//   Insert(-0.0, 5) after Insert(0, 5) -> false

#include <cstdint>
#include <vector>

namespace kestrova {

class PointSet {
 public:
  // True when the point is new (and now held).
  bool Insert(double x1, double x2);
  std::size_t size() const { return size_; }

 private:
  void Grow();

  std::vector<std::uint64_t> slots_;  // 0: empty
  std::size_t size_ = 0;
};

}  // namespace kestrova
