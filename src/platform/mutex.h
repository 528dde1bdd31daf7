// The mutex, lock and condition variable of our shared state. They are the
// standard library's, carrying the annotations of thread_annotations.h that
// std::mutex lacks, so that clang checks at compile time that data declared
// GUARDED_BY a CMutex is touched only under a CMutexLock of it.
#pragma once
#include <condition_variable>
#include <mutex>

#include "platform/thread_annotations.h"

namespace platform {

class CAPABILITY("mutex") CMutex {
 public:
  // Constant-initialised, so a CMutex may live in objects that must be
  // ready before any code runs at load time.
  constexpr CMutex() noexcept = default;
  CMutex(const CMutex&) = delete;
  CMutex& operator=(const CMutex&) = delete;

 private:
  friend class CMutexLock;
  std::mutex m_mutex;
};

// Holds a CMutex from construction to destruction.
class SCOPED_CAPABILITY CMutexLock {
 public:
  explicit CMutexLock(CMutex& mutex) ACQUIRE(mutex) : m_lock(mutex.m_mutex) {}
  ~CMutexLock() RELEASE() {}
  CMutexLock(const CMutexLock&) = delete;
  CMutexLock& operator=(const CMutexLock&) = delete;

 private:
  friend class CConditionVariable;
  std::unique_lock<std::mutex> m_lock;
};

class CConditionVariable {
 public:
  // Lets go of the lock's mutex until notified, then holds it again before
  // returning, so to the analysis the mutex stays held. Wake-ups can come
  // without a notification: wait in a loop over the condition itself.
  void Wait(CMutexLock& lock) { m_cv.wait(lock.m_lock); }
  void NotifyAll() noexcept { m_cv.notify_all(); }

 private:
  std::condition_variable m_cv;
};

}  // namespace platform
