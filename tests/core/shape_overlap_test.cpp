// Whether two exact shapes share area: each kind against each, touching is
// no sharing, and rows and rings of many bars by their band.

#include "core/shape_overlap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrova {
namespace {

// Gives ShapesOverlap one table row at a time: two lists of pieces and the answer expected. Each
// row is asked in both orders, so the answer must not depend on which shape comes first. Many rows
// sit just either side of contact, which pins down where sharing begins.
struct OverlapRow {
  // Becomes the test's name in gtest, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::vector<ShapePiece> a, b;
  bool overlap;
};

ShapePiece Hole(ShapePiece piece) {
  piece.hole = true;
  return piece;
}

// A wall from radius 90 to 100. A disc of radius 10 centred at 85 reaches 95, into the wall;
// centred at 110 it only touches 100.
const std::vector<ShapePiece> kRing = {DiscPiece(100, 0, 0), Hole(DiscPiece(90, 0, 0))};

// Contact follows from the sizes: radii 10 + 10 exceed a distance of 19.99, so a sliver is shared.
// The row's bars of radius 4 stand at -20, 0 and 20, so a disc of radius 5 at 10 clears them by 1.
// The disc at (6.5, 6.5) is 2.12 from the corner (5, 5), beyond its radius 2, though their
// bounding boxes overlap.
const OverlapRow kRows[] = {
    {"DiscsTouching", {DiscPiece(10, 0, 0)}, {DiscPiece(10, 20, 0)}, false},
    {"DiscsSharingASliver", {DiscPiece(10, 0, 0)}, {DiscPiece(10, 19.99, 0)}, true},
    {"ADiscInTheBore", kRing, {DiscPiece(90, 0, 0)}, false},
    {"ADiscReachingTheWall", kRing, {DiscPiece(10, 85, 0)}, true},
    {"ADiscOutsideTheRing", kRing, {DiscPiece(10, 110, 0)}, false},
    {"ARingAroundARing", kRing, {DiscPiece(200, 0, 0), Hole(DiscPiece(150, 0, 0))}, false},
    {"RectanglesSharingAnEdge",
     {RectanglePiece(10, 10, 0, 0)},
     {RectanglePiece(10, 10, 10, 0)},
     false},
    {"RectanglesCrossing", {RectanglePiece(100, 2, 0, 0)}, {RectanglePiece(2, 100, 0, 0)}, true},
    // A square turned 45 degrees: its corner reaches 7.07 from its centre.
    {"ATurnedSquareNearACorner",
     {RectanglePiece(10, 10, 0, 0, 0.7071067811865476, 0.7071067811865476)},
     {RectanglePiece(10, 10, 12.1, 0)},
     false},
    {"ATurnedSquareIntoASide",
     {RectanglePiece(10, 10, 0, 0, 0.7071067811865476, 0.7071067811865476)},
     {RectanglePiece(10, 10, 11.9, 0)},
     true},
    {"ARectangleInTheBore", kRing, {RectanglePiece(100, 100, 0, 0)}, false},
    {"ARectangleAcrossTheWall", kRing, {RectanglePiece(200, 10, 0, 0)}, true},
    {"ADiscBesideARectanglesCorner",
     {RectanglePiece(10, 10, 0, 0)},
     {DiscPiece(2, 6.5, 6.5)},
     false},
    {"ARowOfBarsBetweenItsGaps", {BarRowPiece(3, 4, 20, 0, 0, 1, 0)}, {DiscPiece(5, 10, 0)}, false},
    {"ARowOfBarsOnADisc", {BarRowPiece(3, 4, 20, 0, 0, 1, 0)}, {DiscPiece(5, 20, 0)}, true},
    {"ARingOfBarsAroundADisc", {BarRingPiece(8, 5, 50, 0, 0)}, {DiscPiece(40, 0, 0)}, false},
    // Past kBarsCompared bars, the band: the disc in the gaps between bars counts.
    {"ManyBarsByTheirBand", {BarRingPiece(5000, 0.01, 50, 0, 0)}, {DiscPiece(0.5, 50, 0.02)}, true},
    {"InsideTheBandOfManyBars", {BarRingPiece(5000, 0.01, 50, 0, 0)}, {DiscPiece(49, 0, 0)}, false},
};

class ShapeOverlapTest : public ::testing::TestWithParam<OverlapRow> {};

TEST_P(ShapeOverlapTest, EachAgainstEach) {
  const OverlapRow& row = GetParam();
  EXPECT_EQ(ShapesOverlap(row.a, row.b), row.overlap);
  EXPECT_EQ(ShapesOverlap(row.b, row.a), row.overlap) << "either way round";
}

INSTANTIATE_TEST_SUITE_P(Rows, ShapeOverlapTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrova
