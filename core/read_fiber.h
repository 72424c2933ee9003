#pragma once
// A fiber as an input file defines it: one data line of a *REBAR with
// ELEMENT=BEAM, its texts as written (what the solver reads) and their
// values, and where it stands.
//
//   *Part, name=Beam
//   *rebar,element=beam,material=iSteel01,name=rebar-001
//   _PickedSet2,298.451302,93.830392,14.861274
//   -> element "_PickedSet2", part "Beam", name "rebar-001", material "iSteel01",
//      area "298.451302" (298.451302), coord1 "93.830392", coord2 "14.861274",
//      file "model.inp", line 3

#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrova {

struct ReadFiber {
  std::string_view element;  // an element set's name or an element's number, as written
  std::string_view part;     // the *PART's NAME= it is defined in
  bool in_part = false;      // false: outside any *PART (part is empty)
  std::string_view name, material;
  std::string_view area_text, coord1_text, coord2_text;
  double area = 0, coord1 = 0, coord2 = 0;
  std::string_view file;
  std::int64_t line = 0;
};

// Told about every fiber read, in reading order. The views last only for the
// call that receives them.
class ReadFiberObserver {
 public:
  virtual ~ReadFiberObserver() = default;
  virtual void OnReadFiber(const ReadFiber& fiber) = 0;
};

// Passes each fiber on to several observers, in the order added.
class ReadFiberObservers : public ReadFiberObserver {
 public:
  void Add(ReadFiberObserver& observer) { observers_.push_back(&observer); }
  void OnReadFiber(const ReadFiber& fiber) override {
    for (ReadFiberObserver* observer : observers_) observer->OnReadFiber(fiber);
  }

 private:
  std::vector<ReadFiberObserver*> observers_;
};

}  // namespace kestrova
