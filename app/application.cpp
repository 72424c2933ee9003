#include "app/application.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

#include "app/fonts.h"

namespace kestrova {
namespace {

// Fusion, with tabs as narrow as the design's: its seven captions fit in one
// row of the 782-pixel tab control.
class WindowStyle : public QProxyStyle {
 public:
  WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

void SetUpApplication(QApplication& app) {
  // The title is set as each caption; a display name would be added to every
  // caption on X11 ("Error — 凯斯特罗瓦 Kestrova").
  QApplication::setApplicationName(QStringLiteral("Kestrova"));
  // One look on every desktop: the layout is in fixed pixels.
  app.setStyle(new WindowStyle);
  QApplication::setFont(WindowFont());
}

}  // namespace kestrova
