// For benchmarks timed by Google Benchmark's own loop: several repetitions,
// reported as their median with the quartiles and the extremes (beside the
// mean and deviation the library always adds), never one run alone.
//
//   BENCHMARK(BM_Something)->Apply(bench::WithSpread);
#pragma once
#include <benchmark/benchmark.h>

#include <vector>

#include "run_summary.h"

namespace bench {

inline void WithSpread(benchmark::internal::Benchmark* b) {
  b->Repetitions(11)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("p25", [](const std::vector<double>& v) { return Summarize(v).p25; })
      ->ComputeStatistics("p75", [](const std::vector<double>& v) { return Summarize(v).p75; })
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return Summarize(v).min; })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return Summarize(v).max; });
}

}  // namespace bench
