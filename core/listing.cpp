/*
 * Turns each fiber into a keyword line and a data line, built in one reused buffer and handed to
 * the sink in a single write. The observer hears of the fiber next, and the progress callback runs
 * last. The announced count is checked separately, so ExpectFibers has to come before the first
 * fiber for the limit to stop a Print early.
 */
#include "core/listing.h"

#include <cstring>

#include "core/number_text.h"
#include "core/print_error.h"

namespace kestrova {

void FiberListing::ClearListing() {
  sink_.Clear();
  fibers_written_ = 0;
  // The limit, observer and progress settings survive a clear.
  area_text_valid_ = false;
}

void FiberListing::AppendListingHeader() { sink_.Write(kListingHeader); }

void FiberListing::ExpectFibers(std::int64_t count) {
  // Subtracting from the limit avoids overflow in count + fibers_before_. With limit 100 and 40
  // before, 60 passes and 61 throws.
  if (fiber_limit_ > 0 && count > fiber_limit_ - fibers_before_) {
    throw PrintError("Too many fibers: at most " + std::to_string(fiber_limit_) + " per Print");
  }
  if (observer_ != nullptr) observer_->OnExpect(count);
}

void FiberListing::AppendFiberLines(const Fiber& fiber, std::string_view element_name,
                                    std::string_view material_name) {
  // Compare bit patterns so that 0.0 and -0.0 are not confused.
  if (!area_text_valid_ || std::memcmp(&area_of_text_, &fiber.area, sizeof(double)) != 0) {
    area_text_ = AreaText(fiber.area);
    area_of_text_ = fiber.area;
    area_text_valid_ = true;
  }
  line_.clear();
  line_ += "*rebar,element=beam,material=";
  line_ += material_name;
  line_ += ",name=";
  // Offsets are kept instead of views because a later append may reallocate line_.
  const std::size_t name_at = line_.size();
  line_ += "rebar-";
  const std::size_t number_at = line_.size();
  AppendFiberNumberText(line_, fiber.number);
  const std::size_t number_end = line_.size();
  line_ += "\r\n";
  line_ += element_name;
  line_ += ',';
  line_ += area_text_;
  line_ += ',';
  const std::size_t coordinate1_at = line_.size();
  AppendSixDecimalText(line_, fiber.coordinate1);
  const std::size_t coordinate1_end = line_.size();
  line_ += ',';
  AppendSixDecimalText(line_, fiber.coordinate2);
  const std::size_t coordinate2_end = line_.size();
  line_ += "\r\n";
  sink_.Write(line_);
  if (observer_ != nullptr) {
    const std::string_view line(line_);
    observer_->OnFiber(
        fiber, FiberTexts{line.substr(number_at, number_end - number_at),
                          line.substr(name_at, number_end - name_at), area_text_,
                          line.substr(coordinate1_at, coordinate1_end - coordinate1_at),
                          line.substr(coordinate1_end + 1, coordinate2_end - coordinate1_end - 1),
                          element_name, material_name});
  }
  ++fibers_written_;
  // The fiber is already written and counted here, so a throwing callback leaves fibers_written_
  // matching the sink.
  if (progress_every_ > 0 && fibers_written_ % progress_every_ == 0 && progress_) {
    progress_(fibers_written_);
  }
}

}  // namespace kestrova
