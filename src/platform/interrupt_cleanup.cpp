#include "platform/interrupt_cleanup.h"

#include <atomic>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kSlots = 16;
constexpr size_t kPathBytes = 4096;

// Written by the program's main thread, read by the signal handler: a
// slot's path is complete before its flag says so.
struct Slot {
  std::atomic<bool> used{false};
  char path[kPathBytes];
};
Slot g_slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void OnInterrupt(int sig) {
  for (Slot& s : g_slots) {
    if (s.used.load(std::memory_order_acquire)) ::unlink(s.path);
  }
  // Folders go once the files in them have gone.
  for (Slot& s : g_slots) {
    if (s.used.load(std::memory_order_acquire)) ::rmdir(s.path);
  }
  // End as the signal would have: the shell sees the real cause.
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

void InstallInterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kSignals) {
    struct sigaction old {};
    // A signal the caller's parent set to be ignored stays ignored.
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &action, nullptr);
  }
}

void RememberTemporaryFile(const std::string& path) {
  if (path.empty() || path.size() >= kPathBytes) return;
  for (Slot& s : g_slots) {
    if (s.used.load(std::memory_order_relaxed)) continue;
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.used.store(true, std::memory_order_release);
    return;
  }
}

void ForgetTemporaryFile(const std::string& path) {
  for (Slot& s : g_slots) {
    if (s.used.load(std::memory_order_acquire) && path == s.path) {
      s.used.store(false, std::memory_order_release);
      return;
    }
  }
}

}  // namespace platform
