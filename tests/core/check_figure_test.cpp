/*
 * Puts a figure through short drawing sequences and checks what comes out: the steps it keeps,
 * their text lines and the SVG built from them. The half-pixel outline rule is tested by itself
 * first, and the same offsets then turn up in the SVG markup. A figure can also hand its steps to
 * a sink while drawing, and the last test compares that stream with the output of a recording
 * figure.
 */
#include "core/check_figure.h"

#include <gtest/gtest.h>

#include "core/figure_svg.h"

namespace kestrova {
namespace {

// The odd height shows the rounding: 267 / 2 is 133.5 and the centre is 133.
TEST(CheckFigure, CentreIsHalvedWithRemainderDropped) {
  EXPECT_EQ(CheckFigure(220, 250).CenterX(), 110);
  EXPECT_EQ(CheckFigure(220, 250).CenterY(), 125);
  EXPECT_EQ(CheckFigure(220, 267).CenterY(), 133);
}

// Blanking restarts the record, so the first blank, the colour and the ellipse go and the second
// blank is the one step left.
TEST(CheckFigure, BlankForgetsEarlierSteps) {
  CheckFigure figure(220, 250);
  figure.BlankCheckFigure();
  figure.SetPenColor(kFigureBlue);
  figure.Ellipse(10, 25, 210, 225);
  figure.BlankCheckFigure();
  ASSERT_EQ(figure.steps().size(), 1u);
  EXPECT_EQ(figure.steps()[0].kind, FigureStepKind::kBlank);
}

TEST(CheckFigure, NotRecordingKeepsNoSteps) {
  CheckFigure figure(220, 250, false);
  figure.BlankCheckFigure();
  figure.LineTo(1, 2);
  EXPECT_TRUE(figure.steps().empty());
}

TEST(FigureOpsText, OneLinePerStep) {
  CheckFigure figure(220, 250);
  figure.BlankCheckFigure();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);
  figure.Rectangle(10, 25, 210, 225);
  // The far corner comes first here, and the text keeps that order instead of sorting the
  // coordinates.
  figure.Ellipse(212, 127, 208, 123);
  // 9000000000 does not fit in 32 bits, so a narrowed coordinate would show up in the text.
  figure.MoveTo(-5, 9000000000LL);
  figure.LineTo(200, 125);
  EXPECT_EQ(FigureOpsText(figure.steps()),
            "blank\ncolor 0000FF\nwidth 5\nrectangle 10 25 210 225\nellipse 212 127 208 123\n"
            "moveto -5 9000000000\nlineto 200 125\n");
  // The text of a single step carries no line end; FigureOpsText puts one after each step.
  EXPECT_EQ(FigureStepText({FigureStepKind::kPenColor, 0xA1B2C3}), "color A1B2C3");
}

TEST(OutlineOf, RunsThroughPixelCentresWithExclusiveFarEdges) {
  // The near edge is 10 + 0.5 = 10.5; the far edge leaves out its own pixel, so 210 gives 209 +
  // 0.5 = 209.5.
  const OutlinePath a = OutlineOf({FigureStepKind::kRectangle, 10, 25, 210, 225});
  EXPECT_DOUBLE_EQ(a.left, 10.5);
  EXPECT_DOUBLE_EQ(a.top, 25.5);
  EXPECT_DOUBLE_EQ(a.right, 209.5);
  EXPECT_DOUBLE_EQ(a.bottom, 224.5);
  const OutlinePath b = OutlineOf({FigureStepKind::kEllipse, 210, 225, 10, 25});  // either order
  EXPECT_DOUBLE_EQ(b.left, 10.5);
  EXPECT_DOUBLE_EQ(b.bottom, 224.5);
}

TEST(FigureSvg, DrawsEveryShapeOnTheFace) {
  CheckFigure figure(220, 267);
  figure.BlankCheckFigure();
  figure.SetPenColor(kFigureBlue);
  figure.SetPenWidth(5);
  figure.Rectangle(10, 18, 210, 33);
  // The outline runs from 105.5 to 114.5, hence centre 110 and radius 4.5.
  figure.Ellipse(105, 120, 115, 130);
  figure.MoveTo(10, 18);
  figure.LineTo(10, 33);
  const std::string svg = FigureSvg(figure.steps(), 220, 267);
  EXPECT_NE(svg.find("width=\"220\" height=\"267\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"10.5\" y=\"18.5\" width=\"199.0\" height=\"14.0\" fill=\"#F0F0F0\" "
                     "stroke=\"#0000FF\" stroke-width=\"5\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<ellipse cx=\"110.0\" cy=\"125.0\" rx=\"4.5\" ry=\"4.5\""),
            std::string::npos);
  // Line ends have no exclusive edge: 33 becomes 33.5, where a rectangle's far edge would be 32.5.
  EXPECT_NE(svg.find("<line x1=\"10.5\" y1=\"18.5\" x2=\"10.5\" y2=\"33.5\""), std::string::npos);
}

// A step sink sees every step as it is drawn, the blank first, whether or not
// the figure records; the streamed SVG is the whole one byte for byte.
TEST(FigureStepSink, ReceivesEachStepAsDrawn) {
  struct Streamed : FigureStepSink {
    FigureSvgWriter svg{220, 250};
    // Must stay below svg: members are initialized in declaration order, and this one calls
    // svg.Header().
    std::string svg_text = svg.Header();
    std::string ops;
    void Step(const FigureStep& step) override {
      svg.Append(svg_text, step);
      AppendFigureOpsLine(ops, step);
    }
  };
  Streamed streamed;
  CheckFigure recorded(220, 250);
  CheckFigure quiet(220, 250, /*recording=*/false);
  quiet.SetStepSink(&streamed);
  for (CheckFigure* figure : {&recorded, &quiet}) {
    figure->BlankCheckFigure();
    figure->SetPenColor(kFigureBlue);
    figure->SetPenWidth(2);
    figure->Ellipse(10, 25, 210, 225);
    figure->MoveTo(-5, 9000000000);
    figure->LineTo(200, 125);
    figure->SetPenWidth(0);
    figure->Rectangle(1, 2, 3, 4);
  }
  EXPECT_TRUE(quiet.steps().empty());
  EXPECT_EQ(streamed.ops, FigureOpsText(recorded.steps()));
  // The sink only appends steps after the header, so the footer is added here to complete the
  // document.
  EXPECT_EQ(streamed.svg_text + FigureSvgWriter::kFooter, FigureSvg(recorded.steps(), 220, 250));
}

}  // namespace
}  // namespace kestrova
