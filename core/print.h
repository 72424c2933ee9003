#pragma once
// One Print of one page, the same for the window and the command line:
// clear the listing, blank the figure, run the page's generator, and say how
// it ended.
//
//   completed        the listing and figure are whole
//   input error      the dimension check failed; the front end shows
//                    "请输入正确数据 Please input the right data"
//   error box        message = the box's text, e.g. "Floating point division by zero."
//   cancelled        the front end's progress hook stopped it
// In every case what was written and drawn before the end stays.

#include <cstdint>
#include <functional>
#include <string>

#include "core/check_figure.h"
#include "core/listing.h"
#include "core/page_input.h"
#include "core/page_spec.h"

namespace kestrova {

enum class PrintEnd { kCompleted, kInputError, kErrorBox, kCancelled };

struct PrintResult {
  PrintEnd end = PrintEnd::kCompleted;
  std::string message;  // the error box's text, full stop included
  // The field to take the user to: the one whose text raised the error box,
  // or the first field of the failed dimension check; empty for none.
  std::string field;
};

// Thrown by a progress hook to stop the Print.
struct PrintCancelled {};

struct PrintOptions {
  std::string decimal_separator = ".";
  std::int64_t fiber_limit = 0;  // 0: no limit
  // Fibers earlier parts of the same Print wrote (a composite): they count
  // against fiber_limit, which stays the limit of the whole Print.
  std::int64_t fibers_before = 0;
  std::int64_t progress_every = 0;
  std::function<void(std::int64_t fibers_written)> progress;
  // Told about every fiber written (see FiberObserver); nullptr: nobody.
  FiberObserver* observer = nullptr;
};

PrintResult RunPrint(const PageSpec& page, const FieldTexts& texts, ListingSink& sink,
                     CheckFigure& figure, const PrintOptions& options = {});

}  // namespace kestrova
