// How long a person waits for the launcher: from starting the process to
// its first painted window, next to a minimal Qt Widgets program that shows
// one dialog, in the same run and in turns so that both meet the same
// machine. Runs on the display of the environment (DISPLAY, or
// QT_QPA_PLATFORM=offscreen).
//
//   launcher_start_bench <launcher> <minimal dialog program>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <vector>

#include "bench_process.h"

namespace {

std::string g_launcher;
std::string g_minimal;

// Starts `program` and returns the seconds until it says "painted"; -1 when
// it never does.
double SecondsToFirstPaint(const std::string& program) {
  bench::CChild child;
  if (!child.Start({program})) return -1;
  const bool painted = child.ReadUntil("painted", std::chrono::seconds(20));
  const double seconds = painted ? child.SecondsSinceStart() : -1;
  child.Wait();
  return seconds;
}

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  double launcher = 0;
  double minimal = 0;
  for (auto _ : state) {
    const double a = SecondsToFirstPaint(g_launcher);
    const double b = SecondsToFirstPaint(g_minimal);
    if (a < 0 || b < 0) {
      state.SkipWithError("a program did not paint its window");
      break;
    }
    launcher += a;
    minimal += b;
    state.SetIterationTime(a);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["launcher_ms"] = launcher / n * 1000;
  state.counters["minimal_dialog_ms"] = minimal / n * 1000;
  state.counters["ratio"] = minimal > 0 ? launcher / minimal : 0;
}
BENCHMARK(BM_ColdStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <launcher> <minimal dialog program>\n", argv[0]);
    return 2;
  }
  g_launcher = argv[1];
  g_minimal = argv[2];
  // The launcher keeps its settings and session files in a folder of its own here.
  char pattern[] = "/tmp/launcher-bench-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return 1;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "VARNO_REGISTRY_DIR", "XDG_CACHE_HOME"}) {
    setenv(var, dir, 1);
  }
  setenv("LAUNCHER_FIRST_PAINT_MARK", "1", 1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
