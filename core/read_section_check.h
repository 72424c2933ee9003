#pragma once
// The check of one section of fibers read from an input file: their
// properties from the texts as written, as the section check computes them
// (core/section_properties.h), and the warnings that need no shape. O(1)
// work per fiber; memory grows only with the points held for
// coincident-fibers (core/point_set.h), the fibers kept for the plastic
// moduli (up to 2^20 a section, core/plastic_points.h) and names that are not
// numbered one after another (core/rebar_name.h).
//
//   duplicate-name     a rebar name comes twice in the section, which the solver refuses
//   area-not-positive  an area is 0 or negative
//   coincident-fibers  two fibers at one point
//   numbers-gap        names ending in numbers do not go up by one: a gap or a repeat
//   name-comma         a rebar, element or material name is empty or holds ","
//   name-not-ascii     such a name holds a byte outside printable ASCII
//
// Each code is reported once, for its first fiber, with where it stands and
// the count of fibers it concerns:
//   {"duplicate-name", "rebar-005 comes again at model.inp:40; the solver refuses a name
//     twice in one element set (1 fiber)"}
//   {"area-not-positive", "rebar-003 at model.inp:8 has area \"0\", zero or negative (1 fiber)"}
//   {"coincident-fibers", "rebar-004 at model.inp:10 lies at (10, 20), as an earlier fiber
//     does (1 fiber)"}
//   {"numbers-gap", "rebar-010 is followed by rebar-012 at model.inp:25 (2 fibers)"}
//   {"name-not-ascii", "the material name holds byte 0xE9 at position 1, outside printable
//     ASCII (model.inp:7)"}

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/check_warning.h"
#include "core/plastic_points.h"
#include "core/point_set.h"
#include "core/read_fiber.h"
#include "core/rebar_name.h"
#include "core/section_properties.h"

namespace kestrova {

class ReadSectionCheck {
 public:
  void Add(const ReadFiber& fiber);

  std::int64_t fibers() const { return fibers_; }
  // NaN centroid and moments when A is 0.
  SectionProperties Properties() const;
  std::vector<CheckWarning> Warnings() const;

  // The last fiber's point is held when the next fiber comes, or when the
  // warnings are asked for: its slot of the table is fetched meanwhile.

 private:
  struct Found {
    std::int64_t count = 0;
    std::string first;  // the message of the first fiber concerned
  };
  // What the warnings say, made only when one is found: most sections have
  // none, and a file may have a section for each of many elements.
  struct Findings {
    Found duplicate, not_positive, gap, coincident;
    std::string comma, not_ascii;
  };
  Findings& Noted() const;
  static void Note(Found& found, const std::string& message);
  void CheckName(std::string_view name, const char* what, const ReadFiber& fiber);
  void HoldPendingPoint() const;

  AreaSums sums_;
  PlasticPoints plastic_;
  std::int64_t fibers_ = 0;
  RebarNameSet names_;
  mutable std::unique_ptr<Findings> found_;
  bool comma_found_ = false, not_ascii_found_ = false;
  // The point check runs one fiber behind; what it tells is known only then.
  struct PendingPoint {
    bool waiting = false;
    std::uint64_t fingerprint = 0;
    double x1 = 0, x2 = 0;
    std::string name, file;
    std::int64_t line = 0;
  };
  mutable PointSet points_;
  mutable PendingPoint pending_;
  // The last numbered name, for numbers-gap.
  bool numbered_ = false;
  std::string last_prefix_, last_name_;
  std::int64_t last_number_ = 0;
  std::string last_element_, last_material_;
};

}  // namespace kestrova
