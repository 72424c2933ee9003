#pragma once
// Small pieces the pages' shape checks share: a rectangle's and a round bar's
// own properties, the exact shape's pieces, and the messages' number forms.
//
//   RectangleAt(10, 20, 0, 5) -> A 200, c (0, 5), I11 10*20^3/12, I22 20*10^3/12
//   BarOwnInertia(314.2) -> 314.2^2 / (4 pi) = 7856.02...

#include <cmath>
#include <numbers>
#include <string>

#include "core/check_warning.h"
#include "core/section_check.h"
#include "core/section_properties.h"

namespace kestrova {

// An axis-parallel rectangle of width w (along axis 1) and height h centred on (c1, c2).
inline SectionProperties RectangleAt(double w, double h, double c1, double c2) {
  return {w * h, c1, c2, w * h * h * h / 12, h * w * w * w / 12, 0};
}

// A round bar of area A has diameter sqrt(4A/pi) and I = A^2/(4 pi) about each axis.
inline double BarDiameter(double A) { return std::sqrt(4 * A / std::numbers::pi); }
inline double BarOwnInertia(double A) { return A * A / (4 * std::numbers::pi); }

// The spacing of bars overlaps when it is below the bar diameter by more than
// 0.1 %: 20 against 20.0013 is quiet.
inline bool BarsOverlap(double spacing, double diameter) { return spacing < diameter * (1 - 1e-3); }

inline std::string Num(double value) { return MessageNumber(value); }

// The fields describe no real shape: exact stays empty.
inline ShapeCheck NoShape(std::string code, std::string message) {
  ShapeCheck check;
  check.warnings.push_back({std::move(code), std::move(message)});
  return check;
}

inline void Warn(ShapeCheck& check, std::string code, std::string message) {
  check.warnings.push_back({std::move(code), std::move(message)});
}

// A warning above explains the fibers' errors on both axes.
inline void NameBothAxes(ShapeCheck& check) { check.axis_named[0] = check.axis_named[1] = true; }

// A piece with what its fibers are, for when the equal-area line runs
// through it: their x2 is one (across axis 1), their x1 is one (across axis 2).
//   WithFibers(web, "the web's fibers lie on one line", false, true)
inline ShapePiece WithFibers(ShapePiece piece, std::string fibers, bool across1, bool across2) {
  piece.fibers = std::move(fibers);
  piece.fibers_on_line[0] = across1;
  piece.fibers_on_line[1] = across2;
  return piece;
}

inline ShapePiece AsHole(ShapePiece piece) {
  piece.hole = true;
  return piece;
}

}  // namespace kestrova
