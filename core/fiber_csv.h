#pragma once
// The fibers as CSV, one row per fiber after a header row, LF line ends:
//
//   number,name,area,coord1,coord2,element,material
//   001,rebar-001,298.451302,93.830392,14.861274,_PickedSet2,iSteel01
//
// Values are the listing's texts; a field holding a comma, a double quote, CR
// or LF is quoted and its quotes doubled (RFC 4180): a,b -> "a,b", say "x" ->
// "say ""x""".

#include <functional>
#include <string>
#include <string_view>

#include "core/listing.h"

namespace kestrova {

void AppendCsvField(std::string& out, std::string_view text);

class FiberCsvWriter : public FiberObserver {
 public:
  // out receives the text in pieces, in order; the header row comes first.
  explicit FiberCsvWriter(std::function<void(std::string_view)> out);
  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;
  // Sends what is still held.
  void Finish();

 private:
  std::function<void(std::string_view)> out_;
  std::string buffer_;
  // The names as last quoted: a Print passes the same two names each time.
  std::string element_, material_;
  std::string element_field_, material_field_;
  bool names_known_ = false;
};

}  // namespace kestrova
