#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace slipway::bench {

// The wall-clock seconds that `work` takes.
template <class Work>
double Time(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the two in turn, so that the machine's noise falls on both, and reports the median of
// measured over baseline as `ratio`. Each returns its own time, and so can leave out its set-up.
template <class Measured, class Baseline>
void ReportRatio(benchmark::State& state, Measured measured, Baseline baseline) {
  std::vector<double> ratios;
  for ([[maybe_unused]] auto round : state) {
    const double baselineTime = baseline();
    const double measuredTime = measured();
    state.SetIterationTime(measuredTime);
    ratios.push_back(measuredTime / baselineTime);
  }
  std::ranges::sort(ratios);
  state.counters["ratio"] = ratios[ratios.size() / 2];
}

template <int Count>
void Rounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(Count)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace slipway::bench
