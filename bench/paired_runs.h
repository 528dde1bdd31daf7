// Timing of an operation beside its peer in the same run: each iteration
// runs both, in alternating order so that neither always finds the caches
// warmed by the other, and the figures are medians with their spread (10th
// and 90th percentiles), never the best run.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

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
    std::vector<double> oursMs, peerMs, ratios;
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
      ratios.push_back(p > 0 ? o / p : 0);
    }
    Report(state, "ours", oursMs);
    Report(state, peerName, peerMs);
    Report(state, "ratio", ratios);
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
  static double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    const size_t k = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
  }

  static void Report(benchmark::State& state, const std::string& name, const std::vector<double>& values) {
    const auto plain = benchmark::Counter::kDefaults;
    state.counters[name + "_med"] = benchmark::Counter(Percentile(values, 0.5), plain);
    state.counters[name + "_p10"] = benchmark::Counter(Percentile(values, 0.1), plain);
    state.counters[name + "_p90"] = benchmark::Counter(Percentile(values, 0.9), plain);
  }
};

}  // namespace bench
