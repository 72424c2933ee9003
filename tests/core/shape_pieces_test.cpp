// The exact shape's pieces: their equal-area lines and plastic moduli against
// an integration of their own along the chords the lines cut, and the
// header's worked figures.

#include "core/shape_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/plastic_oracle.h"

namespace kestrova {
namespace {

using testing::PlasticOracle;
constexpr double kPi = std::numbers::pi;

struct PiecesCase {
  std::string name;
  std::vector<ShapePiece> pieces;
  // The same shape spelled out again for the oracle, bar by bar.
  void (*spell)(PlasticOracle&);
};

void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.name; }

ShapePiece Hole(ShapePiece piece) {
  piece.hole = true;
  return piece;
}

void RowOracle(PlasticOracle& o, int n, double r, double d, double c1, double c2, double theta) {
  for (int i = 0; i < n; ++i) {
    const double s = (i - (n - 1) / 2.0) * d;
    o.Disc(r, c1 + s * std::cos(theta), c2 + s * std::sin(theta));
  }
}

void RingOracle(PlasticOracle& o, int n, double r, double R, double c1, double c2) {
  for (int i = 0; i < n; ++i) {
    o.Disc(r, c1 + R * std::cos(2 * kPi * i / n), c2 + R * std::sin(2 * kPi * i / n));
  }
}

const double k30 = kPi / 6;

const PiecesCase kCases[] = {
    {"Rectangle",
     {RectanglePiece(200, 10, 0, 0)},
     [](PlasticOracle& o) { o.Rectangle(200, 10, 0, 0); }},
    {"RectangleTurned30",
     {RectanglePiece(200, 10, 3, -4, std::cos(k30), std::sin(k30))},
     [](PlasticOracle& o) { o.Rectangle(200, 10, 3, -4, k30); }},
    // Both spreads equal: a triangle along either axis.
    {"SquareTurned45",
     {RectanglePiece(50, 50, 0, 0, std::cos(kPi / 4), std::sin(kPi / 4))},
     [](PlasticOracle& o) { o.Rectangle(50, 50, 0, 0, kPi / 4); }},
    // cos(pi/2) is 6e-17, not 0: the thin spread must not blow up.
    {"RectangleTurned90",
     {RectanglePiece(200, 10, 0, 0, std::cos(kPi / 2), std::sin(kPi / 2))},
     [](PlasticOracle& o) { o.Rectangle(200, 10, 0, 0, kPi / 2); }},
    {"RectangleFarFromTheOrigin",
     {RectanglePiece(30, 20, 1e5, -2.5e5)},
     [](PlasticOracle& o) { o.Rectangle(30, 20, 1e5, -2.5e5); }},
    {"Disc", {DiscPiece(10, 1, 2)}, [](PlasticOracle& o) { o.Disc(10, 1, 2); }},
    {"Annulus",
     {DiscPiece(100, 0, 0), Hole(DiscPiece(90, 0, 0))},
     [](PlasticOracle& o) {
       o.Disc(100, 0, 0);
       o.Disc(90, 0, 0, -1);
     }},
    // A T: the line halving the area lies inside the wide flange.
    {"TeeWithTheLineInItsFlange",
     {RectanglePiece(300, 20, 0, -10), RectanglePiece(8, 100, 0, 50)},
     [](PlasticOracle& o) {
       o.Rectangle(300, 20, 0, -10);
       o.Rectangle(8, 100, 0, 50);
     }},
    // Two bars apart: the line may lie anywhere between them.
    {"TwoDiscsWithAGap",
     {DiscPiece(5, 0, -50), DiscPiece(5, 0, 50)},
     [](PlasticOracle& o) {
       o.Disc(5, 0, -50);
       o.Disc(5, 0, 50);
     }},
    {"RowOnAxis1",
     {BarRowPiece(10, 10, 20, 0, 0, 1, 0)},
     [](PlasticOracle& o) { RowOracle(o, 10, 10, 20, 0, 0, 0); }},
    {"RowOfSevenTurned30",
     {BarRowPiece(7, 10, 25, 5, 5, std::cos(k30), std::sin(k30))},
     [](PlasticOracle& o) { RowOracle(o, 7, 10, 25, 5, 5, k30); }},
    // Bars wider than their spacing overlap: the shape counts the overlap twice.
    {"RowOfOverlappingBars",
     {BarRowPiece(6, 12, 20, 0, 0, std::cos(0.3), std::sin(0.3))},
     [](PlasticOracle& o) { RowOracle(o, 6, 12, 20, 0, 0, 0.3); }},
    {"RowWithANegativeSpacing",
     {BarRowPiece(5, 3, -10, 0, 0, std::cos(1.0), std::sin(1.0))},
     [](PlasticOracle& o) { RowOracle(o, 5, 3, 10, 0, 0, 1.0); }},
    {"RingOfOne",
     {BarRingPiece(1, 10, 100, 0, 0)},
     [](PlasticOracle& o) { RingOracle(o, 1, 10, 100, 0, 0); }},
    {"RingOfTwo",
     {BarRingPiece(2, 10, 100, 0, 0)},
     [](PlasticOracle& o) { RingOracle(o, 2, 10, 100, 0, 0); }},
    // Odd: no symmetry about axis 2, the line is solved.
    {"RingOfThree",
     {BarRingPiece(3, 10, 100, 7, 7)},
     [](PlasticOracle& o) { RingOracle(o, 3, 10, 100, 7, 7); }},
    {"RingOfSeven",
     {BarRingPiece(7, 10, 100, 0, 0)},
     [](PlasticOracle& o) { RingOracle(o, 7, 10, 100, 0, 0); }},
    {"RingOfTwenty",
     {BarRingPiece(20, 10.0006, 100, 0, 0)},
     [](PlasticOracle& o) { RingOracle(o, 20, 10.0006, 100, 0, 0); }},
    // Bars that overlap all round.
    {"RingOfFortyOverlapping",
     {BarRingPiece(40, 12, 60, 0, 0)},
     [](PlasticOracle& o) { RingOracle(o, 40, 12, 60, 0, 0); }},
    // A negative diameter puts every bar across the centre.
    {"RingWithANegativeRadius",
     {BarRingPiece(5, 10, -100, 0, 0)},
     [](PlasticOracle& o) { RingOracle(o, 5, 10, -100, 0, 0); }},
    {"BoxWithARingInside",
     {RectanglePiece(300, 20, 0, 140), RectanglePiece(300, 20, 0, -140),
      RectanglePiece(20, 260, 140, 0), RectanglePiece(20, 260, -140, 0),
      BarRingPiece(8, 10, 75, 40, -60)},
     [](PlasticOracle& o) {
       o.Rectangle(300, 20, 0, 140);
       o.Rectangle(300, 20, 0, -140);
       o.Rectangle(20, 260, 140, 0);
       o.Rectangle(20, 260, -140, 0);
       RingOracle(o, 8, 10, 75, 40, -60);
     }},
};

class ShapePiecesCase : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ShapePiecesCase, AgainstTheChordIntegration) {
  const PiecesCase& c = GetParam();
  PlasticOracle oracle;
  c.spell(oracle);
  for (const int axis : {1, 2}) {
    const EqualAreaLine line = EqualAreaLineOf(c.pieces, axis);
    const PlasticOracle::Line want = oracle.EqualAreaLine(axis);
    const double area = static_cast<double>(oracle.AreaBelow(axis, 1e9));
    EXPECT_NEAR(line.Z, want.Z, 1e-10 * want.Z) << "Z" << axis;
    // Where the line is a place (not a gap), both find it; anywhere, it halves the area.
    EXPECT_NEAR(static_cast<double>(oracle.AreaBelow(axis, line.at)), area / 2, 1e-10 * area)
        << "line " << axis;
    for (const double at : {line.at - 7.5, line.at + 3.25}) {
      EXPECT_NEAR(AreaBelow(c.pieces, axis, at), static_cast<double>(oracle.AreaBelow(axis, at)),
                  1e-10 * area)
          << "area below " << at;
      EXPECT_NEAR(DistanceMoment(c.pieces, axis, at), static_cast<double>(oracle.Moment(axis, at)),
                  1e-10 * want.Z)
          << "moment about " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapePiecesCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(ShapePieces, HeaderFigures) {
  const ShapePiece plate[] = {RectanglePiece(200, 10, 0, 0)};
  EXPECT_DOUBLE_EQ(EqualAreaLineOf(plate, 1).Z, 5000);
  EXPECT_DOUBLE_EQ(EqualAreaLineOf(plate, 2).Z, 100000);
  const ShapePiece bar[] = {DiscPiece(10, 0, 0)};
  EXPECT_NEAR(EqualAreaLineOf(bar, 1).Z, 4000.0 / 3, 1e-9);
  const ShapePiece pipe[] = {DiscPiece(100, 0, 0), Hole(DiscPiece(90, 0, 0))};
  EXPECT_NEAR(EqualAreaLineOf(pipe, 2).Z, (200.0 * 200 * 200 - 180.0 * 180 * 180) / 6, 1e-6);
  const ShapePiece row[] = {BarRowPiece(10, 10, 20, 0, 0, 1, 0)};
  EXPECT_NEAR(EqualAreaLineOf(row, 1).Z, 40000.0 / 3, 1e-9);
  EXPECT_NEAR(EqualAreaLineOf(row, 2).at, 0, 1e-12 * 200);
}

// 1e-13 of its extent is below the doubles' spacing there: the solve ends
// all the same (the oracle has too few digits so far out).
TEST(ShapePieces, ASmallShapeVeryFarFromTheOrigin) {
  const ShapePiece piece[] = {RectanglePiece(3e-3, 2e-3, 1e10, -1e10)};
  const EqualAreaLine line = EqualAreaLineOf(piece, 1);
  EXPECT_NEAR(line.at, -1e10, 1e-5);
  EXPECT_NEAR(line.Z, 3e-3 * 2e-3 * 2e-3 / 4, 1e-6 * 3e-9);
  // A T, whose line no double holds exactly.
  const ShapePiece tee[] = {RectanglePiece(3e-3, 1e-3, 1e10, -1e10),
                            RectanglePiece(1e-3, 3e-3, 1e10, -1e10 + 2e-3)};
  EXPECT_NEAR(EqualAreaLineOf(tee, 1).at, -1e10, 1e-2);
}

TEST(ShapePieces, NoAreaGivesNoLine) {
  const ShapePiece none[] = {RectanglePiece(0, 10, 0, 0)};
  EXPECT_TRUE(std::isnan(EqualAreaLineOf(none, 1).Z));
  EXPECT_TRUE(std::isnan(EqualAreaLineOf(std::span<const ShapePiece>(), 2).at));
}

// Which pieces a line runs through: the web of an I-section for Z2, not its
// flanges' edges; a bar of a row only where the line meets it.
TEST(ShapePieces, LineCrosses) {
  struct Row {
    ShapePiece piece;
    int axis;
    double at;
    bool crosses;
  };
  const Row rows[] = {
      {RectanglePiece(10, 300, 0, 0), 2, 0, true},
      {RectanglePiece(300, 10, 0, 155), 1, 0, false},
      {RectanglePiece(300, 10, 0, 155), 1, 159.9, true},
      {RectanglePiece(300, 10, 0, 155), 1, 160, false},  // its edge
      {BarRowPiece(10, 10, 20, 0, 0, 1, 0), 1, 0, true},
      {BarRowPiece(10, 9, 20, 0, 0, 1, 0), 2, 0, false},  // between the middle bars
      {BarRowPiece(10, 11, 20, 0, 0, 1, 0), 2, 0, true},  // they overlap there
      {BarRingPiece(20, 10, 100, 0, 0), 1, 0, true},      // the bars at 0 and 180 degrees
      {BarRingPiece(20, 10, 100, 0, 0), 1, 45, false},
      {DiscPiece(5, 0, 0), 2, 4.9, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LineCrosses(row.piece, row.axis, row.at), row.crosses)
        << static_cast<int>(row.piece.kind) << " axis " << row.axis << " at " << row.at;
  }
}

}  // namespace
}  // namespace kestrova
