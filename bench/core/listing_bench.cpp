// Micro-benchmarks of the listing's hot path: the number texts, one fiber's
// two lines, field reading and a whole pipe Print into a sink that only
// counts bytes. Items per second are numbers or fibers per second.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "core/check_figure.h"
#include "core/field_reading.h"
#include "core/listing.h"
#include "core/number_text.h"
#include "core/print.h"
#include "sections/page_table.h"

namespace {

using namespace kestrova;

// Coordinates like a pipe's: two to three integer digits, full fractions.
std::vector<double> SampleCoordinates() {
  // i % 7 - 3 steps through -3 to 3, so the first term moves from -95 to 95, and the second drifts
  // up to about 50.6 to give every value its own fraction. For example i = 0 gives -95 and i = 8
  // gives -63.33 + 0.10, about -63.23.
  std::vector<double> values;
  for (int i = 0; i < 4096; ++i) values.push_back(95.0 * (i % 7 - 3) / 3.0 + i * 0.0123456789);
  return values;
}

// Adds up lengths and stores no text, so neither memory growth nor file output enters the times.
// The total depends on every Write, which makes it a fitting value for DoNotOptimize.
class CountingSink : public ListingSink {
 public:
  void Clear() override { bytes_ = 0; }
  void Write(std::string_view lines) override { bytes_ += lines.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

void BM_SixDecimalText(benchmark::State& state) {
  const std::vector<double> values = SampleCoordinates();
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    // Clearing leaves the string's capacity in place, so the loop measures writing digits and not
    // allocation.
    out.clear();
    AppendSixDecimalText(out, values[i++ % values.size()]);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SixDecimalText);

void BM_AreaText(benchmark::State& state) {
  const std::vector<double> values = SampleCoordinates();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(AreaText(values[i++ % values.size()]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AreaText);

void BM_AppendFiberLines(benchmark::State& state) {
  const std::vector<double> values = SampleCoordinates();
  CountingSink sink;
  FiberListing listing(sink);
  std::int32_t number = 1;
  std::size_t i = 0;
  for (auto _ : state) {
    // Neighbouring samples serve as the two coordinates, and the number rises by one per
    // iteration, so its text widens over a long run as in a real listing. The area stays the same
    // throughout.
    const Fiber fiber{number++, 298.4513020910304, values[i % values.size()],
                      values[(i + 1) % values.size()]};
    ++i;
    listing.AppendFiberLines(fiber, "_PickedSet2", "iSteel01");
  }
  benchmark::DoNotOptimize(sink.bytes());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendFiberLines);

void BM_ReadRealField(benchmark::State& state) {
  const std::string texts[] = {"200", "10", "-3.25", "1e-3", "  123456.789  ", ".5"};
  std::size_t i = 0;
  // The 6 must equal the number of texts above. The set mixes plain, signed, exponent,
  // blank-padded and bare-fraction forms, so the rate is an average over them.
  for (auto _ : state) benchmark::DoNotOptimize(ReadRealField(texts[i++ % 6], "."));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadRealField);

// One Print per iteration; items are fibers.
void BM_PipePrint(benchmark::State& state) {
  const PageSpec& page = *FindPage("pipe");
  const NamedFieldTexts texts({{"n", std::to_string(state.range(0))}});
  CountingSink sink;
  for (auto _ : state) {
    CheckFigure figure(page.figure_width, page.figure_height, /*recording=*/false);
    const PrintResult result = RunPrint(page, texts, sink, figure);
    // A Print that stops early would look fast, so it is reported as an error.
    if (result.end != PrintEnd::kCompleted) state.SkipWithError("the pipe Print did not complete");
    benchmark::DoNotOptimize(sink.bytes());
  }
  // Each iteration prints range(0) fibers: 10 iterations at 100000 count as a million items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Arg is what state.range(0) returns, and so the text of the field n.
BENCHMARK(BM_PipePrint)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
