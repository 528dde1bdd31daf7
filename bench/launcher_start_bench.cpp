// How long a person waits for the launcher: from starting the process to
// its first frame on the screen (the launcher says so once its painted
// window has reached the window system), next to a minimal Qt Widgets
// program that shows one dialog, marked the same way, in the same run and
// in turns so that both meet the same machine. Runs on the display of the
// environment (DISPLAY, or QT_QPA_PLATFORM=offscreen). Reports the median
// and spread of each and of the ratio, round by round.
//
//   launcher_start_bench <launcher> <minimal dialog program> [runs]   (default 21)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_process.h"
#include "bench/run_summary.h"

namespace {

std::string g_launcher;
std::string g_minimal;
int g_runs = 21;

// Seconds from the start of `program` to its first frame; -1 when it never
// showed one or did not end by itself afterwards.
double SecondsToFirstFrame(const std::string& program) {
  bench::CProcessOptions options;
  options.argv = {program};
  options.mark = "painted";
  options.timeoutSeconds = 20;
  const bench::CProcessRun run = bench::RunProcess(options);
  return run.exitedCleanly ? run.secondsToMark : -1;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  std::vector<double> launcher, minimal;
  bool launcherFirst = true;
  for (auto _ : state) {
    double a = 0, b = 0;
    if (launcherFirst) {
      a = SecondsToFirstFrame(g_launcher);
      b = SecondsToFirstFrame(g_minimal);
    } else {
      b = SecondsToFirstFrame(g_minimal);
      a = SecondsToFirstFrame(g_launcher);
    }
    launcherFirst = !launcherFirst;
    if (a < 0 || b < 0) {
      state.SkipWithError("a program did not show its window, or did not end after it");
      return;
    }
    launcher.push_back(a);
    minimal.push_back(b);
    state.SetIterationTime(a);
  }
  std::printf("\nstart to the first frame on the screen, %zu runs each, in turns: median [quartiles] (min .. max)\n",
              launcher.size());
  bench::PrintMs("launcher", bench::Summarize(launcher));
  bench::PrintMs("minimal Qt dialog", bench::Summarize(minimal));
  const bench::CRunSummary ratio = bench::Summarize(bench::Ratios(launcher, minimal));
  bench::PrintValue("launcher / minimal dialog", ratio, "x");
  std::fflush(stdout);
  state.counters["launcher_ms"] = bench::Summarize(launcher).median * 1e3;
  state.counters["minimal_dialog_ms"] = bench::Summarize(minimal).median * 1e3;
  state.counters["ratio"] = ratio.median;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <launcher> <minimal dialog program> [runs]\n", argv[0]);
    return 2;
  }
  g_launcher = argv[1];
  g_minimal = argv[2];
  if (argc == 4) g_runs = std::max(1, std::atoi(argv[3]));
  // The launcher keeps its settings and session files in a folder of its own here.
  char pattern[] = "/tmp/launcher-bench-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return 1;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "VARNO_REGISTRY_DIR", "XDG_CACHE_HOME"}) {
    setenv(var, dir, 1);
  }
  setenv("LAUNCHER_FIRST_PAINT_MARK", "1", 1);
  benchmark::RegisterBenchmark("BM_ColdStartToFirstFrame", BM_ColdStartToFirstFrame)
      ->Iterations(g_runs)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
