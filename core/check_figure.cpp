/*
 * Keeps a figure's recorded steps and turns steps into ops text. Blanking goes through the same
 * Add as drawing, so an attached sink receives the blank step too. AppendFigureOpsLine alone sets
 * the wording of a step; the two functions that return text are built on it.
 */
#include "core/check_figure.h"

#include <algorithm>
#include <charconv>

namespace kestrova {
namespace {

void AppendNumber(std::string& out, Pixel v) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.push_back(' ');
  out.append(buf, end);
}

void AppendPoints(std::string& out, const FigureStep& step, int count) {
  const Pixel values[] = {step.a, step.b, step.c, step.d};
  for (int i = 0; i < count; ++i) AppendNumber(out, values[i]);
}

}  // namespace

// Drops only the recorded steps: what a sink has already received stays there, followed by the
// blank step.
void CheckFigure::BlankCheckFigure() {
  steps_.clear();
  Add({FigureStepKind::kBlank});
}

void CheckFigure::ExpectSteps(std::int64_t count) {
  if (!recording_ || count <= 0) return;
  const std::size_t wanted = steps_.size() + static_cast<std::size_t>(count);
  if (wanted <= steps_.capacity()) return;
  // Growing by half at least keeps many small announcements from copying the steps each time: with
  // 1000 places full, 10 more reserves 1500, not 1010.
  steps_.reserve(std::max(wanted, steps_.capacity() + steps_.capacity() / 2));
}

void AppendFigureOpsLine(std::string& out, const FigureStep& step) {
  switch (step.kind) {
    case FigureStepKind::kBlank:
      out += "blank";
      break;
    case FigureStepKind::kPenColor: {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "color ";
      const auto rgb = static_cast<unsigned>(step.a & 0xFFFFFF);
      // Goes from the top four bits down, so leading zeros stay: 0x0000FF gives 0000FF.
      for (int shift = 20; shift >= 0; shift -= 4) out.push_back(kHex[(rgb >> shift) & 0xF]);
      break;
    }
    case FigureStepKind::kPenWidth:
      out += "width";
      AppendPoints(out, step, 1);
      break;
    case FigureStepKind::kRectangle:
      out += "rectangle";
      AppendPoints(out, step, 4);
      break;
    case FigureStepKind::kEllipse:
      out += "ellipse";
      AppendPoints(out, step, 4);
      break;
    case FigureStepKind::kMoveTo:
      out += "moveto";
      AppendPoints(out, step, 2);
      break;
    case FigureStepKind::kLineTo:
      out += "lineto";
      AppendPoints(out, step, 2);
      break;
  }
  out.push_back('\n');
}

std::string FigureStepText(const FigureStep& step) {
  std::string text;
  AppendFigureOpsLine(text, step);
  // Takes off the LF that AppendFigureOpsLine puts after each step.
  text.pop_back();
  return text;
}

std::string FigureOpsText(const std::vector<FigureStep>& steps) {
  std::string text;
  for (const FigureStep& step : steps) AppendFigureOpsLine(text, step);
  return text;
}

}  // namespace kestrova
