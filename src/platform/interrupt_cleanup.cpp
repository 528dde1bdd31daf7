#include "platform/interrupt_cleanup.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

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
constexpr int kHeldSignals[] = {SIGINT, SIGTERM, SIGHUP};

// How many holders live, and the first signal that came meanwhile.
std::atomic<int> g_holders{0};
std::atomic<int> g_heldSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "touched by the signal handler");

bool IsHeldSignal(int sig) {
  for (int held : kHeldSignals) {
    if (sig == held) return true;
  }
  return false;
}

[[noreturn]] void EndBySignal(int sig) {
  for (Slot& s : g_slots) {
    if (s.used.load(std::memory_order_acquire)) ::unlink(s.path);
  }
  // Folders go once the files in them have gone.
  for (Slot& s : g_slots) {
    if (s.used.load(std::memory_order_acquire)) ::rmdir(s.path);
  }
  // End as the signal would have: the shell sees the real cause.
  ::signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);  // not reached: the default action of these signals ends the process
}

void OnInterrupt(int sig) {
  if (IsHeldSignal(sig) && g_holders.load(std::memory_order_acquire) > 0) {
    int none = 0;
    g_heldSignal.compare_exchange_strong(none, sig);
    // The last holder may have let go between the two looks: then it found
    // nothing to act on, and the signal is ours to act on.
    if (g_holders.load(std::memory_order_acquire) > 0) return;
    const int taken = g_heldSignal.exchange(0);
    if (taken == 0) return;  // the holder took it
    EndBySignal(taken);
  }
  EndBySignal(sig);
}

sigset_t HeldSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kHeldSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

void InstallInterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
  // A signal that is held returns from the handler: the calls it broke into
  // go on instead of failing halfway through the work it waits for.
  action.sa_flags = SA_RESTART;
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

// The handler keeps what reaches any thread; the mask keeps the signals
// off this thread and the threads it starts meanwhile (a device job's
// worker), so that their calls are not even interrupted.
CHeldInterruptions::CHeldInterruptions() {
  g_holders.fetch_add(1, std::memory_order_acq_rel);
  const sigset_t held = HeldSet();
  ::pthread_sigmask(SIG_BLOCK, &held, &m_previousMask);
}

CHeldInterruptions::~CHeldInterruptions() {
  if (g_holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    // What waited on this thread's mask arrives when it opens, now that
    // nobody holds: the handler ends the program.
    ::pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    if (const int sig = g_heldSignal.exchange(0)) EndBySignal(sig);
  } else {
    ::pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
  }
}

int CHeldInterruptions::Pending() const {
  if (const int sig = g_heldSignal.load(std::memory_order_acquire)) return sig;
  sigset_t pending;
  sigemptyset(&pending);
  if (::sigpending(&pending) == 0) {
    for (int sig : kHeldSignals) {
      if (sigismember(&pending, sig) == 1) return sig;
    }
  }
  return 0;
}

}  // namespace platform
