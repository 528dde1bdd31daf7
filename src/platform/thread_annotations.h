// Clang's thread-safety annotations. They tell the compiler which mutex
// guards which data and which functions take, release or need a mutex, so
// that clang (-Wthread-safety, an error in our clang builds) rejects a read
// or write of guarded data without its lock at compile time. Other compilers
// do not know them; there the macros expand to nothing and the code is the
// same.
//
// The types they apply to are the mutex and lock of platform/mutex.h: the
// standard library's own carry no annotations.
#pragma once

#if defined(__clang__)
#define TRELLIS_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define TRELLIS_THREAD_ANNOTATION(x)
#endif

// A class whose objects are locks (a mutex).
#define CAPABILITY(name) TRELLIS_THREAD_ANNOTATION(capability(name))
// A class whose objects hold a lock for their lifetime (RAII).
#define SCOPED_CAPABILITY TRELLIS_THREAD_ANNOTATION(scoped_lockable)

// Data that may be touched only with the given mutex held.
#define GUARDED_BY(mutex) TRELLIS_THREAD_ANNOTATION(guarded_by(mutex))
// A pointer whose target may be touched only with the given mutex held.
#define PT_GUARDED_BY(mutex) TRELLIS_THREAD_ANNOTATION(pt_guarded_by(mutex))

// Lock order: this mutex is taken before / after the given ones.
#define ACQUIRED_BEFORE(...) TRELLIS_THREAD_ANNOTATION(acquired_before(__VA_ARGS__))
#define ACQUIRED_AFTER(...) TRELLIS_THREAD_ANNOTATION(acquired_after(__VA_ARGS__))

// The caller must hold the given mutexes (and still holds them afterwards).
#define REQUIRES(...) TRELLIS_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
// The function takes the given mutexes and returns holding them.
#define ACQUIRE(...) TRELLIS_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
// The function lets go of the given mutexes.
#define RELEASE(...) TRELLIS_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
// TRY_ACQUIRE(success, mutex...): the function has taken the mutexes when it
// returns `success`.
#define TRY_ACQUIRE(...) TRELLIS_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
// The caller must not hold the given mutexes (the function takes them).
#define EXCLUDES(...) TRELLIS_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// The function checks at run time that the mutex is held.
#define ASSERT_CAPABILITY(mutex) TRELLIS_THREAD_ANNOTATION(assert_capability(mutex))
// The function returns a reference to the given mutex.
#define RETURN_CAPABILITY(mutex) TRELLIS_THREAD_ANNOTATION(lock_returned(mutex))

// Leaves a function out of the analysis; say beside it why it is safe.
#define NO_THREAD_SAFETY_ANALYSIS TRELLIS_THREAD_ANNOTATION(no_thread_safety_analysis)
