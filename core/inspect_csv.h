#pragma once
// The fibers of an input file as CSV, one row per fiber in reading order
// after a header row, LF line ends: its section (part and element, as the
// section's first fiber writes them), its texts as written, and where it
// stands. Fields are quoted as core/fiber_csv.h quotes them.
//
//   part,element,number,name,area,coord1,coord2,material,file,line
//   ,_PickedSet2,001,rebar-001,298.451302,93.830392,14.861274,iSteel01,model.inp,4
//   Beam,101,,bar,50,0,0,"Steel, B500",sub/bars.inp,12
//
// "number" is the digits the rebar's name ends in (core/rebar_name.h), or
// empty.
//
//   ReadSections sections;  InspectCsvWriter csv(out, sections, wanted);
//   observers: sections, then csv (it asks sections for the fiber's section)

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/read_fiber.h"
#include "core/read_sections.h"

namespace kestrova {

class InspectCsvWriter : public ReadFiberObserver {
 public:
  // out receives the text in pieces, in order; `wanted` says which sections'
  // fibers get rows (all, when empty).
  InspectCsvWriter(std::function<void(std::string_view)> out, const ReadSections& sections,
                   std::function<bool(const ReadSection&)> wanted = {});
  void OnReadFiber(const ReadFiber& fiber) override;
  // Sends what is still held.
  void Finish();

 private:
  std::function<void(std::string_view)> out_;
  const ReadSections& sections_;
  std::function<bool(const ReadSection&)> wanted_;
  std::vector<signed char> wanted_known_;  // by section: -1 not yet asked, 0 no, 1 yes
  std::string buffer_;
  // The fields before the number, of section head_section_; those after the
  // last coordinate and before the line, of material_ and file_.
  std::size_t head_section_ = 0;
  std::string head_;
  std::string material_, file_, tail_;
};

}  // namespace kestrova
