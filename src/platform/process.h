// Starting other programs, and where this one lives.
#pragma once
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

}  // namespace platform
