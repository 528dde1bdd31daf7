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
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Per signal, how many holders hold it, and when it came while held: the
// how-manieth held signal it was (0: it did not come), so that the first
// of several ends the program.
std::atomic<int> g_holders[kSignalCount];
std::atomic<unsigned> g_cameAt[kSignalCount];
std::atomic<unsigned> g_arrivals{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "touched by the signal handler");

int SlotOf(int sig) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == sig) return i;
  }
  return -1;
}

bool Holds(HeldSignals which, int slot) { return kSignals[slot] != SIGQUIT || which == HeldSignals::allButKill; }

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
  const int slot = SlotOf(sig);
  if (slot >= 0 && g_holders[slot].load(std::memory_order_acquire) > 0) {
    unsigned none = 0;
    g_cameAt[slot].compare_exchange_strong(none, g_arrivals.fetch_add(1) + 1);
    // The last holder may have let go between the two looks: then it found
    // nothing to act on, and the signal is ours to act on.
    if (g_holders[slot].load(std::memory_order_acquire) > 0) return;
    if (g_cameAt[slot].exchange(0) == 0) return;  // the holder took it
  }
  EndBySignal(sig);
}

sigset_t HeldSet(HeldSignals which) {
  sigset_t set;
  sigemptyset(&set);
  for (int i = 0; i < kSignalCount; ++i) {
    if (Holds(which, i)) sigaddset(&set, kSignals[i]);
  }
  return set;
}

// The signal among `which` that came while held, else one waiting on this
// thread's mask; 0 when none.
int PendingAmong(HeldSignals which) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (Holds(which, i) && g_cameAt[i].load(std::memory_order_acquire) != 0) return kSignals[i];
  }
  sigset_t pending;
  sigemptyset(&pending);
  if (::sigpending(&pending) == 0) {
    for (int i = 0; i < kSignalCount; ++i) {
      if (Holds(which, i) && sigismember(&pending, kSignals[i]) == 1) return kSignals[i];
    }
  }
  return 0;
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
CHeldInterruptions::CHeldInterruptions(HeldSignals which) : m_which(which) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (Holds(which, i)) g_holders[i].fetch_add(1, std::memory_order_acq_rel);
  }
  const sigset_t held = HeldSet(which);
  ::pthread_sigmask(SIG_BLOCK, &held, &m_previousMask);
}

CHeldInterruptions::~CHeldInterruptions() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (Holds(m_which, i)) g_holders[i].fetch_sub(1, std::memory_order_acq_rel);
  }
  // What waited on this thread's mask arrives when it opens: the handler
  // ends the program unless another hold still keeps that signal.
  ::pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
  // What reached another thread meanwhile was kept: the first such signal
  // that nobody holds any more ends the program now.
  int first = -1;
  unsigned firstCame = 0;
  for (int i = 0; i < kSignalCount; ++i) {
    const unsigned came = g_cameAt[i].load(std::memory_order_acquire);
    if (came != 0 && g_holders[i].load(std::memory_order_acquire) == 0 && (first < 0 || came < firstCame)) {
      first = i;
      firstCame = came;
    }
  }
  if (first >= 0 && g_cameAt[first].exchange(0) != 0) EndBySignal(kSignals[first]);
}

int CHeldInterruptions::Pending() const { return PendingAmong(m_which); }

int PendingInterruption() { return PendingAmong(HeldSignals::allButKill); }

}  // namespace platform
