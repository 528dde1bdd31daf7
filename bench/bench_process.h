// One way for the benchmarks to start a program and time it from outside:
// the program's standard output on a pipe, the time from the start to a mark
// it prints (its first frame, say) and to its end, and what the kernel
// counted for it once it has ended (CPU time, peak resident memory).
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct CProcessRun {
  bool started = false;
  bool exitedCleanly = false;  // ended by itself with status 0
  double secondsToMark = -1;   // from the start to the mark; -1 when it never came
  double seconds = -1;         // from the start until it had ended
  double userSeconds = 0, systemSeconds = 0;
  double peakMiB = 0;  // the largest resident size the kernel saw
  std::string output;  // what it wrote to standard output
};

struct CProcessOptions {
  std::vector<std::string> argv;  // argv[0] is looked up on PATH when it has no slash
  // When not empty: the text whose appearance on the output is timed.
  std::string mark;
  // Runs once the mark has come, with the process still running (to read
  // its memory at rest, or to end it).
  std::function<void(pid_t)> atMark;
  bool quietErrors = false;  // standard error to /dev/null
  int timeoutSeconds = 60;   // then it is killed
};

CProcessRun RunProcess(const CProcessOptions& options);

// The resident size of a running process, from /proc.
double ResidentMiB(pid_t pid);

}  // namespace bench
