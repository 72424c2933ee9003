#pragma once
// The window's faces. The design's "MS Sans Serif" and "Calibri" are not on
// Linux: metric-near faces stand in at the same pixel heights, and every
// family list ends in a CJK face so the Chinese captions never show as boxes.

#include <QFont>
#include <QStringList>

namespace kestrova {

// "MS Sans Serif", 11 pixels: every control but the text boxes and the status bar.
QFont WindowFont();
// "Calibri", 16 pixels: the output text boxes (Carlito has Calibri's metrics).
QFont TextBoxFont();
// The status bar's face: the window's, so the fixed panels hold their texts.
QFont StatusBarFont();

// The CJK face the lists end in. Zen Hei rather than Micro Hei: its package
// has it drawn unhinted, so the seventy-odd Chinese glyphs of the first page
// load without the cost of hinting them.
inline const QString kCjkFamily = QStringLiteral("WenQuanYi Zen Hei");

}  // namespace kestrova
