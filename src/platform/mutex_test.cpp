#include "platform/mutex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Plain ints under a CMutex: the analysis checks every touch at compile
// time, ThreadSanitizer and the counts check the exclusion at run time.
struct CGuardedCounter {
  CMutex m_mutex;
  int m_nValue GUARDED_BY(m_mutex) = 0;
  int m_nInside GUARDED_BY(m_mutex) = 0;
  int m_nMostInside GUARDED_BY(m_mutex) = 0;

  void Add() EXCLUDES(m_mutex) {
    CMutexLock lock(m_mutex);
    ++m_nInside;
    m_nMostInside = std::max(m_nMostInside, m_nInside);
    // A read, a pause and a write: without exclusion another thread's
    // increment slips in between and is lost.
    const int seen = m_nValue;
    std::this_thread::yield();
    m_nValue = seen + 1;
    --m_nInside;
  }
};

TEST(MutexTest, LockKeepsEveryOtherThreadOutUntilItEnds) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 5000;
  CGuardedCounter counter;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&counter] {
      for (int i = 0; i < kRounds; ++i) counter.Add();
    });
  }
  for (std::thread& t : threads) t.join();
  CMutexLock lock(counter.m_mutex);
  EXPECT_EQ(counter.m_nValue, kThreads * kRounds);
  EXPECT_EQ(counter.m_nMostInside, 1);
}

struct CGate {
  CMutex m_mutex;
  CConditionVariable m_opened;
  bool m_bOpen GUARDED_BY(m_mutex) = false;
  bool m_bWaiting GUARDED_BY(m_mutex) = false;
  CConditionVariable m_waiting;
};

// The waiter holds the mutex while it checks and while it announces that it
// waits; the opener can only get in, open and notify if Wait let go of it.
TEST(MutexTest, WaitLetsGoOfTheMutexUntilNotifiedAndHoldsItAgain) {
  CGate gate;
  bool sawOpen = false;
  std::thread waiter([&] {
    CMutexLock lock(gate.m_mutex);
    gate.m_bWaiting = true;
    gate.m_waiting.NotifyAll();
    while (!gate.m_bOpen) gate.m_opened.Wait(lock);
    sawOpen = gate.m_bOpen;
  });
  {
    CMutexLock lock(gate.m_mutex);
    while (!gate.m_bWaiting) gate.m_waiting.Wait(lock);
    gate.m_bOpen = true;
  }
  gate.m_opened.NotifyAll();
  waiter.join();
  EXPECT_TRUE(sawOpen);
}

}  // namespace
}  // namespace platform
