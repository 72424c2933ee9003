#include "core/listing.h"

#include <cstring>

#include "core/number_text.h"
#include "core/print_error.h"

namespace kestrova {

void FiberListing::ClearListing() {
  sink_.Clear();
  fibers_written_ = 0;
  area_text_valid_ = false;
}

void FiberListing::AppendListingHeader() { sink_.Write(kListingHeader); }

void FiberListing::ExpectFibers(std::int64_t count) {
  if (fiber_limit_ > 0 && count > fiber_limit_ - fibers_before_) {
    throw PrintError("Too many fibers: at most " + std::to_string(fiber_limit_) + " per Print");
  }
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
  line_ += ",name=rebar-";
  AppendFiberNumberText(line_, fiber.number);
  line_ += "\r\n";
  line_ += element_name;
  line_ += ',';
  line_ += area_text_;
  line_ += ',';
  AppendSixDecimalText(line_, fiber.coordinate1);
  line_ += ',';
  AppendSixDecimalText(line_, fiber.coordinate2);
  line_ += "\r\n";
  sink_.Write(line_);
  ++fibers_written_;
  if (progress_every_ > 0 && fibers_written_ % progress_every_ == 0 && progress_) {
    progress_(fibers_written_);
  }
}

}  // namespace kestrova
