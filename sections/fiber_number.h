#pragma once
// Fiber numbers run on from the start number in 32-bit two's-complement
// arithmetic: FiberNumber(2147483647, 1) -> -2147483648.

#include <cstdint>

namespace kestrova {

inline std::int32_t FiberNumber(std::int32_t start, std::int64_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(start) +
                                   static_cast<std::uint32_t>(offset));
}

// A part's fiber count as it adds to the count of a Print: a count below 1
// gives no fibers.
inline std::int64_t FibersOf(std::int32_t count) { return count > 0 ? count : 0; }

}  // namespace kestrova
