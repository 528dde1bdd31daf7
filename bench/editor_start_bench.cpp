// How long a person waits for Roster Desk: from starting the process to
// the first frame that shows the device's full book (200 fax entries, 100
// e-mail entries, every group full, 32 server addresses), next to the same
// build's `trellis device read` of that book, in turns in the same run so
// that both meet the same machine; and the editor's memory at rest once the
// book is shown. Runs on the display of the environment (DISPLAY, or
// QT_QPA_PLATFORM=offscreen).
//
//   editor_start_bench <roster-desk> <trellis> <SKOLDRIN.so>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

std::string g_editor;
std::string g_trellis;

struct CRun {
  double seconds = -1;
  double restingMiB = 0;  // resident memory once the book is shown (editor)
};

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

// Starts `argv` with its output on a pipe. For the editor: the seconds until
// it says "painted", its memory a second later, then it is ended. For the
// command: the seconds until it ends.
CRun Run(char* const argv[], bool editor) {
  CRun run;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return run;
  }
  std::string seen;
  pollfd p{out[0], POLLIN, 0};
  bool done = false;
  while (!done && poll(&p, 1, 30000) > 0) {
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<size_t>(n));
    done = editor && seen.find("painted") != std::string::npos;
  }
  const auto end = std::chrono::steady_clock::now();
  if (editor && done) {
    run.seconds = std::chrono::duration<double>(end - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.restingMiB = ResidentMiB(pid);
    kill(pid, SIGTERM);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!editor && WIFEXITED(status) && WEXITSTATUS(status) == 0 && seen.find("Fax entries") != std::string::npos) {
    run.seconds = std::chrono::duration<double>(end - start).count();
  }
  close(out[0]);
  return run;
}

void BM_StartToFullBook(benchmark::State& state) {
  char* editorArgv[] = {const_cast<char*>(g_editor.c_str()), nullptr};
  char* trellisArgv[] = {const_cast<char*>(g_trellis.c_str()), const_cast<char*>("device"),
                         const_cast<char*>("read"), nullptr};
  double editor = 0, command = 0, resting = 0;
  for (auto _ : state) {
    const CRun a = Run(editorArgv, true);
    const CRun b = Run(trellisArgv, false);
    if (a.seconds < 0 || b.seconds < 0) {
      state.SkipWithError("the editor did not show the book, or the command did not read it");
      break;
    }
    editor += a.seconds;
    command += b.seconds;
    resting += a.restingMiB;
    state.SetIterationTime(a.seconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["editor_ms"] = editor / n * 1000;
  state.counters["trellis_read_ms"] = command / n * 1000;
  state.counters["ratio"] = command > 0 ? editor / command : 0;
  state.counters["editor_rest_MiB"] = resting / n;
}
BENCHMARK(BM_StartToFullBook)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The simulated device's state: every list full.
std::string FullBook() {
  std::string s;
  for (int i = 1; i <= 200; ++i) s += "fax=" + std::to_string(i) + "|Fax contact " + std::to_string(i) + "|0301234" + std::to_string(i) + "\n";
  for (int g = 1; g <= 6; ++g) {
    s += "fax_group=" + std::to_string(g) + "|Fax group " + std::to_string(g) + "|";
    for (int m = 1; m <= 200; ++m) s += std::to_string(m) + (m < 200 ? "," : "\n");
  }
  for (int i = 1; i <= 100; ++i) s += "email=" + std::to_string(i) + "|Mail contact " + std::to_string(i) + "|contact" + std::to_string(i) + "@example.org\n";
  for (int g = 1; g <= 10; ++g) {
    s += "email_group=" + std::to_string(g) + "|Mail group " + std::to_string(g) + "|";
    for (int m = 1; m <= 10; ++m) s += std::to_string(m + (g - 1) * 10) + (m < 10 ? "," : "\n");
  }
  for (int i = 1; i <= 32; ++i) s += "server=" + std::to_string(i) + "|1|Server " + std::to_string(i) + "|host" + std::to_string(i) + ".example.org|21|detail|||\n";
  return s + "subject=Scanned document\nbody=Please find the scan attached.\n";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <roster-desk> <trellis> <SKOLDRIN.so>\n", argv[0]);
    return 2;
  }
  g_editor = argv[1];
  g_trellis = argv[2];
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
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(dir);
  return 0;
}
