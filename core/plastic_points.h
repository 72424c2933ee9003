#pragma once
// The fibers kept for the plastic moduli: their equal-area lines need every
// fiber's area and coordinates (24 bytes a fiber), so they are kept up to
// kKept fibers and given up past that, where Z1 and Z2 stay NaN.
//
//   PlasticPoints points;
//   points.Add(25, 10, 10); ... four fibers of 25 at (+-10, +-10)
//   points.SetModuli(p)     -> p.Z1 = p.Z2 = 1000
// The moduli are worked out once for the fibers added so far: the check's
// table and its JSON both ask for them.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "core/equal_area_line.h"
#include "core/section_properties.h"

namespace kestrova {

class PlasticPoints {
 public:
  static constexpr std::int64_t kKept = std::int64_t{1} << 20;

  explicit PlasticPoints(bool wanted = true) : kept_(wanted) {}
  PlasticPoints(const PlasticPoints& other) { *this = other; }
  PlasticPoints& operator=(const PlasticPoints& other);

  void Add(double area, double x1, double x2);
  // Room for `count` more; none kept when they will pass kKept.
  void Expect(std::int64_t count);
  // Z1 and Z2 into `p` while the fibers are all kept; otherwise it keeps its NaN.
  void SetModuli(SectionProperties& p) const;

 private:
  struct Free {
    void operator()(PlasticPoint* points) const { std::free(points); }
  };
  void Reserve(std::size_t capacity);
  void GiveUp();

  bool kept_ = true;
  std::int64_t count_ = 0;
  // Grown where it lies (realloc): a file's sections come without a count,
  // and a large block grows without its points being copied.
  std::unique_ptr<PlasticPoint[], Free> points_;
  std::size_t size_ = 0, capacity_ = 0;
  mutable std::optional<std::pair<double, double>> moduli_;
};

}  // namespace kestrova
