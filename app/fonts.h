#pragma once
// The window's faces, the one place that knows each platform's. The design's
// "MS Sans Serif" and "Calibri" are not on Linux: metric-near faces stand in
// at the same pixel heights. On Windows "MS Sans Serif" is a bitmap face Qt
// cannot size to 11 pixels; "Microsoft Sans Serif" is its outline form. Every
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

#ifdef Q_OS_WIN
inline const QString kWindowFamily = QStringLiteral("Microsoft Sans Serif");
inline const QString kTextBoxFamily = QStringLiteral("Calibri");
// The CJK face every Windows since Vista ships.
inline const QString kCjkFamily = QStringLiteral("Microsoft YaHei");
#else
inline const QString kWindowFamily = QStringLiteral("Liberation Sans");
// Calibri's metrics.
inline const QString kTextBoxFamily = QStringLiteral("Carlito");
// Zen Hei rather than Micro Hei: its package has it drawn unhinted, so the
// seventy-odd Chinese glyphs of the first page load without the cost of
// hinting them.
inline const QString kCjkFamily = QStringLiteral("WenQuanYi Zen Hei");
#endif

}  // namespace kestrova
