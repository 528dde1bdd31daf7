// Timing of an operation beside its peer in the same run: each iteration
// runs both, in alternating order so that neither always finds the caches
// warmed by the other, and the figures are medians with their spread (10th
// and 90th percentiles), never the best run.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "run_summary.h"

namespace bench {

class CPairedRuns {
 public:
  // Runs `ours` and `peer` once per iteration of `state` and reports
  // `<name>_ms` medians and spreads of both and the ratio ours / peer (the
  // median of the iterations' ratios, with its spread). The benchmark's own
  // time is that of `ours` (UseManualTime).
  // `prepare` runs before each timed call, outside the time.
  template <typename Ours, typename Peer, typename Prepare>
  static void Run(benchmark::State& state, const char* peerName, Ours&& ours, Peer&& peer, Prepare&& prepare) {
    std::vector<double> oursMs, peerMs;
    bool oursFirst = true;
    for (auto _ : state) {
      double o = 0, p = 0;
      if (oursFirst) {
        prepare();
        o = Time(ours);
        prepare();
        p = Time(peer);
      } else {
        prepare();
        p = Time(peer);
        prepare();
        o = Time(ours);
      }
      oursFirst = !oursFirst;
      state.SetIterationTime(o / 1000.0);
      oursMs.push_back(o);
      peerMs.push_back(p);
    }
    Report(state, "ours", oursMs);
    Report(state, peerName, peerMs);
    Report(state, "ratio", Ratios(oursMs, peerMs));
  }

  // Time of one call in milliseconds.
  template <typename Call>
  static double Time(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
  }

 private:
  static void Report(benchmark::State& state, const std::string& name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    state.counters[name + "_med"] = Quantile(values, 0.5);
    state.counters[name + "_p10"] = Quantile(values, 0.1);
    state.counters[name + "_p90"] = Quantile(values, 0.9);
  }
};

}  // namespace bench
