#include "core/check_figure.h"

#include <cstdio>

namespace kestrova {

void CheckFigure::BlankCheckFigure() {
  steps_.clear();
  Add({FigureStepKind::kBlank});
}

std::string FigureStepText(const FigureStep& step) {
  auto n = [](Pixel v) { return std::to_string(v); };
  switch (step.kind) {
    case FigureStepKind::kBlank:
      return "blank";
    case FigureStepKind::kPenColor: {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(step.a & 0xFFFFFF));
      return std::string("color ") + buf;
    }
    case FigureStepKind::kPenWidth:
      return "width " + n(step.a);
    case FigureStepKind::kRectangle:
      return "rectangle " + n(step.a) + " " + n(step.b) + " " + n(step.c) + " " + n(step.d);
    case FigureStepKind::kEllipse:
      return "ellipse " + n(step.a) + " " + n(step.b) + " " + n(step.c) + " " + n(step.d);
    case FigureStepKind::kMoveTo:
      return "moveto " + n(step.a) + " " + n(step.b);
    case FigureStepKind::kLineTo:
      return "lineto " + n(step.a) + " " + n(step.b);
  }
  return {};
}

std::string FigureOpsText(const std::vector<FigureStep>& steps) {
  std::string text;
  for (const FigureStep& step : steps) {
    text += FigureStepText(step);
    text += '\n';
  }
  return text;
}

}  // namespace kestrova
