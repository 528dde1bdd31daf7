// The summary a benchmark reports for a set of timed runs: the median and
// the spread around it (quartiles and the extremes), never the best run
// alone, which hides how much a user's wait varies.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct CRunSummary {
  double median = 0, p25 = 0, p75 = 0, min = 0, max = 0;
  size_t runs = 0;
};

// Quantile by linear interpolation between the two nearest runs.
inline double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const double at = q * static_cast<double>(sorted.size() - 1);
  const size_t lo = static_cast<size_t>(at);
  const size_t hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

inline CRunSummary Summarize(std::vector<double> runs) {
  CRunSummary s;
  if (runs.empty()) return s;
  std::sort(runs.begin(), runs.end());
  s.runs = runs.size();
  s.median = Quantile(runs, 0.5);
  s.p25 = Quantile(runs, 0.25);
  s.p75 = Quantile(runs, 0.75);
  s.min = runs.front();
  s.max = runs.back();
  return s;
}

// One line of a report: "what  median  [p25 .. p75]  (min .. max)", in
// milliseconds.
inline void PrintMs(const char* what, const CRunSummary& s) {
  std::printf("  %-34s %9.1f ms  [%8.1f .. %8.1f]  (%8.1f .. %8.1f)  n=%zu\n", what, s.median * 1e3, s.p25 * 1e3,
              s.p75 * 1e3, s.min * 1e3, s.max * 1e3, s.runs);
}

// One line of a report in another unit: "what  median  [p25 .. p75]  (min .. max) unit".
inline void PrintValue(const char* what, const CRunSummary& s, const char* unit) {
  std::printf("  %-34s %9.2f %-3s [%8.2f .. %8.2f]  (%8.2f .. %8.2f)  n=%zu\n", what, s.median, unit, s.p25, s.p75,
              s.min, s.max, s.runs);
}

// Run by run, a / b: the ratio of two things timed in the same rounds,
// which holds while the machine's speed drifts between rounds.
inline std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) r.push_back(b[i] > 0 ? a[i] / b[i] : 0);
  return r;
}

}  // namespace bench
