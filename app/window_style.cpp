#include "app/window_style.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace kestrova {
namespace {

// Fusion draws a group box frame by stretching a small picture over the whole
// box: rounded 6-pixel edges around a faint, even tint. Stretching it over
// the large boxes is most of their paint time.
constexpr int kFrameEdge = 6;
constexpr int kFusionTitleGap = 3;

// Where the frame's even middle lies: inside the edges, below the title.
QRect FrameMiddle(const QStyle& style, const QStyleOption& option, const QWidget* widget) {
  const int title = std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                             option.fontMetrics.height()) +
                    kFusionTitleGap;
  return option.rect.adjusted(kFrameEdge, title + kFrameEdge, -kFrameEdge, -kFrameEdge);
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
  // overflow. Its one menu never does, and loading the picture would load
  // every image-format plug-in before the window is first shown.
  if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon();
  return QProxyStyle::standardIcon(icon, option, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Fusion's own frame on the edges only, and its tint as one plain fill in
  // the middle: the same pixels for a fraction of the time.
  const QRect middle = FrameMiddle(*this, *option, widget);
  if (middle.width() <= 0 || middle.height() <= 0) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QColor tint = GroupBoxFaceTint(*option, widget);
  painter->save();
  painter->setClipRegion(QRegion(option->rect).subtracted(QRegion(middle)), Qt::IntersectClip);
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  painter->restore();
  painter->fillRect(middle, tint);
}

QColor WindowStyle::GroupBoxFaceTint(const QStyleOption& option, const QWidget* widget) const {
  if (group_box_face_tint_known_) return group_box_face_tint_;
  // Fusion's frame drawn once on a small clear picture: its middle pixel is
  // the tint, colour and alpha.
  QStyleOption sample = option;
  const int title = FrameMiddle(*this, option, widget).top() - option.rect.top();
  sample.rect = QRect(0, 0, 4 * kFrameEdge, title + 4 * kFrameEdge);
  QImage image(sample.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QProxyStyle::drawPrimitive(PE_FrameGroupBox, &sample, &painter, widget);
  }
  const QRect middle = FrameMiddle(*this, sample, widget);
  group_box_face_tint_ = image.pixelColor(middle.center());
  group_box_face_tint_known_ = true;
  return group_box_face_tint_;
}

}  // namespace kestrova
