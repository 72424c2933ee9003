#pragma once
// A check-figure file written while the Print draws it (--ops or --svg): each
// step is turned into text and written in blocks, so a figure of any number of
// fibers takes the same little memory.
//
//   FigureFile ops;
//   if (!ops.Open("fig.ops", FigureFile::Format::kOps, 220, 250)) -> cannot create (errno)
//   figure.SetStepSink(&ops); RunPrint(...);
//   if (!ops.Finish()) -> a write failed (errno)

#include <cstdio>
#include <optional>
#include <string>

#include "core/check_figure.h"
#include "core/figure_svg.h"

namespace kestrova {

class FigureFile : public FigureStepSink {
 public:
  enum class Format { kOps, kSvg };

  FigureFile() = default;
  FigureFile(const FigureFile&) = delete;
  FigureFile& operator=(const FigureFile&) = delete;
  ~FigureFile() override;

  // Creates or empties the file. False, with errno set, when it cannot.
  bool Open(const std::string& path, Format format, int width, int height);
  void Step(const FigureStep& step) override;
  // Writes what is left (the SVG's end too) and closes the file. False, with
  // errno set, when any write failed.
  bool Finish();

 private:
  void Flush();

  std::FILE* file_ = nullptr;
  std::optional<FigureSvgWriter> svg_;
  std::string buffer_;
  bool failed_ = false;
  int write_errno_ = 0;
};

// Hands each step to every file given.
class FigureFiles : public FigureStepSink {
 public:
  void Add(FigureFile* file) { files_[count_++] = file; }
  void Step(const FigureStep& step) override {
    for (int i = 0; i < count_; ++i) files_[i]->Step(step);
  }

 private:
  FigureFile* files_[2] = {};
  int count_ = 0;
};

}  // namespace kestrova
