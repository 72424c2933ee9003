#pragma once
// The look of every control: Qt's Fusion style with the design's narrow tabs,
// and with two shortcuts that leave the pixels as Fusion paints them but keep
// work out of the start-up (see window_style.cpp).

#include <QColor>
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

 private:
  QColor GroupBoxFaceTint(const QStyleOption& option, const QWidget* widget) const;

  mutable QColor group_box_face_tint_;
  mutable bool group_box_face_tint_known_ = false;
};

}  // namespace kestrova
