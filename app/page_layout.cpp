/*
 * Picks the pixel layout of a page's controls by the page's command-line name. Frame holds the
 * shared values, and the page functions start from a copy and overwrite only what differs, so a
 * value changed in Frame reaches the pages that do not override it. Their results fill a constant
 * table that LayoutOfPage searches; a page without an entry goes to FrameFor, which tightens the
 * rows when there are many fields.
 */
#include "app/page_layout.h"

#include <algorithm>
#include <string_view>

namespace kestrova {
namespace {

// The frame as the reinforcement row and point pages have it.
constexpr PageLayout Frame() {
  // Both columns end at the same height, 400 + 145 = 312 + 233 = 545, and a change to one group
  // has to keep that.
  return PageLayout{
      .input_group = QRect(11, 16, 265, 377),
      .picture_zone = QRect(291, 16, 473, 289),
      .schematic_caption = QPoint(87, 16),
      .figure_caption = QPoint(315, 16),
      .picture = QPoint(12, 23),
      .paint_box = QPoint(241, 22),
      .control_panel = QRect(11, 400, 265, 145),
      .print_button = QPoint(24, 28),
      .copy_button = QPoint(144, 28),
      .clear_button = QPoint(24, 85),
      .exit_button = QPoint(144, 85),
      .output_group = QRect(291, 312, 473, 233),
      .text_box = QRect(8, 16, 457, 209),
      .first_row_top = 24,
      .row_pitch = 39,
      .edit_left = 136,
      .edit_width = 113,
  };
}

constexpr PageLayout PipePage() {
  PageLayout l = Frame();
  // moveTo shifts the top left corner and keeps the size, so the group is still 265 x 377.
  l.input_group.moveTo(19, 8);
  l.picture_zone.moveTo(291, 8);
  l.control_panel.moveTo(19, 400);
  l.picture = QPoint(7, 39);
  l.row_pitch = 43;  // 8 rows
  return l;
}

constexpr PageLayout BoxPage() {
  PageLayout l = Frame();
  l.input_group = QRect(11, 8, 265, 393);
  l.picture_zone.moveTo(291, 8);
  l.picture = QPoint(6, 39);
  l.schematic_caption = QPoint(87, 17);
  l.figure_caption = QPoint(316, 17);
  l.output_group = QRect(291, 304, 473, 241);
  l.text_box.setSize(QSize(457, 217));
  l.control_panel = QRect(11, 408, 265, 137);
  l.print_button.setY(27);
  l.copy_button.setY(27);
  l.clear_button.setY(83);
  l.exit_button.setY(83);
  l.row_pitch = 36;  // 10 rows
  return l;
}

constexpr PageLayout ISectionPage() {
  PageLayout l = Frame();
  l.input_group = QRect(11, 8, 265, 537);
  l.picture_zone.moveTo(291, 8);
  l.picture = QPoint(7, 39);
  l.schematic_caption = QPoint(87, 17);
  l.figure_caption = QPoint(316, 17);
  l.output_group = QRect(291, 304, 473, 161);
  l.text_box.setSize(QSize(457, 137));
  // The panel runs from 472 to 545, level with the input group's end (8 + 537), and starts 7 below
  // the output group's end (304 + 161 = 465).
  l.control_panel = QRect(291, 472, 473, 73);
  l.print_button = QPoint(14, 22);
  l.copy_button = QPoint(127, 22);
  l.clear_button = QPoint(242, 22);
  l.exit_button = QPoint(358, 21);
  l.row_pitch = 36;  // 14 rows
  l.edit_left = 142;
  l.edit_width = 109;
  return l;
}

constexpr PageLayout PlatePage() {
  PageLayout l = Frame();
  l.picture = QPoint(12, 39);
  return l;  // 9 rows
}

constexpr PageLayout CirclePage() {
  PageLayout l = Frame();
  l.picture = QPoint(12, 31);
  l.row_pitch = 43;  // 8 rows
  return l;
}

constexpr PageLayout PointPage() {
  PageLayout l = Frame();
  l.row_pitch = 54;  // 6 rows
  return l;
}

// A page's own frame, by its command-line name.
struct NamedLayout {
  std::string_view page;
  PageLayout layout;
};

constexpr NamedLayout kLayouts[] = {
    {"pipe", PipePage()},   {"box", BoxPage()},       {"i-section", ISectionPage()},
    {"plate", PlatePage()}, {"circle", CirclePage()}, {"row", Frame()},
    {"point", PointPage()},
};

// The shared frame, its rows spaced to hold the page's fields.
PageLayout FrameFor(const PageSpec& page) {
  PageLayout l = Frame();
  const int rows = static_cast<int>(std::max<std::size_t>(page.fields.size(), 1));
  // What is left for the steps between rows once the first row's top and the last row's edit are
  // taken off: 377 - 24 - 4 - 21 = 328.
  const int room = l.input_group.height() - l.first_row_top - kEditOffset - kEditHeight;
  // The pitch only ever shrinks: 9 rows allow 328 / 8 = 41 and keep 39, 12 rows get 328 / 11 = 29.
  // A single row has no step, and the test avoids dividing by zero.
  l.row_pitch = std::min(l.row_pitch, rows > 1 ? room / (rows - 1) : l.row_pitch);
  return l;
}

}  // namespace

PageLayout LayoutOfPage(const PageSpec& page) {
  for (const NamedLayout& named : kLayouts) {
    if (named.page == page.cli_name) return named.layout;
  }
  return FrameFor(page);
}

}  // namespace kestrova
