// The programs the benchmarks start: the peers that read the same file in
// the same run (Python's csv, vobject) and the programs whose start is
// measured (the launcher, Roster Desk, the trellis command). Each is started
// without a shell from an argument vector, its standard output on a pipe
// the benchmark reads, and is always waited for.
#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace bench {

class CChild {
 public:
  CChild() = default;
  // Ends a child still running (SIGTERM) and waits for it.
  ~CChild();
  CChild(const CChild&) = delete;
  CChild& operator=(const CChild&) = delete;

  // Starts `argv` (its first word looked up in PATH when it holds no '/'),
  // standard error on /dev/null when `quiet`. False when it cannot start.
  bool Start(const std::vector<std::string>& argv, bool quiet = false);
  // Reads the child's output until it holds `marker` (an empty marker:
  // until the output ends), or `timeout` passes; whether the marker came.
  bool ReadUntil(std::string_view marker, std::chrono::milliseconds timeout);
  // The seconds from the start to now.
  double SecondsSinceStart() const;
  // The resident memory of the running child, in MiB.
  double ResidentMiB() const;
  void Terminate();
  // Waits for the child to end: its exit status, -1 when it did not exit
  // by itself (a signal ended it) or never started.
  int Wait();

  const std::string& Output() const { return m_output; }

 private:
  pid_t m_pid = -1;
  int m_out = -1;
  std::string m_output;
  std::chrono::steady_clock::time_point m_start;
};

// Runs `argv` to its end: its output, when it exited with 0.
bool RunToEnd(const std::vector<std::string>& argv, std::string* output);

}  // namespace bench
