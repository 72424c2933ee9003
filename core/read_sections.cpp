/*
 * Sorts fibers into sections by a normalized key and finds sections by a name the user gives.
 * OnReadFiber asks SectionIndex for the fiber's section number, opens a ReadSection when it is
 * new, then updates its runs, materials, optional points and check. Numbers count up from 0 and a
 * section is appended whenever one is added, so the number is also the position in sections_.
 * SectionNamed builds its keys with the same SectionKey, so lookup and grouping agree on case and
 * number values.
 */
#include "core/read_sections.h"

#include "core/keyword_line.h"

namespace kestrova {
namespace {

// "101", "0101", "-3": an element's number.
bool IsNumber(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The leading "s" or "n" keeps names and numbers apart. Numbers stay text, so their length cannot
// overflow anything: "0101" gives "n101", "+5" gives "n5", "-03" gives "n-3" and "-0" gives "n0".
std::string ElementKey(std::string_view element) {
  if (!IsNumber(element)) return "s" + UpperAscii(element);
  const bool negative = element.starts_with('-');
  if (element.starts_with('-') || element.starts_with('+')) element.remove_prefix(1);
  while (element.size() > 1 && element.front() == '0') element.remove_prefix(1);
  return (negative && element != "0" ? "n-" : "n") + std::string(element);
}

}  // namespace

// "p" or "-" tells a part with an empty name from no part at all: (true, "Beam", "0101") gives
// "pBEAM", a line break and "n101".
std::string SectionKey(bool in_part, std::string_view part, std::string_view element) {
  // The part's name never holds "\n" (it is one line's text): the key splits
  // there without doubt.
  return (in_part ? "p" + UpperAscii(part) : std::string("-")) + "\n" + ElementKey(element);
}

std::string ReadSection::Label() const { return in_part ? part + "." + element : element; }

std::uint32_t SectionMaterialColor(std::size_t k) {
  static constexpr std::uint32_t kColors[] = {kPictureFiberColor, 0xE08000, 0x008000, 0x8000C0,
                                              0x00A0A0,           0x806000, 0xE000E0, 0x6080FF,
                                              0x60C000,           0xA05050, 0x004060, 0x909000};
  return kColors[k % std::size(kColors)];
}

std::vector<PictureKeyEntry> MaterialKey(const ReadSection& section) {
  std::vector<PictureKeyEntry> key;
  for (std::size_t i = 0; section.materials.size() > 1 && i < section.materials.size(); ++i) {
    key.push_back({section.materials[i], SectionMaterialColor(i)});
  }
  return key;
}

std::size_t SectionIndex::Of(const ReadFiber& fiber, bool& added) {
  added = false;
  // This shortcut compares the texts exactly as written. Another spelling of the same section
  // merely misses it and reaches the map, whose key ignores case. The test of last_ stops a first
  // fiber with empty names from matching the initial state.
  if (last_ != static_cast<std::size_t>(-1) && fiber.element == last_element_ &&
      fiber.in_part == last_in_part_ && fiber.part == last_part_) {
    return last_;
  }
  key_ = SectionKey(fiber.in_part, fiber.part, fiber.element);
  // The size is taken before the insertion, so a new key gets the next free number; for a known
  // key it is ignored.
  const auto [at, is_new] = index_.try_emplace(key_, index_.size());
  added = is_new;
  last_element_ = fiber.element;
  last_part_ = fiber.part;
  last_in_part_ = fiber.in_part;
  last_ = at->second;
  return last_;
}

bool SectionNamed(const ReadSection& section, std::string_view name) {
  const std::string key = SectionKey(section.in_part, section.part, section.element);
  // Both sides are keyed as if outside any part, so the element alone matches whatever part the
  // section is in.
  const std::string element = SectionKey(false, "", section.element);
  if (SectionKey(false, "", name) == element) return true;
  // "part.element": the part's name may hold "." itself.
  for (std::size_t dot = name.find('.'); section.in_part && dot != std::string_view::npos;
       dot = name.find('.', dot + 1)) {
    // Each dot is tried as the split: for part "a.b" and name "a.b.101", "a" with "b.101" fails,
    // then "a.b" with "101" matches.
    if (key == SectionKey(true, name.substr(0, dot), name.substr(dot + 1))) return true;
  }
  return false;
}

void ReadSections::OnReadFiber(const ReadFiber& fiber) {
  bool added = false;
  const std::size_t index = index_.Of(fiber, added);
  if (added) {
    ReadSection& section = sections_.emplace_back();
    section.element = fiber.element;
    section.part = fiber.part;
    section.in_part = fiber.in_part;
    section.first_fiber = fibers_;
  }
  ReadSection& section = sections_[index];
  // last_ starts at a value no index takes, so the very first fiber also opens a run.
  if (index != last_) ++section.runs;
  last_ = index;
  section.last_fiber = fibers_;
  std::size_t material = 0;
  // Materials are compared exactly, case included; the position found also picks the point's
  // colour, which is how MaterialKey's entries match the picture.
  while (material < section.materials.size() && section.materials[material] != fiber.material) {
    ++material;
  }
  if (material == section.materials.size()) section.materials.emplace_back(fiber.material);
  if (keep_points_) {
    if (section.points.empty()) section.first_name = fiber.name;
    section.points.push_back(
        {fiber.area, fiber.coord1, fiber.coord2, SectionMaterialColor(material)});
  }
  section.check.Add(fiber);
  ++fibers_;
}

// One name may pick several sections, as "101" does when more than one part has that element.
std::vector<std::size_t> ReadSections::Find(std::string_view name) const {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (SectionNamed(sections_[i], name)) found.push_back(i);
  }
  return found;
}

}  // namespace kestrova
