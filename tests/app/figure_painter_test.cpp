// The paint box's replay of a recorded figure: which pixels the pen and the
// face colour take, clipping to the box, and coordinates far beyond it.

#include "app/figure_painter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cstdint>
#include <limits>

#include "app/check_figure_view.h"
#include "core/check_figure.h"

using namespace kestrova;

// The macro lets QFETCH and addColumn carry the type in a QVariant. It has to stand at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(std::vector<kestrova::FigureStep>)

namespace {

// The three colours must differ from one another, or Kind could not tell them apart. kPen has to
// match the 0x0000FF that With records.
const QColor kFace(200, 220, 240);
const QColor kPen(0, 0, 255);
const QColor kUntouched(255, 0, 255);  // the canvas before painting
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// Twice this value is still below 2^53, so sums such as 50 + 2 * kHuge stay exact in a double.
// kMax does not: as a double it rounds up to 2^63.
constexpr std::int64_t kHuge = 1000000000000000;  // 10^15

// The box of 220 x 250 on a larger canvas, so anything outside it shows.
QImage Render(const std::vector<FigureStep>& steps, QSize box = QSize(220, 250)) {
  // The margin of 80 lies to the right and below, making 300 x 330 for the default box. Paint left
  // of or above the box would fall off the image and go unnoticed.
  QImage image(box + QSize(80, 80), QImage::Format_RGB32);
  image.fill(kUntouched);
  QPainter painter(&image);
  PaintFigure(painter, steps, box, kFace);
  return image;
}

// Steps after a blue pen of the given width.
std::vector<FigureStep> With(int width, std::vector<FigureStep> steps) {
  // Colour and width go in front of the given steps, so a width step inside the list still takes
  // over from its place on.
  steps.insert(steps.begin(),
               {{FigureStepKind::kPenColor, 0x0000FF}, {FigureStepKind::kPenWidth, width}});
  return steps;
}

// The corners are passed on as given, unsorted, so that a row can record them swapped.
FigureStep Rect(Pixel x1, Pixel y1, Pixel x2, Pixel y2) {
  return {FigureStepKind::kRectangle, x1, y1, x2, y2};
}
FigureStep Ell(Pixel x1, Pixel y1, Pixel x2, Pixel y2) {
  return {FigureStepKind::kEllipse, x1, y1, x2, y2};
}
FigureStep Move(Pixel x, Pixel y) { return {FigureStepKind::kMoveTo, x, y}; }
FigureStep Line(Pixel x, Pixel y) { return {FigureStepKind::kLineTo, x, y}; }

// "pen", "face" or "untouched" at each probe.
struct Probe {
  int x, y;
  const char* is;
};

// A blended colour, such as a smoothed edge would leave, matches none of the three and comes back
// as its hex name, which then shows in the failure message.
QString Kind(QColor c) {
  if (c == kPen) return "pen";
  if (c == kFace) return "face";
  if (c == kUntouched) return "untouched";
  return c.name();
}

}  // namespace

// Probe is a column type too, and its macro has to wait until the unnamed namespace is closed.
Q_DECLARE_METATYPE(std::vector<Probe>)

class FigurePainterTest : public QObject {
  Q_OBJECT

 private slots:
  void clipSegmentCutsToTheRectangle_data() {
    QTest::addColumn<Segment>("in");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<Segment>("out");
    QTest::newRow("inside stays") << Segment{10, 10, 20, 30} << true << Segment{10, 10, 20, 30};
    QTest::newRow("crosses both sides")
        << Segment{-1e15, 5, 1e15, 5} << true << Segment{0, 5, 220, 5};
    // The cut keeps the direction: the segment still runs from right to left, from 220 to 0.
    QTest::newRow("reversed") << Segment{1e15, 5, -1e15, 5} << true << Segment{220, 5, 0, 5};
    QTest::newRow("one end out") << Segment{110, 125, 110, 1e18} << true
                                 << Segment{110, 125, 110, 250};
    // Where the segment lies outside, the "out" column is a filler that the test does not compare.
    QTest::newRow("wholly left") << Segment{-50, 0, -10, 250} << false << Segment{};
    QTest::newRow("parallel above") << Segment{-1e9, -1, 1e9, -1} << false << Segment{};
    // The points satisfy x + y = -5, so the line passes the corner (0, 0) outside, although its x
    // and y ranges both overlap the rectangle's. Testing the ranges alone would wrongly keep it.
    QTest::newRow("misses the corner") << Segment{-10, 5, 5, -10} << false << Segment{};
    // A segment without length has no slope to divide by, yet a point inside must be kept.
    QTest::newRow("a point inside") << Segment{7, 7, 7, 7} << true << Segment{7, 7, 7, 7};
    // As doubles the ends are -2^63 and 2^63, so the line is exactly x = y. It leaves at x = 220,
    // before it could reach y = 250.
    QTest::newRow("64-bit diagonal")
        << Segment{double(kMin), double(kMin), double(kMax), double(kMax)} << true
        << Segment{0, 0, 220, 220};
  }

  void clipSegmentCutsToTheRectangle() {
    QFETCH(Segment, in);
    QFETCH(bool, inside);
    QFETCH(Segment, out);
    Segment s = in;
    QCOMPARE(ClipSegment(s, 0, 0, 220, 250), inside);
    // For a segment outside the rectangle just the return value is checked, not what is left in s.
    if (!inside) return;
    // Near 1e15 neighbouring doubles lie 0.125 apart, so an end that carried such rounding into
    // the box would miss this limit.
    QVERIFY(std::abs(s.x0 - out.x0) < 1e-6 && std::abs(s.y0 - out.y0) < 1e-6);
    QVERIFY(std::abs(s.x1 - out.x1) < 1e-6 && std::abs(s.y1 - out.y1) < 1e-6);
  }

  void pixelsAreWhereTheShapesSay_data() {
    QTest::addColumn<std::vector<FigureStep>>("steps");
    QTest::addColumn<std::vector<Probe>>("probes");
    // Right and bottom edges exclusive: a one-pixel outline runs x1..x2-1.
    const std::vector<Probe> thin_rect = {
        {10, 20, "pen"},       {29, 20, "pen"},       {10, 39, "pen"},  {29, 39, "pen"},
        {30, 20, "untouched"}, {10, 40, "untouched"}, {20, 30, "face"}, {9, 20, "untouched"}};
    QTest::newRow("rectangle, thin") << With(1, {Rect(10, 20, 30, 40)}) << thin_rect;
    // Swapping the corners must give the same pixels, with the right and bottom edges still the
    // ones left out.
    QTest::newRow("rectangle, corners swapped") << With(1, {Rect(30, 40, 10, 20)}) << thin_rect;
    QTest::newRow("rectangle, other diagonal") << With(1, {Rect(10, 40, 30, 20)}) << thin_rect;
    // A five-pixel outline is centred on the border: two pixels either side.
    QTest::newRow("rectangle, width 5")
        << With(5, {Rect(10, 20, 30, 40)})
        << std::vector<Probe>{{8, 30, "pen"},   {7, 30, "untouched"}, {12, 30, "pen"},
                              {13, 30, "face"}, {31, 30, "pen"},      {32, 30, "untouched"},
                              {27, 30, "pen"},  {26, 30, "face"}};
    // The filled shape covers what was drawn inside it before.
    QTest::newRow("fill covers earlier marks")
        << With(1, {Move(15, 30), Line(25, 30), Rect(10, 20, 30, 40)})
        << std::vector<Probe>{{20, 30, "face"}};
    // Drawing order holds across shapes and pens: a mark drawn after a ring
    // shows on it, one drawn before is covered by its fill, and a later
    // thinner pen does not redraw earlier lines.
    QTest::newRow("order across shapes")
        << With(2, {Move(100, 125),
                    Line(120, 125),
                    {FigureStepKind::kPenWidth, 5},
                    Ell(10, 25, 210, 225),
                    {FigureStepKind::kPenWidth, 2},
                    Move(140, 125),
                    Line(160, 125),
                    {FigureStepKind::kPenWidth, 1},
                    Move(140, 100),
                    Line(160, 100)})
        << std::vector<Probe>{{110, 125, "face"}, {150, 125, "pen"}, {150, 124, "pen"},
                              {150, 100, "pen"},  {150, 99, "face"}, {150, 101, "face"}};
    // (15, 5) is left out by the first line but is where the second one starts, so it is painted.
    // (15, 12) ends the last line and stays bare.
    QTest::newRow("line leaves out its end pixel")
        << With(1, {Move(5, 5), Line(15, 5), Line(15, 12)})
        << std::vector<Probe>{{5, 5, "pen"},   {14, 5, "pen"},        {15, 5, "pen"},
                              {15, 11, "pen"}, {15, 12, "untouched"}, {4, 5, "untouched"}};
    // The ring has radius 100 about (110, 125). Its pen reaches two pixels either side of the
    // border, so x = 8 would still be pen and x = 6 is clear.
    QTest::newRow("circle, pipe outer ring")
        << With(5, {Ell(10, 25, 210, 225)})
        << std::vector<Probe>{{10, 125, "pen"},      {209, 125, "pen"},  {110, 25, "pen"},
                              {110, 224, "pen"},     {110, 125, "face"}, {6, 125, "untouched"},
                              {110, 20, "untouched"}};
    // The box's last column is 219 and its last row 249; both lines run on past them and must stop
    // there.
    QTest::newRow("clipped at the box")
        << With(2, {Move(200, 10), Line(250, 10), Move(10, 240), Line(10, 300)})
        << std::vector<Probe>{{219, 10, "pen"}, {220, 10, "untouched"}, {249, 10, "untouched"},
                              {10, 249, "pen"}, {10, 250, "untouched"}, {10, 280, "untouched"}};
    // The rectangle is cut by the box, not dropped: its fill and top edge show up to x = 219, and
    // (225, 110), inside the rectangle, stays bare.
    QTest::newRow("a rectangle past the box")
        << With(5, {Rect(200, 100, 260, 120)})
        << std::vector<Probe>{{210, 110, "face"}, {219, 100, "pen"}, {225, 110, "untouched"}};
    QTest::newRow("huge line") << With(1, {Move(-kHuge, 100), Line(kHuge, 100)})
                               << std::vector<Probe>{{0, 100, "pen"},
                                                     {219, 100, "pen"},
                                                     {110, 99, "untouched"},
                                                     {220, 100, "untouched"}};
    // kMax - kMin does not fit in 64 bits, so a length taken by integer subtraction would
    // overflow. The probe at (100, 101) shows that the line is still one pixel thick.
    QTest::newRow("64-bit diagonal")
        << With(1, {Move(kMin, kMin), Line(kMax, kMax)})
        << std::vector<Probe>{
               {0, 0, "pen"}, {100, 100, "pen"}, {219, 219, "pen"}, {100, 101, "untouched"}};
    // The four borders lie far outside, so the box holds nothing but fill.
    QTest::newRow("huge rectangle around the box")
        << With(5, {Rect(-kHuge, -kHuge, kHuge, kHuge)})
        << std::vector<Probe>{{0, 0, "face"}, {219, 249, "face"}, {220, 0, "untouched"}};
    // The left border alone crosses the box, at x = 50; everything to its right is fill.
    QTest::newRow("huge rectangle with one side in the box")
        << With(1, {Rect(50, -kHuge, kHuge, kHuge)})
        << std::vector<Probe>{
               {50, 100, "pen"}, {49, 100, "untouched"}, {51, 100, "face"}, {219, 0, "face"}};
    // The centre is 10^15 to the right of x = 50. Over the box's height so large an arc strays
    // from a straight line by far less than a pixel, so the edge must stand exactly at x = 50.
    QTest::newRow("huge ellipse with its left edge in the box")
        << With(1, {Ell(50, 125 - kHuge, 50 + 2 * kHuge, 125 + kHuge)})
        << std::vector<Probe>{{50, 125, "pen"}, {49, 125, "untouched"}, {60, 125, "face"}};
    // These shapes are 2^64 - 1 wide, more than a signed 64-bit number can hold, and the middle of
    // the box must still be filled.
    QTest::newRow("64-bit ellipse and rectangle")
        << With(10, {Ell(kMin, kMin, kMax, kMax), Rect(kMin, kMin, kMax, kMax)})
        << std::vector<Probe>{{110, 125, "face"}};
    // This row skips With. Its probe stands away from the line, so it does not settle how a line
    // looks before a pen is set.
    QTest::newRow("nothing before the pen is set")
        << std::vector<FigureStep>{Move(5, 5), Line(20, 5)}
        << std::vector<Probe>{{30, 30, "untouched"}};
  }

  void pixelsAreWhereTheShapesSay() {
    QFETCH(std::vector<FigureStep>, steps);
    QFETCH(std::vector<Probe>, probes);
    // Render does not lay down the face colour itself, so "untouched" inside the box means that no
    // shape covered that pixel.
    const QImage image = Render(steps);
    for (const Probe& probe : probes) {
      QVERIFY2(Kind(image.pixelColor(probe.x, probe.y)) == probe.is,
               qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                              .arg(probe.x)
                              .arg(probe.y)
                              .arg(Kind(image.pixelColor(probe.x, probe.y)), probe.is)));
    }
    // Nothing outside the box, whatever the shapes.
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // 220 and 250 repeat Render's default box; a change of one needs a change of the other.
        if (x < 220 && y < 250) continue;
        if (image.pixelColor(x, y) != kUntouched)
          QFAIL(qPrintable(QStringLiteral("painted at %1, %2").arg(x).arg(y)));
      }
    }
  }

  // The paint box draws the recorded steps on every repaint; Blank shows
  // nothing but the face.
  void viewReplaysItsStepsOnEveryRepaint() {
    // The view is a child of this widget, which deletes it and whose background shows through
    // where the figure paints nothing.
    QWidget zone;
    QPalette palette = zone.palette();
    palette.setColor(QPalette::Window, kFace);
    zone.setPalette(palette);
    zone.setAutoFillBackground(true);
    zone.resize(300, 300);
    auto* view = new CheckFigureView(&zone);
    view->setGeometry(10, 10, 220, 250);
    const std::vector<FigureStep> steps =
        With(5, {Ell(10, 25, 210, 225), Ell(20, 35, 200, 215), Move(210, 125), Line(200, 125)});
    view->SetSteps(steps);
    QCOMPARE(view->steps(), steps);

    // The reference image has the extra margin, so it is cut down to the box before comparing.
    const QImage expected = Render(steps).copy(0, 0, 220, 250);
    // grab renders the widget anew, so two grabs stand for two repaints. The conversion gives the
    // images one pixel format, without which equal pictures could compare unequal.
    auto grab = [&] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage first = grab();
    const QImage again = grab();
    QCOMPARE(first, again);
    // Counting the differing pixels reports how far the pictures are apart, where a check per
    // pixel would stop at the first.
    int differing = 0;
    for (int y = 0; y < 250; ++y) {
      for (int x = 0; x < 220; ++x) {
        // Render leaves bare pixels in the canvas colour, while in the view the zone's face shows
        // there, so they are mapped to kFace.
        const QColor want =
            expected.pixelColor(x, y) == kUntouched ? kFace : expected.pixelColor(x, y);
        if (first.pixelColor(x, y) != want) ++differing;
      }
    }
    QCOMPARE(differing, 0);

    // Both the recorded steps and the picture must go, so that a later repaint does not bring the
    // old figure back.
    view->Blank();
    QVERIFY(view->steps().empty());
    const QImage blank = grab();
    for (int y = 0; y < blank.height(); ++y) {
      for (int x = 0; x < blank.width(); ++x) QCOMPARE(blank.pixelColor(x, y), kFace);
    }
  }
};

// Widgets need a QApplication, which this macro's main creates. The moc file is included below
// because the test class is declared in a .cpp file.
QTEST_MAIN(FigurePainterTest)
#include "figure_painter_test.moc"
