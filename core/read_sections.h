#pragma once
// The fibers of an input file grouped into sections: by element set, or by
// element number where a data line names an element, within the *PART they
// are defined in. Set and part names are compared without case, as the
// solver compares them; element numbers by value ("0101" is element 101).
// Sections come in the order of their first fiber.
//
//   *rebar,element=beam,material=iSteel01,name=rebar-001
//   _PickedSet2,200,-90.000000,95.000000
//   *rebar,element=beam,material=iSteel02,name=bar-1
//   101,50,0,0
//   *rebar,element=beam,material=iSteel01,name=rebar-002
//   _pickedset2,200,-70.000000,95.000000
//   -> section "_PickedSet2": rebar-001, rebar-002 (materials iSteel01);
//      section "101": bar-1 (materials iSteel02)
//
//   ReadSections sections;  ReadRebar(path, opener, sections);
//   sections.sections()[0].check.Properties(), .Warnings()

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/read_fiber.h"
#include "core/read_section_check.h"
#include "core/section_picture.h"

namespace kestrova {

struct ReadSection {
  std::string element;  // as its first fiber writes it
  std::string part;     // the *PART's NAME= as written; empty outside parts
  bool in_part = false;
  std::vector<std::string> materials;  // in the order they first come
  ReadSectionCheck check;
  // Where its fibers stand in reading order (0 for the file's first fiber):
  // the first and the last, and how many runs they come in (1: one after
  // another, with no other section's between).
  std::int64_t first_fiber = 0, last_fiber = 0, runs = 0;
  // The fibers as points to draw, each in its material's colour
  // (SectionMaterialColor), when they are kept.
  std::vector<FiberPoint> points;
  std::string first_name;

  // How lists and the command line name it: "_PickedSet2", "Beam.101" in a part.
  std::string Label() const;
};

// The colour of a section's k-th material, from 0: the section check's blue
// first, then colours far from it and from each other, again after twelve.
std::uint32_t SectionMaterialColor(std::size_t k);

// The picture's key of a section's materials, each in its colour; none for
// one material.
std::vector<PictureKeyEntry> MaterialKey(const ReadSection& section);

// Numbers the sections of fibers in the order they first come; a second
// reading of the same file numbers them the same.
class SectionIndex {
 public:
  // The number of the fiber's section; `added` when the fiber is its first.
  std::size_t Of(const ReadFiber& fiber, bool& added);
  std::size_t size() const { return index_.size(); }

 private:
  std::unordered_map<std::string, std::size_t> index_;
  // The last fiber's names and section: most fibers follow one of their own.
  std::string last_element_, last_part_;
  bool last_in_part_ = false;
  std::size_t last_ = static_cast<std::size_t>(-1);
  std::string key_;
};

// Whether `name`, as the user gives it, picks a section: its label or its
// element alone; without case for sets, by value for element numbers.
//   "_pickedset2" picks "_PickedSet2"; "Beam.101" and "101" pick "Beam.101"
bool SectionNamed(const ReadSection& section, std::string_view name);

class ReadSections : public ReadFiberObserver {
 public:
  // Whether each section keeps its fibers as points (for pictures: 32 bytes a fiber).
  explicit ReadSections(bool keep_points = false) : keep_points_(keep_points) {}

  void OnReadFiber(const ReadFiber& fiber) override;
  // A deque: a section stays where it is while others are added.
  const std::deque<ReadSection>& sections() const { return sections_; }
  std::int64_t fibers() const { return fibers_; }

  // The section of the fiber last read.
  std::size_t last() const { return last_; }

  // The sections `name` picks (SectionNamed), in order.
  std::vector<std::size_t> Find(std::string_view name) const;

 private:
  std::deque<ReadSection> sections_;
  SectionIndex index_;
  bool keep_points_;
  std::int64_t fibers_ = 0;
  std::size_t last_ = static_cast<std::size_t>(-1);
};

// How a fiber's section is told apart: its part's name and its element,
// without case for names and by value for numbers.
//   SectionKey(true, "beam", "_PickedSet2") == SectionKey(true, "BEAM", "_pickedset2")
//   SectionKey(false, "", "0101") == SectionKey(false, "", "101")
std::string SectionKey(bool in_part, std::string_view part, std::string_view element);

}  // namespace kestrova
