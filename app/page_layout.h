#pragma once
// Where the controls of each page stand, in pixels at 96 dots per inch. Every
// page shares one frame; the rows below are that frame with each page's own
// differences written in (the I-section page puts its control panel under the
// output group, the box page's groups are taller or shorter, the picture moves
// a little from page to page).
//
// Group boxes are placed on the page, their contents in the group box.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/page_spec.h"

namespace kestrova {

struct PageLayout {
  QRect input_group;
  QRect picture_zone;
  QPoint schematic_caption;  // "纤维示意图", 76 x 13
  QPoint figure_caption;     // "纤维检测图", 73 x 13
  QPoint picture;            // the schematic, 220 x 250
  QPoint paint_box;          // size from the page table
  QRect control_panel;
  QPoint print_button, copy_button, clear_button, exit_button;  // 100 x 40 each
  QRect output_group;
  QRect text_box;
  // The input rows, top to bottom: the two labels at left 16, Chinese at the
  // row's top and English under it; the edit beside them.
  int first_row_top;
  int row_pitch;
  int edit_left;
  int edit_width;
};

inline constexpr QSize kPictureSize{220, 250};
inline constexpr QSize kButtonSize{100, 40};
inline constexpr QSize kSchematicCaptionSize{76, 13};
inline constexpr QSize kFigureCaptionSize{73, 13};
inline constexpr int kLabelLeft = 16;
inline constexpr int kEnglishLabelOffset = 14;  // below the Chinese label
inline constexpr int kLabelHeight = 14;
inline constexpr int kEditOffset = 4;  // edit top below the row's top
inline constexpr int kEditHeight = 21;

// The page's frame. A page with no frame of its own gets the shared one, its
// input rows spaced to fit its fields, so a new row in the page table needs no
// window code.
PageLayout LayoutOfPage(const PageSpec& page);

// The window: client area below the menu bar, the tab control in it, and
// the status bar docked at the bottom.
inline constexpr QSize kClientSize{795, 617};
inline constexpr QRect kPageControlGeometry{8, 8, 782, 577};
inline constexpr int kStatusBarHeight = 30;
inline constexpr int kStatusPanelWidths[] = {135, 225, 265};  // panel 3 takes the rest

}  // namespace kestrova
