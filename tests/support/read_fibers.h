#pragma once
// Reads an input file held in memory and keeps each fiber as one text, for
// tests:
//
//   ReadFibers r = ReadFromMemory({{"m.inp", "*rebar,element=beam,..."}});
//   r.read.errors; r.fibers[0] == "_PickedSet2|rebar-001|iSteel01|200|-90.000000|95.000000"
//   r.places[0] == "m.inp:4"

#include <map>
#include <string>
#include <vector>

#include "core/input_source.h"
#include "core/rebar_reader.h"

namespace kestrova::testing {

struct ReadFibers {
  ReadInput read;
  // element|name|material|area|coord1|coord2, and "part/" before it in a part
  std::vector<std::string> fibers;
  std::vector<std::string> places;  // file:line
  std::vector<std::string> errors;  // each error's Text()
};

class FiberTextsKept : public ReadFiberObserver {
 public:
  explicit FiberTextsKept(ReadFibers& out) : out_(out) {}
  void OnReadFiber(const ReadFiber& f) override {
    std::string text = f.in_part ? std::string(f.part) + "/" : std::string();
    for (const std::string_view item :
         {f.element, f.name, f.material, f.area_text, f.coord1_text, f.coord2_text}) {
      text += std::string(item) + "|";
    }
    text.pop_back();
    out_.fibers.push_back(text);
    out_.places.push_back(std::string(f.file) + ":" + std::to_string(f.line));
  }

 private:
  ReadFibers& out_;
};

inline ReadFibers ReadFromMemory(std::map<std::string, std::string> files,
                                 const std::string& first = "m.inp") {
  MemoryInputOpener opener(std::move(files));
  ReadFibers out;
  FiberTextsKept kept(out);
  out.read = ReadRebar(first, opener, kept);
  for (const InputError& error : out.read.errors) out.errors.push_back(error.Text());
  return out;
}

}  // namespace kestrova::testing
