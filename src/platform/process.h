// Starting other programs, and where this one lives.
#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace platform {

// Full path of the running program's file; empty when unknown.
std::string ExecutablePath();

// Starts `program` with `arguments` after its own name, as separate
// arguments and never through a shell, in this process's environment and
// folder, with no descriptors but the standard three. The new process is
// not waited for or watched; it is reaped when it ends so it leaves no
// zombie behind. Returns 0, or the errno value of the failure (a missing or
// moved program gives ENOENT at once).
int StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// The full path of the first executable file called `name` in the folders
// of `searchPath` (a PATH value: colon-separated, an empty entry meaning the
// current folder); empty when there is none.
std::string FindOnPath(const std::string& name, const std::string& searchPath);

// Becomes `program` (exec, never through a shell), with `arguments` after
// its name, in this process's environment. Returns only when that failed,
// with the errno value.
int BecomeProgram(const std::string& program, const std::vector<std::string>& arguments);

// How many threads this process runs now, or -1 when that cannot be told.
int RunningThreadCount();

// Waits until this process runs at most `count` threads, up to `limit`.
// Returns whether it does. For ends of programs that must not come before
// the last code of threads already told to end.
bool AwaitThreadCount(int count, std::chrono::milliseconds limit);

}  // namespace platform
