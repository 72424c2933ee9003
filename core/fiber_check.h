#pragma once
// The check of the fibers as written, told each fiber by the listing: their
// properties from the texts parsed back (what the solver reads) and the
// warnings that need no knowledge of the page. O(1) work per fiber. The
// plastic moduli keep the fibers (core/plastic_points.h) up to
// kPlasticFibersKept; past that, or when not wanted, Properties() leaves Z1
// and Z2 NaN.
//
//   area-precision     an area text differs from the area by more than 0.01 %
//   area-not-positive  an area as written is 0 or negative
//   numbers-wrap       numbers start at 0 or below, pass 2147483647, or repeat
//   name-comma         the element or material name is empty or holds ","
//   name-not-ascii     a name holds a byte outside printable ASCII
//
// Each code is reported once, for its first fiber, with the count of fibers
// it concerns.

#include <cstdint>
#include <string>
#include <vector>

#include "core/check_warning.h"
#include "core/listing.h"
#include "core/plastic_points.h"
#include "core/section_properties.h"

namespace kestrova {

// The two name warnings' messages for one name, "" when it has none (also
// for the fibers of an input file read back):
//   NameCommaMessage("a,b", "material name")
//     -> "the material name \"a,b\" holds \",\", which the solver reads as a field separator"
//   NameCommaMessage("", "element name") -> "the element name is empty"
//   NameNotAsciiMessage("钢", "material name")
//     -> "the material name holds byte 0xE9 at position 1, outside printable ASCII"
std::string NameCommaMessage(std::string_view name, const char* what);
std::string NameNotAsciiMessage(std::string_view name, const char* what);

class FiberCheck : public FiberObserver {
 public:
  static constexpr std::int64_t kPlasticFibersKept = PlasticPoints::kKept;

  explicit FiberCheck(bool plastic_moduli = true) : plastic_(plastic_moduli) {}

  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;
  // Room for the fibers announced; none kept when they will pass the limit.
  void OnExpect(std::int64_t count) override;

  std::int64_t fibers() const { return fibers_; }
  // From the texts as written; NaN centroid and moments when A is 0.
  SectionProperties Properties() const;
  std::vector<CheckWarning> Warnings() const;

 private:
  void CheckName(std::string_view name, const char* what);

  AreaSums sums_;
  PlasticPoints plastic_;
  std::int64_t fibers_ = 0;
  std::int32_t last_number_ = 0;
  // The last area seen and whether its text was off, so a run of equal areas
  // is judged once.
  double last_area_ = 0;
  bool last_area_off_ = false;
  std::string last_area_text_;
  double last_area_read_ = 0;
  std::int64_t imprecise_ = 0, not_positive_ = 0, wraps_ = 0;
  std::string imprecise_first_, not_positive_first_, wrap_first_;
  std::string comma_, not_ascii_;  // the first message of each, empty if none
  std::string last_element_, last_material_;
};

}  // namespace kestrova
