#pragma once
// The check figure: the drawing steps of one Print, in the order issued, kept
// so that any front end can replay them (the window's paint box, an SVG file,
// the command line's --ops listing).
//
// Coordinates are pixels of the paint box, origin top left, y downwards.
//   CheckFigure figure(220, 250);  figure.CenterX() -> 110, CenterY() -> 125
//   CheckFigure(220, 267).CenterY() -> 133 (halved with the remainder dropped)
// Rectangle and Ellipse take their corners in either order; outlines are
// centred on the border, right and bottom edges exclusive, insides filled in
// the face colour. LineTo leaves out its end pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "core/real.h"

namespace kestrova {

inline constexpr std::uint32_t kFigureBlue = 0x0000FF;

enum class FigureStepKind { kBlank, kPenColor, kPenWidth, kRectangle, kEllipse, kMoveTo, kLineTo };

struct FigureStep {
  FigureStepKind kind = FigureStepKind::kBlank;
  // kPenColor: a = 0xRRGGBB. kPenWidth: a = pixels. kRectangle, kEllipse:
  // (a, b) and (c, d) the corners. kMoveTo, kLineTo: (a, b).
  Pixel a = 0, b = 0, c = 0, d = 0;

  friend bool operator==(const FigureStep&, const FigureStep&) = default;
};

// Receives each step as it is drawn: the command line streams its --ops and
// --svg files through one, so a figure of any size costs no memory.
class FigureStepSink {
 public:
  virtual ~FigureStepSink() = default;
  virtual void Step(const FigureStep& step) = 0;
};

class CheckFigure {
 public:
  // A figure that does not record keeps only its size (the command line, which
  // streams the steps to a FigureStepSink when it draws at all).
  CheckFigure(int width, int height, bool recording = true)
      : width_(width), height_(height), recording_(recording) {}

  // Every step from now on goes to `sink` as well (nullptr: to none).
  void SetStepSink(FigureStepSink* sink) { sink_ = sink; }

  int width() const { return width_; }
  int height() const { return height_; }
  int CenterX() const { return width_ / 2; }
  int CenterY() const { return height_ / 2; }

  // Forgets every earlier step: the figure starts again from blank.
  void BlankCheckFigure();
  // Room for `count` more steps, announced by a generator before its fibers'
  // marks, so that a large figure is neither copied as it grows nor kept in
  // room it never fills: pipe n=100000 records its 400005 steps in 400005 places,
  // not 524288 (the window's Print at 10^5 fibers peaks with both copies).
  // Later announcements (a composite's parts) still grow by half at least.
  void ExpectSteps(std::int64_t count);
  void SetPenColor(std::uint32_t rgb) { Add({FigureStepKind::kPenColor, rgb}); }
  void SetPenWidth(int pixels) { Add({FigureStepKind::kPenWidth, pixels}); }
  void Rectangle(Pixel x1, Pixel y1, Pixel x2, Pixel y2) {
    Add({FigureStepKind::kRectangle, x1, y1, x2, y2});
  }
  void Ellipse(Pixel x1, Pixel y1, Pixel x2, Pixel y2) {
    Add({FigureStepKind::kEllipse, x1, y1, x2, y2});
  }
  void MoveTo(Pixel x, Pixel y) { Add({FigureStepKind::kMoveTo, x, y}); }
  void LineTo(Pixel x, Pixel y) { Add({FigureStepKind::kLineTo, x, y}); }

  const std::vector<FigureStep>& steps() const { return steps_; }
  // Hands the steps over and keeps none: the window keeps a million fibers'
  // marks once, not twice.
  std::vector<FigureStep> TakeSteps() { return std::move(steps_); }

 private:
  void Add(const FigureStep& step) {
    if (sink_ != nullptr) sink_->Step(step);
    if (recording_) steps_.push_back(step);
  }

  int width_;
  int height_;
  bool recording_;
  FigureStepSink* sink_ = nullptr;
  std::vector<FigureStep> steps_;
};

// One line per step, LF ended, integers in decimal:
//   blank / color 0000FF / width 5 / rectangle X1 Y1 X2 Y2 /
//   ellipse X1 Y1 X2 Y2 / moveto X Y / lineto X Y
std::string FigureOpsText(const std::vector<FigureStep>& steps);
std::string FigureStepText(const FigureStep& step);
// Appends FigureStepText(step) and its LF to `out`.
void AppendFigureOpsLine(std::string& out, const FigureStep& step);

}  // namespace kestrova
