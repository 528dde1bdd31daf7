# Clang's thread-safety analysis over everything clang compiles: data
# declared GUARDED_BY a platform::CMutex (src/platform/mutex.h) touched
# without its lock, a function that REQUIRES a mutex called without it, a
# lock taken twice or never let go. Such a finding is a locking fault, not a
# matter of style, so it fails the build even where other warnings are let
# through (TRELLIS_WERROR OFF). GCC has no such analysis; there the
# annotations expand to nothing.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()

set(_flags -Wthread-safety -Werror=thread-safety)
add_compile_options(${_flags})

# The annotations only work while the macros expand to clang's attributes and
# the flags make a finding an error. Both are proved at every configure: a
# guarded field written under its lock must compile, the same write without
# the lock must not.
include(CheckCXXSourceCompiles)
set(_probe [=[
#include "platform/mutex.h"
struct CCounter {
  platform::CMutex m_mutex;
  int m_nValue GUARDED_BY(m_mutex) = 0;
  void Add() {
    LOCK_LINE
    ++m_nValue;
  }
};
int main() {
  CCounter c;
  c.Add();
  return 0;
}
]=])
set(CMAKE_REQUIRED_QUIET ON)
set(CMAKE_REQUIRED_INCLUDES ${PROJECT_SOURCE_DIR}/src)
list(JOIN _flags " " CMAKE_REQUIRED_FLAGS)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
string(REPLACE "LOCK_LINE" "platform::CMutexLock lock(m_mutex);" _locked "${_probe}")
string(REPLACE "LOCK_LINE" "" _unlocked "${_probe}")
unset(TRELLIS_GUARDED_WRITE_UNDER_LOCK CACHE)
unset(TRELLIS_GUARDED_WRITE_WITHOUT_LOCK CACHE)
check_cxx_source_compiles("${_locked}" TRELLIS_GUARDED_WRITE_UNDER_LOCK)
check_cxx_source_compiles("${_unlocked}" TRELLIS_GUARDED_WRITE_WITHOUT_LOCK)
if(NOT TRELLIS_GUARDED_WRITE_UNDER_LOCK)
  message(FATAL_ERROR "A guarded write under its lock does not compile with ${CMAKE_REQUIRED_FLAGS}: "
                      "see src/platform/mutex.h and CMakeFiles/CMakeError.log")
endif()
if(TRELLIS_GUARDED_WRITE_WITHOUT_LOCK)
  message(FATAL_ERROR "A guarded write without its lock compiles: the thread-safety analysis is not in force "
                      "(src/platform/thread_annotations.h, ${CMAKE_REQUIRED_FLAGS})")
endif()
message(STATUS "Thread-safety analysis: on, findings are errors")
unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_INCLUDES)
unset(CMAKE_REQUIRED_QUIET)
