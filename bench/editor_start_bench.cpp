// How long a person waits for Roster Desk: from starting the process to
// the first frame on the screen that shows the device's full book (200 fax
// entries, 100 e-mail entries, every group full, 32 server addresses), next
// to the same build's `trellis device read` of that book, in turns in the
// same run so that both meet the same machine; and the editor's memory at
// rest once the book is shown. The editor says when that frame has reached
// the window system. Runs on the display of the environment (DISPLAY, or
// QT_QPA_PLATFORM=offscreen). Reports the median and spread of each and of
// the ratio, round by round.
//
//   editor_start_bench <roster-desk> <trellis> <SKOLDRIN.so> [runs]   (default 10)
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_process.h"
#include "bench/run_summary.h"

namespace {

std::string g_editor;
std::string g_trellis;
int g_runs = 10;

// The editor's start to the frame that shows the book (seconds, -1 when it
// never came) and its resident memory a second later; then it is ended.
double EditorStart(double& restingMiB) {
  bench::CProcessOptions options;
  options.argv = {g_editor};
  options.mark = "painted";
  options.quietErrors = true;
  options.timeoutSeconds = 30;
  options.atMark = [&restingMiB](pid_t pid) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    restingMiB = bench::ResidentMiB(pid);
    kill(pid, SIGTERM);
  };
  return bench::RunProcess(options).secondsToMark;
}

// `trellis device read` from start to end (seconds, -1 when it failed).
double CommandRead() {
  bench::CProcessOptions options;
  options.argv = {g_trellis, "device", "read"};
  options.quietErrors = true;
  options.timeoutSeconds = 30;
  const bench::CProcessRun run = bench::RunProcess(options);
  return run.exitedCleanly && run.output.find("Fax entries") != std::string::npos ? run.seconds : -1;
}

void BM_StartToFullBook(benchmark::State& state) {
  std::vector<double> editor, command, resting;
  bool editorFirst = true;
  for (auto _ : state) {
    double rest = 0, a = 0, b = 0;
    if (editorFirst) {
      a = EditorStart(rest);
      b = CommandRead();
    } else {
      b = CommandRead();
      a = EditorStart(rest);
    }
    editorFirst = !editorFirst;
    if (a < 0 || b < 0) {
      state.SkipWithError("the editor did not show the book, or the command did not read it");
      return;
    }
    editor.push_back(a);
    command.push_back(b);
    resting.push_back(rest);
    state.SetIterationTime(a);
  }
  std::printf("\nstart to the full book, %zu runs each, in turns: median [quartiles] (min .. max)\n", editor.size());
  bench::PrintMs("Roster Desk, to its frame", bench::Summarize(editor));
  bench::PrintMs("trellis device read, to its end", bench::Summarize(command));
  const bench::CRunSummary ratio = bench::Summarize(bench::Ratios(editor, command));
  bench::PrintValue("Roster Desk / trellis device read", ratio, "x");
  bench::PrintValue("Roster Desk at rest", bench::Summarize(resting), "MiB");
  std::fflush(stdout);
  state.counters["editor_ms"] = bench::Summarize(editor).median * 1e3;
  state.counters["trellis_read_ms"] = bench::Summarize(command).median * 1e3;
  state.counters["ratio"] = ratio.median;
  state.counters["editor_rest_MiB"] = bench::Summarize(resting).median;
}

// The simulated device's state: every list full.
std::string FullBook() {
  std::string s;
  for (int i = 1; i <= 200; ++i)
    s += "fax=" + std::to_string(i) + "|Fax contact " + std::to_string(i) + "|0301234" + std::to_string(i) + "\n";
  for (int g = 1; g <= 6; ++g) {
    s += "fax_group=" + std::to_string(g) + "|Fax group " + std::to_string(g) + "|";
    for (int m = 1; m <= 200; ++m) s += std::to_string(m) + (m < 200 ? "," : "\n");
  }
  for (int i = 1; i <= 100; ++i)
    s += "email=" + std::to_string(i) + "|Mail contact " + std::to_string(i) + "|contact" + std::to_string(i) +
         "@example.org\n";
  for (int g = 1; g <= 10; ++g) {
    s += "email_group=" + std::to_string(g) + "|Mail group " + std::to_string(g) + "|";
    for (int m = 1; m <= 10; ++m) s += std::to_string(m + (g - 1) * 10) + (m < 10 ? "," : "\n");
  }
  for (int i = 1; i <= 32; ++i)
    s += "server=" + std::to_string(i) + "|1|Server " + std::to_string(i) + "|host" + std::to_string(i) +
         ".example.org|21|detail|||\n";
  return s + "subject=Scanned document\nbody=Please find the scan attached.\n";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s <roster-desk> <trellis> <SKOLDRIN.so> [runs]\n", argv[0]);
    return 2;
  }
  g_editor = argv[1];
  g_trellis = argv[2];
  if (argc == 5) g_runs = std::max(1, std::atoi(argv[4]));
  char pattern[] = "/tmp/editor-bench-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return 1;
  namespace fs = std::filesystem;
  const fs::path driver = fs::path(dir) / "windows" / "twain_32" / "Varno Quorin 2950MFP";
  fs::create_directories(driver);
  fs::copy_file(argv[3], driver / "SKOLDRIN.so");
  std::ofstream(fs::path(dir) / "device.state") << FullBook();
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
                          "VARNO_REGISTRY_DIR", "XDG_CACHE_HOME"}) {
    setenv(var, dir, 1);
  }
  setenv("WINDIR", (std::string(dir) + "/windows").c_str(), 1);
  setenv("SKOLDRIN_STATE", (std::string(dir) + "/device.state").c_str(), 1);
  setenv("ROSTER_DESK_FIRST_PAINT_MARK", "1", 1);
  benchmark::RegisterBenchmark("BM_StartToFullBook", BM_StartToFullBook)
      ->Iterations(g_runs)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(dir);
  return 0;
}
