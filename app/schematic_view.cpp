#include "app/schematic_view.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>
#include <string>

#include "app/asset_picture.h"

// Q_INIT_RESOURCE has to be used outside any namespace.
static void RegisterAssetResources() {
  Q_INIT_RESOURCE(assets);
#ifdef KESTROVA_PICTURES_AS_PNG
  Q_INIT_RESOURCE(assets_png);
#endif
}

namespace kestrova {
namespace {

std::optional<int> Pixels(QStringView length) {
  return NaturalPixels(length.toString().toStdString());
}

}  // namespace

void LoadPictureResources() {
  static const bool loaded = [] {
    RegisterAssetResources();
    // The pictures name "Calibri"; Carlito has its metrics.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    return true;
  }();
  (void)loaded;
}

QString SchematicResource(int page_number) {
  return QStringLiteral(":/kestrova/schematic%1.svg").arg(page_number);
}

PictureSize SvgNaturalSize(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) return {};
  const QXmlStreamAttributes attributes = xml.attributes();

  std::optional<int> width, height;
  if (attributes.hasAttribute(QLatin1String("width")) ||
      attributes.hasAttribute(QLatin1String("height"))) {
    width = Pixels(attributes.value(QLatin1String("width")));
    height = Pixels(attributes.value(QLatin1String("height")));
  } else {
    // No size given: the viewBox's units count as pixels.
    const QStringList box =
        attributes.value(QLatin1String("viewBox"))
            .toString()
            .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (box.size() == 4) {
      width = Pixels(box[2]);
      height = Pixels(box[3]);
    }
  }
  if (!width || !height) return {};
  return {*width, *height};
}

SchematicView::SchematicView(int page_number, QWidget* parent)
    : QWidget(parent),
      page_number_(page_number),
      picture_(std::make_unique<AssetPicture>(QStringLiteral("schematic%1").arg(page_number))) {
  // Whatever the picture leaves undrawn shows the picture zone's face.
  setAutoFillBackground(false);
}

SchematicView::~SchematicView() = default;

bool SchematicView::HasPicture() const { return picture_->IsValid(); }

PictureSize SchematicView::NaturalSize() const { return picture_->NaturalSize(); }

QRect SchematicView::ShownRect() const {
  const PictureRect r = FitPicture(NaturalSize(), {width(), height()});
  return QRect(r.left, r.top, r.width, r.height);
}

QSize SchematicView::sizeHint() const {
  return QSize(kPictureControlSize.width, kPictureControlSize.height);
}

void SchematicView::paintEvent(QPaintEvent*) {
  const QRect target = ShownRect();
  if (!HasPicture() || target.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The rest of the control shows the face, even where a stroke runs over
  // the picture's edge (the pipe's outer ring does, by half a unit).
  painter.setClipRect(target);
  // The whole view box is stretched onto the fitted rectangle, so strokes and
  // texts scale with the picture.
  picture_->Draw(painter, QRectF(target));
}

}  // namespace kestrova
