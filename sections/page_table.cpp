/*
 * Describes every page in constant tables: an array of field rows for each page, and one page row
 * that ties such an array to its generator and shape check. The first string of a field row is the
 * key by which code such as PipeSectionGenerator asks PageInput for the value, so a key has to
 * change in both places at once. The number closing a field row is its slot; slots run from 1 to
 * 64 across the pages with no gap or repeat. The two functions at the end hand out views into
 * these tables, not copies.
 */
#include "sections/page_table.h"

#include "sections/generators.h"

namespace kestrova {
namespace {

using K = FieldKind;

// The five fields every page ends with; `first` is the slot of coordinate 1.
// clang-format off
#define KESTROVA_COMMON_FIELDS(c1, c2, element, combo, start, first)                             \
  FieldSpec{"c1", c1, "坐标1", "Coordinate-1", "0", K::kReal, first},                            \
  FieldSpec{"c2", c2, "坐标2", "Coordinate-2", "0", K::kReal, first + 1},                        \
  FieldSpec{"element", element, "单元名称", "Element Name", "_PickedSet2", K::kElementName,     \
            first + 2},                                                                         \
  FieldSpec{"material", combo, "纤维材料名", "Fiber Material Name", "iSteel01",                 \
            K::kMaterialName, first + 3},                                                       \
  FieldSpec{"start", start, "纤维起始编号", "Fiber Start Number", "1", K::kInteger, first + 4}
// clang-format on

constexpr FieldSpec kPipeFields[] = {
    {"D", "Edit1", "直径 D", "Diameter", "200", K::kReal, 1},
    {"t", "Edit2", "壁厚 t", "Thickness", "10", K::kReal, 2},
    {"n", "Edit3", "纤维数目 n", "Fiber Number", "20", K::kInteger, 3},
    KESTROVA_COMMON_FIELDS("Edit4", "Edit5", "Edit6", "ComboBox1", "Edit8", 4),
};

// These rows are not in slot order: b has slot 18 and n2 slot 17, while the common fields after
// them take 12 to 16. Sorting by slot would move b and n2 behind the start number.
constexpr FieldSpec kBoxFields[] = {
    {"a", "Edit9", "长 a", "Length", "200", K::kReal, 9},
    {"b", "Edit18", "宽 b", "Width", "200", K::kReal, 18},
    {"t", "Edit10", "壁厚 t", "Thickness", "10", K::kReal, 10},
    {"n1", "Edit11", "纤维数目n1", "Fiber Number 1", "10", K::kInteger, 11},
    {"n2", "Edit17", "纤维数目n2", "Fiber Number 2", "10", K::kInteger, 17},
    KESTROVA_COMMON_FIELDS("Edit12", "Edit13", "Edit14", "ComboBox2", "Edit16", 12),
};

// With these defaults each part gets 10 fibers and numbering starts at 1, so ISectionGenerator
// numbers the top flange 1 to 10, the bottom flange 11 to 20 and the web 21 to 30.
constexpr FieldSpec kISectionFields[] = {
    {"b1", "Edit19", "上翼缘宽 b1", "Top Flange Width", "300", K::kReal, 19},
    {"t1", "Edit20", "上翼缘厚 t1", "Top Flange Thickness", "10", K::kReal, 20},
    {"b2", "Edit21", "下翼缘宽 b2", "Bottom Flange Width", "300", K::kReal, 21},
    {"t2", "Edit22", "下翼缘厚 t2", "Bottom Flange Thickness", "10", K::kReal, 22},
    {"h", "Edit23", "腹板高度 h", "Web Height ", "300", K::kReal, 23},
    {"t3", "Edit24", "腹板厚度 t3", "Web Thickness", "10", K::kReal, 24},
    {"n1", "Edit25", "纤维数目 n1", "Fiber Number 1", "10", K::kInteger, 25},
    {"n2", "Edit26", "纤维数目 n2", "Fiber Number 2", "10", K::kInteger, 26},
    {"n3", "Edit27", "纤维数目 n3", "Fiber Number 3", "10", K::kInteger, 27},
    KESTROVA_COMMON_FIELDS("Edit28", "Edit29", "Edit30", "ComboBox3", "Edit32", 28),
};

// Written out in full because theta stands between c2 and element: the shared macro, started at
// 36, would give element slot 38, which theta holds here.
constexpr FieldSpec kPlateFields[] = {
    {"a", "Edit33", "板宽 a", "Plate Width", "200", K::kReal, 33},
    {"t", "Edit34", "板厚 t", "Plate Thickness", "10", K::kReal, 34},
    {"n", "Edit35", "纤维数目 n", "Fiber Number", "10", K::kInteger, 35},
    {"c1", "Edit36", "坐标1", "Coordinate-1", "0", K::kReal, 36},
    {"c2", "Edit37", "坐标2", "Coordinate-2", "0", K::kReal, 37},
    {"theta", "Edit38", "转角 θ°", "Rotation", "0", K::kReal, 38},
    {"element", "Edit39", "单元名称", "Element Name", "_PickedSet2", K::kElementName, 39},
    {"material", "ComboBox4", "纤维材料名", "Fiber Material Name", "iSteel01", K::kMaterialName,
     40},
    {"start", "Edit41", "纤维起始编号", "Fiber Start Number", "1", K::kInteger, 41},
};

// A is the area of one bar and is not divided by n: the defaults list 20 fibers of 314.2 each, 18
// degrees apart.
constexpr FieldSpec kCircleFields[] = {
    {"D", "Edit42", "直径 D", "Diameter", "200", K::kReal, 42},
    {"A", "Edit43", "钢筋面积 A", "Reinforce Area", "314.2", K::kReal, 43},
    {"n", "Edit44", "纤维数目 n", "Fiber Number", "20", K::kInteger, 44},
    KESTROVA_COMMON_FIELDS("Edit45", "Edit46", "Edit47", "ComboBox5", "Edit49", 45),
};

// Has theta like the plate, so it can't use the macro either. Keys differ by case: d here is the
// spacing, D on other pages a diameter.
constexpr FieldSpec kRowFields[] = {
    {"d", "Edit50", "钢筋间距 d", "Reinforce Spacing", "20", K::kReal, 50},
    {"A", "Edit51", "钢筋面积 A", "Reinforce Area", "314.2", K::kReal, 51},
    {"n", "Edit52", "纤维数目 n", "Fiber Number", "10", K::kInteger, 52},
    {"c1", "Edit53", "坐标1", "Coordinate-1", "0", K::kReal, 53},
    {"c2", "Edit54", "坐标2", "Coordinate-2", "0", K::kReal, 54},
    {"theta", "Edit55", "转角 θ°", "Rotation", "0", K::kReal, 55},
    {"element", "Edit56", "单元名称", "Element Name", "_PickedSet2", K::kElementName, 56},
    {"material", "ComboBox6", "纤维材料名", "Fiber Material Name", "iSteel01", K::kMaterialName,
     57},
    {"start", "Edit58", "纤维起始编号", "Fiber Start Number", "1", K::kInteger, 58},
};

// The one page without a fiber count; its own single field takes slot 59 and the common ones 60 to
// 64.
constexpr FieldSpec kPointFields[] = {
    {"A", "Edit59", "钢筋面积 A", "Reinforce Area", "20", K::kReal, 59},
    KESTROVA_COMMON_FIELDS("Edit60", "Edit61", "Edit62", "ComboBox7", "Edit64", 60),
};

#undef KESTROVA_COMMON_FIELDS

// All generators share one signature, as do all shape checks, so a row pairing the wrong function
// with a field table still compiles. Buttons go four to a page: page 3 has 9 to 12.
constexpr PageSpec kPages[] = {
    {1, "pipe", "管状截面 Pipe-Section", "TabSheet1", "Memo1", "PaintBox1", "Image1", "Button1",
     "Button2", "Button3", "Button4", 220, 250, kPipeFields, PipeSectionGenerator, PipeShapeCheck},
    {2, "box", "箱型截面 Box-Section", "TabSheet2", "Memo2", "PaintBox2", "Image2", "Button5",
     "Button6", "Button7", "Button8", 220, 250, kBoxFields, BoxSectionGenerator, BoxShapeCheck},
    {3, "i-section", "工字型 工- Section", "TabSheet3", "Memo3", "PaintBox3", "Image3", "Button9",
     "Button10", "Button11", "Button12", 220, 267, kISectionFields, ISectionGenerator,
     ISectionShapeCheck},
    {4, "plate", "板 Plate", "TabSheet4", "Memo4", "PaintBox4", "Image4", "Button13", "Button14",
     "Button15", "Button16", 220, 250, kPlateFields, PlateGenerator, PlateShapeCheck},
    {5, "circle", "钢筋圈 Reinforce Circle", "TabSheet5", "Memo5", "PaintBox5", "Image5",
     "Button17", "Button18", "Button19", "Button20", 220, 250, kCircleFields,
     ReinforceCircleGenerator, ReinforceCircleShapeCheck},
    {6, "row", "钢筋排 Reinforce Row", "TabSheet6", "Memo6", "PaintBox6", "Image6", "Button21",
     "Button22", "Button23", "Button24", 220, 250, kRowFields, ReinforceRowGenerator,
     ReinforceRowShapeCheck},
    {7, "point", "钢筋点 Reinforce Point", "TabSheet7", "Memo7", "PaintBox7", "Image7", "Button25",
     "Button26", "Button27", "Button28", 220, 250, kPointFields, ReinforcePointGenerator,
     ReinforcePointShapeCheck},
};

}  // namespace

std::span<const PageSpec> Pages() { return kPages; }

// The match is exact and case-sensitive: "pipe" finds the first row, "Pipe" gives nullptr.
const PageSpec* FindPage(std::string_view cli_name) {
  // Iterates by reference because the address of the row is returned; a by-value copy would be
  // gone after the call.
  for (const PageSpec& page : kPages) {
    if (page.cli_name == cli_name) return &page;
  }
  return nullptr;
}

}  // namespace kestrova
