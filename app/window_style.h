#pragma once
// The look of every control: Qt's Fusion style with the design's narrow tabs.
// Group box frames are drawn as Fusion's picture of them looks, and the menu
// bar's overflow button (never shown) has no picture: reading the first
// picture loads every image-format plug-in, which scripts/bench shows in the
// start-up time.

#include <QProxyStyle>

namespace kestrova {

class WindowStyle : public QProxyStyle {
 public:
  WindowStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace kestrova
