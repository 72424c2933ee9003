#pragma once
// The section generators, one per page. Each reads its page's fields through
// PageInput in the page's order, appends to the listing and records the check
// figure step by step; a failure raises PrintError and leaves what came before.

#include "core/check_figure.h"
#include "core/listing.h"
#include "core/page_input.h"

namespace kestrova {

void PipeSectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void BoxSectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ISectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void PlateGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ReinforceCircleGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ReinforceRowGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ReinforcePointGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);

}  // namespace kestrova
