#pragma once
// The section check as one JSON object, streamed: the fibers go out as the
// listing writes them, so a million fibers never sit in memory.
//
//   {"format": "kestrova-section", "version": 1, "page": "pipe",
//    "fields": {"D": "200", ...every field, its text as read},
//    "fibers": [
//     {"number": 1, "name": "rebar-001", "area": "298.451302", "coord1": "93.830392", "coord2":
//     "14.861274"},
//     ...],
//    "outcome": "completed" | "input error" | "error box" | "cancelled",
//    "message": null | "the box's text",
//    "properties": null | {"fibers": {"A": ..., "c1": ..., "c2": ..., "I11": ..., "I22": ...,
//    "I12": ..., "Z1": ..., "Z2": ..., "I1": ..., "I2": ..., "alpha": ...},
//                          "exact": null | {same keys},
//                          "relative_error": {same keys but alpha, null where exact is 0},
//                          "difference_degrees": {"alpha": fibers - exact modulo 180}},
//    "warnings": [{"code": "thick-wall", "message": "..."}]}
//
// The fibers' texts are the listing's, including the fibers written before a
// failure; "properties" is null unless the Print completed, and holds the
// rows of core/check_rows.h (the principal values after Z1, Z2). Numbers read back
// to the same double; one not finite is null. "outcome" follows "fibers"
// because it is known only after the last fiber.

#include <functional>
#include <string>
#include <string_view>

#include "core/listing.h"
#include "core/page_input.h"
#include "core/page_spec.h"
#include "core/print.h"
#include "core/section_check.h"

namespace kestrova {

// One set of properties as "properties" writes the fibers' (rows of
// core/check_rows.h):
//   {"A": 5969.026042, "c1": 0, "c2": 0, "I11": ..., "I22": ..., "I12": ..., "Z1": ...,
//    "Z2": ..., "I1": ..., "I2": ..., "alpha": null}
void AppendSectionPropertiesJson(std::string& out, const SectionProperties& properties);

class SectionJsonWriter : public FiberObserver {
 public:
  // out receives the text in pieces, in order.
  explicit SectionJsonWriter(std::function<void(std::string_view)> out) : out_(std::move(out)) {}

  // Everything up to the opening of "fibers".
  void Begin(const PageSpec& page, const FieldTexts& texts);
  void OnFiber(const Fiber& fiber, const FiberTexts& texts) override;
  // The rest, and the last pieces out.
  void End(const PrintResult& result, const SectionCheck& check);

 private:
  void FlushIfFull();

  std::function<void(std::string_view)> out_;
  std::string buffer_;
  bool first_fiber_ = true;
};

}  // namespace kestrova
