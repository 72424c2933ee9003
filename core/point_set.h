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
#include <cstdlib>
#include <memory>
#include <utility>

namespace kestrova {

class PointSet {
 public:
  PointSet() = default;
  PointSet(const PointSet& other);
  // Moves leave `other` empty.
  PointSet& operator=(const PointSet& other);
  PointSet(PointSet&& other) noexcept { *this = std::move(other); }
  PointSet& operator=(PointSet&& other) noexcept {
    slots_ = std::move(other.slots_);
    capacity_ = std::exchange(other.capacity_, 0);
    size_ = std::exchange(other.size_, 0);
    first_ = std::exchange(other.first_, 0);
    return *this;
  }

  // True when the point is new (and now held).
  bool Insert(double x1, double x2) { return Insert(Prepare(x1, x2)); }
  // The same in two steps, so that the table's memory is fetched while the
  // caller does other work: Prepare gives the point's fingerprint and starts
  // the fetch; Insert(fingerprint) holds it.
  std::uint64_t Prepare(double x1, double x2) const;
  bool Insert(std::uint64_t fingerprint);
  std::size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(std::uint64_t* table) const { std::free(table); }
  };
  // Doubles the table where it lies: growing a large block moves no bytes,
  // and only its new half is fresh memory.
  void Grow();
  void Place(std::uint64_t fingerprint);

  std::unique_ptr<std::uint64_t[], Free> slots_;  // 0: empty
  std::size_t capacity_ = 0;                      // a power of 2
  std::size_t size_ = 0;
  // The first point, held without a table: a section of one fiber needs none.
  std::uint64_t first_ = 0;
};

}  // namespace kestrova
