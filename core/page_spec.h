#pragma once
// What a page is, as data: its fields in reading order, control names,
// labels, initial texts and generator. The table of pages lives with the
// generators (sections/page_table.h); the window and the command line are both
// built from it.

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrova {

class PageInput;
class FiberListing;
class CheckFigure;
struct ShapeCheck;

enum class FieldKind { kReal, kInteger, kElementName, kMaterialName };

struct FieldSpec {
  std::string_view name;      // command-line NAME and the symbol in the formulas: "D"
  std::string_view control;   // window control: "Edit1", "ComboBox1"
  std::string_view label_zh;  // "直径 D"
  std::string_view label_en;  // "Diameter"
  std::string_view initial;   // "200"
  FieldKind kind;
  // The control's number in the window's numbering (a combo box takes the
  // number of the edit it replaces): Clear empties the fields in this order.
  int slot;
};

// One Print: reads the fields, writes the listing and records the figure. The
// listing has been cleared and the figure blanked before it is called.
using Generator = void (*)(const PageInput& in, FiberListing& listing, CheckFigure& figure);

// The exact shape the fields describe and the page's own warnings (see
// core/section_check.h); it reads the fields again after a completed Print.
using ShapeChecker = ShapeCheck (*)(const PageInput& in);

struct PageSpec {
  int number;                  // 1 to 7, the tab's position
  std::string_view cli_name;   // "pipe"
  std::string_view caption;    // "管状截面 Pipe-Section"
  std::string_view tab_sheet;  // "TabSheet1"
  std::string_view text_box;   // "Memo1"
  std::string_view paint_box;  // "PaintBox1"
  std::string_view picture;    // "Image1"
  std::string_view print_button, copy_button, clear_button, exit_button;
  int figure_width, figure_height;
  std::span<const FieldSpec> fields;  // in reading order
  Generator generator;
  ShapeChecker shape_check = nullptr;  // nullptr: no exact shape is known
};

// nullptr when the page has no field of that name ("D", "c1", "material").
const FieldSpec* FindField(const PageSpec& page, std::string_view name);

inline constexpr std::string_view kMaterialChoices[] = {"iSteel01", "iSteel02", "iSteel03",
                                                        "iSteel04", "iSteel05"};

}  // namespace kestrova
