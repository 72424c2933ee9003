#pragma once
// A page that is in no table: a strip of length L cut into n equal fibers
// along axis 1, with the five common fields. Core tests read and print through
// it without any of the seven generators, and the window builds a tab from it
// to show that a page is a generator and a row.
//
//   strip L=100 n=4 -> fibers at c1 + 12.5, 37.5, 62.5, 87.5, each of area 25

#include <cstdint>
#include <string>

#include "core/check_figure.h"
#include "core/listing.h"
#include "core/page_input.h"
#include "core/page_spec.h"

namespace kestrova::testing {

inline void StripGenerator(const PageInput& in, FiberListing& listing, CheckFigure& figure) {
  const double length = in.Real("L");
  const std::int32_t n = in.Integer("n");
  const double c1 = in.Real("c1");
  const double c2 = in.Real("c2");
  const std::string element = in.Name("element");
  const std::string material = in.Name("material");
  const std::int32_t start = in.Integer("start");
  listing.ExpectFibers(n > 0 ? n : 0);

  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(1);
  figure.Rectangle(10, figure.CenterY() - 5, figure.width() - 10, figure.CenterY() + 5);
  listing.AppendListingHeader();
  for (std::int32_t i = 0; i < n; ++i) {
    const double x = c1 + (i + 0.5) * length / n;
    listing.AppendFiberLines(Fiber{start + i, length / n, x, c2}, element, material);
  }
}

inline constexpr FieldSpec kStripFields[] = {
    {"L", "Edit65", "长度 L", "Length", "100", FieldKind::kReal, 65},
    {"n", "Edit66", "纤维数目 n", "Fiber Number", "4", FieldKind::kInteger, 66},
    {"c1", "Edit67", "坐标1", "Coordinate-1", "0", FieldKind::kReal, 67},
    {"c2", "Edit68", "坐标2", "Coordinate-2", "0", FieldKind::kReal, 68},
    {"element", "Edit69", "单元名称", "Element Name", "_PickedSet2", FieldKind::kElementName, 69},
    {"material", "ComboBox8", "纤维材料名", "Fiber Material Name", "iSteel01",
     FieldKind::kMaterialName, 70},
    {"start", "Edit71", "纤维起始编号", "Fiber Start Number", "1", FieldKind::kInteger, 71},
};

inline constexpr PageSpec kStripPage = {8,          "strip",      "条 Strip",     "TabSheet8",
                                        "Memo8",    "PaintBox8",  "Image8",       "Button29",
                                        "Button30", "Button31",   "Button32",     220,
                                        250,        kStripFields, StripGenerator, nullptr};

}  // namespace kestrova::testing
