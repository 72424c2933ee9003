/*
 * Runs a page's generator on a cleared listing and a blanked figure, and turns the way it ends
 * into a PrintResult. The three exception types that end a Print stop here; others pass through to
 * the caller.
 */
#include "core/print.h"

#include "core/print_error.h"

namespace kestrova {

PrintResult RunPrint(const PageSpec& page, const FieldTexts& texts, ListingSink& sink,
                     CheckFigure& figure, const PrintOptions& options) {
  FiberListing listing(sink);
  listing.SetFiberLimit(options.fiber_limit, options.fibers_before);
  listing.SetProgress(options.progress_every, options.progress);
  listing.SetObserver(options.observer);
  listing.ClearListing();
  figure.BlankCheckFigure();
  const PageInput input(page, texts, options.decimal_separator);
  try {
    page.generator(input, listing, figure);
  } catch (const InputRejected& rejected) {
    return {PrintEnd::kInputError, kInputErrorText, rejected.field};
  } catch (const PrintError& error) {
    return {PrintEnd::kErrorBox, error.DisplayText(), error.field()};
  } catch (const PrintCancelled&) {
    return {PrintEnd::kCancelled, {}, {}};
  }
  // A default PrintResult means completed, with no message and no field.
  return {};
}

}  // namespace kestrova
