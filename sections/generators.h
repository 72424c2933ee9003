#pragma once
// The section generators, one per page. Each reads its page's fields through
// PageInput in the page's order, appends to the listing and records the check
// figure step by step; a failure raises PrintError and leaves what came before.

#include "core/check_figure.h"
#include "core/listing.h"
#include "core/page_input.h"
#include "core/section_check.h"

namespace kestrova {

void PipeSectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void BoxSectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ISectionGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void PlateGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ReinforceCircleGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ReinforceRowGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);
void ReinforcePointGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure);

// The shape checks, one per page beside its generator: the exact continuous
// shape the fields describe and the page's own warnings (core/section_check.h).
ShapeCheck PipeShapeCheck(const PageInput& in);
ShapeCheck BoxShapeCheck(const PageInput& in);
ShapeCheck ISectionShapeCheck(const PageInput& in);
ShapeCheck PlateShapeCheck(const PageInput& in);
ShapeCheck ReinforceCircleShapeCheck(const PageInput& in);
ShapeCheck ReinforceRowShapeCheck(const PageInput& in);
ShapeCheck ReinforcePointShapeCheck(const PageInput& in);

}  // namespace kestrova
