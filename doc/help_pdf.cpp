// Build-time tool: the help document as a PDF from its Markdown chapters, and
// the icon as a PNG. Qt's own text document and PDF writer; no TeX.
//
//   kestrova-help-pdf pdf OUT.pdf ASSET_DIR CHAPTER.md...
//   kestrova-help-pdf png OUT.png SIZE ICON.svg
//
// Runs on the offscreen platform, so it needs no display. An image
// "![caption](schematic1.svg)" in a chapter is the SVG from ASSET_DIR, drawn
// at a fixed print size and embedded as a high-resolution picture.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableFormat>
#include <cstdio>

namespace {

// Printed width of a schematic, in the text document's pixels (1/96 inch).
constexpr double kSchematicWidth = 260;
// Pixels rendered per printed pixel: about 300 dpi on paper.
constexpr double kImageOversampling = 3.2;

int Fail(const QString& message) {
  std::fprintf(stderr, "kestrova-help-pdf: %s\n", qPrintable(message));
  return 1;
}

QImage RenderSvg(QSvgRenderer& svg, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  return image;
}

int WriteIcon(const QString& out, int size, const QString& svg_path) {
  QSvgRenderer svg(svg_path);
  if (!svg.isValid()) return Fail("cannot read " + svg_path);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  if (!image.save(out, "PNG")) return Fail("cannot write " + out);
  return 0;
}

// Every image named *.svg becomes the rendered SVG, at the printed width.
bool EmbedSchematics(QTextDocument& document, const QString& asset_dir) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QString name = format.name();
      if (!name.endsWith(QStringLiteral(".svg"))) continue;
      QSvgRenderer svg(asset_dir + QLatin1Char('/') + name);
      if (!svg.isValid()) {
        Fail("cannot read " + asset_dir + "/" + name);
        return false;
      }
      const QSizeF view = svg.viewBoxF().size();
      const double width = kSchematicWidth;
      const double height = width * view.height() / view.width();
      const QImage image = RenderSvg(
          svg, QSize(qRound(width * kImageOversampling), qRound(height * kImageOversampling)));
      document.addResource(QTextDocument::ImageResource, QUrl(name), image);
      format.setWidth(width);
      format.setHeight(height);
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
  return true;
}

// Tables with thin ruled cells, the header row shaded.
void StyleTables(QTextDocument& document) {
  QSet<QTextTable*> done;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    QTextTable* table = cursor.currentTable();
    if (table == nullptr || done.contains(table)) continue;
    done.insert(table);
    QTextTableFormat format = table->format();
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(0x80, 0x80, 0x80));
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(3);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table->setFormat(format);
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCell cell = table->cellAt(0, column);
      QTextCharFormat cell_format = cell.format();
      cell_format.setBackground(QColor(0xE8, 0xEC, 0xF4));
      cell.setFormat(cell_format);
    }
  }
}

int WritePdf(const QString& out, const QString& asset_dir, const QStringList& chapters) {
  QString markdown;
  for (const QString& path : chapters) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read " + path);
    markdown += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
  }

  QTextDocument document;
  // Latin text in Liberation Sans, Chinese in WenQuanYi Zen Hei.
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Zen Hei")});
  font.setPointSizeF(10);
  document.setDefaultFont(font);
  document.setDefaultStyleSheet(QStringLiteral("code { font-family: 'Liberation Mono'; }"));
  document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  if (!EmbedSchematics(document, asset_dir)) return 1;
  StyleTables(document);
  document.setMetaInformation(QTextDocument::DocumentTitle,
                              QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document"));

  QPdfWriter writer(out);
  writer.setTitle(QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document"));
  writer.setCreator(QStringLiteral("Kestrova"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
  document.print(&writer);
  // QPdfWriter reports nothing; an empty or missing file is the failure.
  if (QFile(out).size() == 0) return Fail("cannot write " + out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() >= 4 && args[0] == QStringLiteral("pdf")) {
    return WritePdf(args[1], args[2], args.mid(3));
  }
  if (args.size() == 4 && args[0] == QStringLiteral("png")) {
    return WriteIcon(args[1], args[2].toInt(), args[3]);
  }
  return Fail(
      "usage: kestrova-help-pdf pdf OUT.pdf ASSET_DIR CHAPTER.md... | png OUT.png SIZE ICON.svg");
}
