#pragma once
// The sections of an input file as one JSON object, the fibers in the
// section check's form (core/section_json.h) with where each stands:
//
//   {"format": "kestrova-inspect", "version": 1,
//    "file": "model.inp",
//    "sections": [
//     {"element": "_PickedSet2", "part": null,
//      "fibers": [
//       {"number": 1, "name": "rebar-001", "area": "298.451302", "coord1": "93.830392",
//        "coord2": "14.861274", "material": "iSteel01", "file": "model.inp", "line": 4},
//       ...],
//      "properties": {"fibers": {"A": ..., "c1": ..., "c2": ..., "I11": ..., "I22": ...,
//                                "I12": ..., "Z1": ..., "Z2": ..., "I1": ..., "I2": ...,
//                                "alpha": ...}},
//      "warnings": [{"code": "coincident-fibers", "message": "..."}]}],
//    "errors": [{"file": "model.inp", "line": 12, "message": "*REBAR needs NAME="}]}
//
// "element" is the set's name or element's number as its first fiber writes
// it; "part" the *PART's name, or null outside parts; "number" the number
// the rebar's name ends in (core/rebar_name.h), or null. Where more lines
// were refused than are kept, a last error says how many more:
//   {"file": "model.inp", "line": null, "message": "5000 more refused lines are not listed"}
//
// A section's properties follow its fibers, so a section can be written
// whole only once its last fiber has come. Most files give each section's
// fibers one after another, and one reading does: the writer follows the
// sections as they are read, and writes a section's properties when the
// next section begins. Where a section's fibers come again after another
// section's, that reading is spoiled (spoiled() says so, and it writes no
// more); a second reading of the same file, with the sections of the first,
// then writes it whole, holding a section whose fibers come between
// another's until that one is written.
//
//   ReadSections sections;  InspectJsonWriter json(out, path, sections, wanted_or_all);
//   ReadFiberObservers both;  both.Add(sections);  both.Add(json);
//   ReadInput read = ReadRebar(path, opener, both);
//   if (!json.spoiled()) {
//     json.End(read);
//   } else {  // everything it wrote is to be thrown away
//     InspectJsonWriter again(out, path, sections, {0, 1});
//     ReadRebar(path, opener, again);  again.End(read);
//   }

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/read_fiber.h"
#include "core/read_sections.h"
#include "core/rebar_reader.h"

namespace kestrova {

class InspectJsonWriter : public ReadFiberObserver {
 public:
  // out receives the text in pieces, in order.
  // The first reading: `sections` is told each fiber just before the writer;
  // `wanted` says which sections are written (all, when empty).
  InspectJsonWriter(std::function<void(std::string_view)> out, std::string_view file,
                    const ReadSections& sections,
                    std::function<bool(const ReadSection&)> wanted = {});
  // A second reading: `sections` are the first's; `wanted` are the sections
  // to write, in order, by their number.
  InspectJsonWriter(std::function<void(std::string_view)> out, std::string_view file,
                    const ReadSections& sections, std::vector<std::size_t> wanted);

  void OnReadFiber(const ReadFiber& fiber) override;
  bool spoiled() const { return spoiled_; }
  // The sections not yet closed, the errors, and the last pieces out.
  void End(const ReadInput& read);

 private:
  void Begin(std::string_view file);
  void OnFirstReading(const ReadFiber& fiber);
  void AppendFiber(std::string& out, const ReadFiber& fiber, bool first);
  struct Wanted {
    std::size_t section = 0;
    std::string held;  // its fibers' text, while another section is being written
    std::int64_t written = 0;
    bool complete = false;  // its last fiber has come
  };
  void Open(std::size_t section);
  void Close(std::size_t section, std::int64_t written);
  // Closes the section being written and goes on with the next, writing
  // what it holds.
  void Advance();
  void FlushIfFull();

  std::function<void(std::string_view)> out_;
  const ReadSections& sections_;
  // The first reading: which sections are written, by number (-1 not yet
  // known, 0 not written, 1 written), and the one being written.
  bool first_reading_ = false;
  std::function<bool(const ReadSection&)> wanted_by_;
  std::vector<signed char> written_;
  std::size_t open_ = static_cast<std::size_t>(-1);
  std::int64_t open_fibers_ = 0;
  bool spoiled_ = false;
  // A second reading:
  std::vector<Wanted> wanted_;
  std::vector<std::size_t> position_;  // by section number: its place in wanted_, or npos
  std::size_t current_ = 0;            // the place in wanted_ being written
  SectionIndex index_;
  std::int64_t fibers_ = 0;
  std::string buffer_;
  // The last material and file, and the text between a fiber's coordinates
  // and its line number that they make.
  std::string material_, file_, tail_;
  std::string name_json_;  // a name that needs escapes, escaped
  bool sections_open_ = false;
};

}  // namespace kestrova
