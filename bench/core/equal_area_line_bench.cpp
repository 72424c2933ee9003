// Micro-benchmarks of the plastic moduli's equal-area line: a weighted median
// and the sum about it, on fibers laid as a page lays them (a pipe's equal
// areas on a circle) and as a hand-written file may (unequal areas in no
// order). Items per second are fibers per second, both axes' lines.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/equal_area_line.h"

namespace {

using namespace kestrova;

std::vector<PlasticPoint> PipeFibers(int n) {
  std::vector<PlasticPoint> points;
  for (int i = 0; i < n; ++i) {
    const double phi = 2 * std::numbers::pi * (i + 0.5) / n;
    points.push_back({298.4513 / n * 20, 95 * std::cos(phi), 95 * std::sin(phi)});
  }
  return points;
}

// Areas from 1 to 64 and coordinates scattered by a fixed linear congruence.
std::vector<PlasticPoint> ScatteredFibers(int n) {
  std::vector<PlasticPoint> points;
  unsigned state = 12345;
  const auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < n; ++i) {
    points.push_back({1.0 + next() % 64, next() * 1e-4, next() * 1e-4 - 500});
  }
  return points;
}

template <std::vector<PlasticPoint> (*kFibers)(int)>
void BM_EqualAreaLines(benchmark::State& state) {
  const std::vector<PlasticPoint> fibers = kFibers(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(EqualAreaLinesOf(fibers)[0].Z);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_EqualAreaLines, PipeFibers)->Arg(100000)->Arg(1000000);
BENCHMARK_TEMPLATE(BM_EqualAreaLines, ScatteredFibers)->Arg(100000)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
