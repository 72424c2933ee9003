// Build-time tool: the help document as a PDF from its Markdown chapters, and
// the icon as a PNG. Qt's own text document and PDF writer; no TeX.
//
//   kestrova-help-pdf pdf OUT.pdf ASSET_DIR CHAPTER.md...
//   kestrova-help-pdf png OUT.png SIZE ICON.svg
//
// Runs on the offscreen platform, so it needs no display. An image
// "![caption](schematic1.svg)" in a chapter is the SVG from ASSET_DIR, drawn
// at a fixed print size and embedded as a high-resolution picture.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableFormat>
#include <cstdio>
#include <memory>

namespace {

// Printed width of a schematic, in the text document's pixels (1/96 inch).
constexpr double kSchematicWidth = 190;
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

// The page number's line at the foot of each page, in device pixels.
double FooterHeight(const QPdfWriter& writer) { return writer.resolution() * 0.35; }

bool IsHeading(const QTextBlock& block) { return block.blockFormat().headingLevel() > 0; }

// Lays the document out on the writer's pages: every chapter (a level 2
// heading) after the first starts a page, and a heading never ends one.
void Paginate(QTextDocument& document, QPdfWriter& writer) {
  const QRectF body = writer.pageLayout().paintRectPixels(writer.resolution());
  const double page_height = body.height() - FooterHeight(writer);
  document.setPageSize(QSizeF(body.width(), page_height));
  // Page breaks set before the first layout leave the blocks after the next
  // heading empty (Qt 6.4); set after it, they lay out as they should.
  document.pageCount();

  bool first_chapter = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() != 2) continue;
    if (first_chapter) {
      first_chapter = false;
      continue;
    }
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
  }
  // A heading whose next block starts on the next page moves there too.
  for (int pass = 0; pass < 50; ++pass) {
    bool moved = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      if (!IsHeading(block) || !block.next().isValid()) continue;
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
      const auto* layout = document.documentLayout();
      const int page = static_cast<int>(layout->blockBoundingRect(block).top() / page_height);
      const int next_page =
          static_cast<int>(layout->blockBoundingRect(block.next()).bottom() / page_height);
      if (next_page > page) {
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        moved = true;
        break;
      }
    }
    if (!moved) break;
  }
}

// Draws each page of the paginated document, with its number at the foot.
void Print(QTextDocument& document, QPdfWriter& writer) {
  const QSizeF page = document.pageSize();
  const int pages = document.pageCount();
  QPainter painter(&writer);
  QFont number_font = document.defaultFont();
  number_font.setPointSizeF(8.5);
  for (int i = 0; i < pages; ++i) {
    if (i > 0) writer.newPage();
    painter.save();
    painter.translate(0, -i * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, i * page.height(), page.width(), page.height());
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.setFont(QFont(number_font, &writer));
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawText(QRectF(0, page.height(), page.width(), FooterHeight(writer)),
                     Qt::AlignHCenter | Qt::AlignBottom, QString::number(i + 1));
  }
}

int WritePdf(const QString& out, const QString& asset_dir, const QStringList& chapters) {
  QString markdown;
  for (const QString& path : chapters) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read " + path);
    markdown += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
  }

  QPdfWriter writer(out);
  writer.setTitle(QStringLiteral("凯斯特罗瓦帮助文档 Kestrova Help Document"));
  writer.setCreator(QStringLiteral("Kestrova"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 16, 20, 14), QPageLayout::Millimeter));
  // Laid out for the writer from the start: fonts and pictures at its resolution.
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

  // A fresh copy is laid out for the writer from its first line, as
  // QTextDocument::print does.
  std::unique_ptr<QTextDocument> paged(document.clone());
  paged->documentLayout()->setPaintDevice(&writer);
  Paginate(*paged, writer);
  Print(*paged, writer);
  // QPdfWriter reports nothing; an empty or missing file is the failure.
  if (QFile(out).size() == 0) return Fail("cannot write " + out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A build has no session: a private runtime directory for Qt, which
  // otherwise warns on every run.
  QTemporaryDir runtime_dir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid()) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
  }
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
