#pragma once
// The look of every control: Qt's Fusion style with the design's narrow tabs,
// and with two things drawn without the pictures Fusion reads for them:
// reading the first picture loads every image-format plug-in, a millisecond
// of start-up (see window_style.cpp).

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
