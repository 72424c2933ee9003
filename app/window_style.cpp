#include "app/window_style.h"

#include <QColor>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace kestrova {
namespace {

// Fusion's group box frame, as its picture has it: a faint one-pixel line
// with cut corners, a fainter shade just inside it and an even tint within.
// The line stands one pixel in from the frame's left and top edges and on its
// right and bottom edges.
const QColor kFrameLine(117, 117, 117, 50);
const QColor kFrameCorner(90, 90, 90, 31);
const QColor kFrameShade(0, 0, 0, 7);
const QColor kFrameTint(0, 0, 0, 3);
constexpr int kFusionTitleGap = 3;

void FillSpan(QPainter* painter, QPoint from, QPoint to, const QColor& colour) {
  painter->fillRect(QRect(from, to), colour);
}

// `line` is the rectangle the frame's line runs round (at least 5 x 5).
void DrawGroupFrame(QPainter* painter, const QRect& line) {
  const int l = line.left(), t = line.top(), r = line.right(), b = line.bottom();
  FillSpan(painter, {l + 1, t}, {r - 1, t}, kFrameLine);
  FillSpan(painter, {l + 1, b}, {r - 1, b}, kFrameLine);
  FillSpan(painter, {l, t + 1}, {l, b - 1}, kFrameLine);
  FillSpan(painter, {r, t + 1}, {r, b - 1}, kFrameLine);
  for (const QPoint corner :
       {QPoint(l + 1, t + 1), QPoint(r - 1, t + 1), QPoint(l + 1, b - 1), QPoint(r - 1, b - 1)}) {
    FillSpan(painter, corner, corner, kFrameCorner);
  }
  FillSpan(painter, {l + 2, t + 1}, {r - 2, t + 1}, kFrameShade);
  FillSpan(painter, {l + 2, b - 1}, {r - 2, b - 1}, kFrameShade);
  FillSpan(painter, {l + 1, t + 2}, {l + 1, b - 2}, kFrameShade);
  FillSpan(painter, {r - 1, t + 2}, {r - 1, b - 2}, kFrameShade);
  if (r - l >= 4 && b - t >= 4) FillSpan(painter, {l + 2, t + 2}, {r - 2, b - 2}, kFrameTint);
}

}  // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  // Tabs as narrow as the design's: its seven captions fit in one row of the
  // 782-pixel tab control.
  if (metric == PM_TabBarTabHSpace) return 12;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
  // Only the menu bar asks for this, for the button it shows when its menus
  // overflow. Its one menu never does.
  if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon();
  return QProxyStyle::standardIcon(icon, option, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Where Fusion puts the frame: below the title, or near the top of a box
  // with neither title nor check box.
  int top = kFusionTitleGap;
  const auto* group = qobject_cast<const QGroupBox*>(widget);
  if (group == nullptr || group->isCheckable() || !group->title().isEmpty()) {
    top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                    option->fontMetrics.height());
  }
  const QRect frame = option->rect.adjusted(0, top, 0, 0);
  const QRect line(frame.left() + 1, frame.top() + 1, frame.width() - 1, frame.height() - 1);
  if (line.width() < 5 || line.height() < 5) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  DrawGroupFrame(painter, line);
}

}  // namespace kestrova
