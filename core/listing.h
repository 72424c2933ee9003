#pragma once
// The fiber listing: the ABAQUS text one Print writes.
//
//   *Transverse Shear
//   1e+10,1e+10
//   *rebar,element=beam,material=iSteel01,name=rebar-001
//   _PickedSet2,298.451302,93.830392,14.861274
//   ...
//
// Every line ends in CR LF, the last one too. Names are written as they are:
// no quoting, escaping or trimming.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

struct Fiber {
  std::int32_t number = 0;
  double area = 0;
  double coordinate1 = 0;
  double coordinate2 = 0;
};

// Where the listing's lines go: the window's text box or the command line's
// standard output. Write() receives whole lines, CR LF included.
class ListingSink {
 public:
  virtual ~ListingSink() = default;
  virtual void Clear() = 0;
  virtual void Write(std::string_view lines) = 0;
};

// A sink that keeps the text in memory.
class StringListingSink : public ListingSink {
 public:
  void Clear() override { text_.clear(); }
  void Write(std::string_view lines) override { text_.append(lines); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The texts of one fiber's two lines, as written: what the solver reads.
//   number "001", name "rebar-001", area "298.451302",
//   coordinate1 "93.830392", coordinate2 "14.861274",
//   element "_PickedSet2", material "iSteel01"
// The views last only for the call that receives them.
struct FiberTexts {
  std::string_view number, name, area, coordinate1, coordinate2, element, material;
};

// A sink that drops the text: a Print run for its observer only.
class DiscardingListingSink : public ListingSink {
 public:
  void Clear() override {}
  void Write(std::string_view) override {}
};

// Told about every fiber a listing writes, after its lines went to the sink.
// A listing without an observer formats nothing extra.
class FiberObserver {
 public:
  virtual ~FiberObserver() = default;
  virtual void OnFiber(const Fiber& fiber, const FiberTexts& texts) = 0;
  // The count a generator announces before its first fiber (each part of a
  // composite announces its own), for an observer that keeps fibers.
  virtual void OnExpect(std::int64_t /*count*/) {}
};

// Passes each fiber on to several observers, in the order added.
class FiberObservers : public FiberObserver {
 public:
  void Add(FiberObserver& observer) { observers_.push_back(&observer); }
  bool empty() const { return observers_.empty(); }
  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override {
    for (FiberObserver* observer : observers_) observer->OnFiber(fiber, texts);
  }
  void OnExpect(std::int64_t count) override {
    for (FiberObserver* observer : observers_) observer->OnExpect(count);
  }

 private:
  std::vector<FiberObserver*> observers_;
};

class FiberListing {
 public:
  explicit FiberListing(ListingSink& sink) : sink_(sink) {}

  void ClearListing();
  void AppendListingHeader();
  // The fiber's keyword line, then its data line. The area is written through
  // AreaText, computed once for each run of fibers sharing one area.
  void AppendFiberLines(const Fiber& fiber, std::string_view element_name,
                        std::string_view material_name);

  // Most fibers one Print may write (0: no limit). A generator announces its
  // count through ExpectFibers() before it writes or draws anything; a count
  // over the limit raises "Too many fibers: at most N per Print". `before`
  // fibers of the same Print were written elsewhere (earlier parts of a
  // composite) and count against the limit.
  void SetFiberLimit(std::int64_t limit, std::int64_t before = 0) {
    fiber_limit_ = limit;
    fibers_before_ = before;
  }
  void ExpectFibers(std::int64_t count);

  // Called after every `every` fibers with the count written so far; it may
  // throw to stop the Print (the lines written so far stay).
  void SetProgress(std::int64_t every, std::function<void(std::int64_t)> progress) {
    progress_every_ = every;
    progress_ = std::move(progress);
  }

  // nullptr: nobody is told (the default).
  void SetObserver(FiberObserver* observer) { observer_ = observer; }

  std::int64_t fibers_written() const { return fibers_written_; }

 private:
  ListingSink& sink_;
  std::string line_;
  std::string area_text_;
  double area_of_text_ = 0;
  bool area_text_valid_ = false;
  std::int64_t fiber_limit_ = 0;
  std::int64_t fibers_before_ = 0;
  std::int64_t fibers_written_ = 0;
  std::int64_t progress_every_ = 0;
  std::function<void(std::int64_t)> progress_;
  FiberObserver* observer_ = nullptr;
};

inline constexpr const char* kListingHeader = "*Transverse Shear\r\n1e+10,1e+10\r\n";

}  // namespace kestrova
