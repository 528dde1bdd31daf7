/*
 * Spawns a program with its standard output on a pipe, collects that output until end of file or
 * the deadline, then reaps the child and takes CPU time and peak memory from the same wait. Both
 * durations count from one clock reading made just before the spawn. A run that could not be
 * started comes back with its defaults, so callers check started or exitedCleanly before using the
 * figures.
 */
#include "bench_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The 6 skips "VmRSS:", and strtod passes over the blanks after it. The kernel gives KiB, so
    // 51200 becomes 50 MiB.
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

CProcessRun RunProcess(const CProcessOptions& options) {
  CProcessRun run;
  if (options.argv.empty()) return run;
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child, while the copy made by dup2 on standard
  // output stays open there.
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (options.quietErrors) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or read would never report end of file.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return run;
  }
  run.started = true;

  const auto deadline = start + std::chrono::seconds(options.timeoutSeconds);
  bool timedOut = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    // A timeout or an interrupted poll goes round again, and the time left is worked out afresh.
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
    // Searches all output so far, so a mark split between two reads is still found; the negative
    // time lets it fire only once.
    if (run.secondsToMark < 0 && !options.mark.empty() && run.output.find(options.mark) != std::string::npos) {
      run.secondsToMark = Since(start);
      if (options.atMark) options.atMark(pid);
    }
  }
  close(out[0]);
  if (timedOut) kill(pid, SIGKILL);

  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.seconds = Since(start);
  run.exitedCleanly = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.userSeconds = Seconds(usage.ru_utime);
  run.systemSeconds = Seconds(usage.ru_stime);
  // Linux reports ru_maxrss in KiB.
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

}  // namespace bench
