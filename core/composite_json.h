#pragma once
// The opening of a composite's JSON object, up to the opening of "fibers";
// SectionJsonWriter writes the fibers and the rest, as for one page:
//
//   {"format": "kestrova-section", "version": 1,
//    "page": "composite", "start": "1",
//    "parts": [{"page": "box", "line": 1, "fields": {"a": "300", ...every field
//               but the start, its text as read}}, ...],
//    "fibers": [...], "outcome": ..., "message": ..., "properties": ...,
//    "warnings": [...]}
//
// "line" is null for a part that came from no file.

#include <string>

#include "core/composite.h"

namespace kestrova {

std::string CompositeJsonOpening(const Composite& composite);

}  // namespace kestrova
