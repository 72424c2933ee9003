/*
 * Hangs several observers on a single RunPrint, so the section check, the optional recorder and
 * the caller's observer see the same fibers, then checks the result.
 */
#include "core/checked_print.h"

#include "core/fiber_check.h"

namespace kestrova {

CheckedPrint RunCheckedPrint(const PageSpec& page, const FieldTexts& texts, ListingSink& sink,
                             CheckFigure& figure, const PrintOptions& options,
                             CheckedPicture picture) {
  FiberCheck fibers;
  FiberPointRecorder points;
  FiberObservers observers;
  observers.Add(fibers);
  if (picture == CheckedPicture::kRecorded) observers.Add(points);
  if (options.observer != nullptr) observers.Add(*options.observer);
  // The copy's observer points at a local, so checked must not outlive this call.
  PrintOptions checked = options;
  checked.observer = &observers;

  CheckedPrint out;
  out.result = RunPrint(page, texts, sink, figure, checked);
  out.check = CheckSection(page, texts, options.decimal_separator, out.result, fibers);
  out.fibers = points.TakePoints();
  out.first_name = points.first_name();
  return out;
}

}  // namespace kestrova
