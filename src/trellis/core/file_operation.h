// The frame of every operation on a file: the platform's file exceptions and
// running out of memory become result codes, and the file is let go of
// without raising on every way out.
#pragma once
#include <cstdint>
#include <new>

#include "platform/errors.h"
#include "platform/file.h"
#include "trellis/core/dump_log.h"
#include "trellis/trellis.h"

namespace trellis {

// The error line of a failed file operation: "<operation>: (cause, 0xerror, path)".
void LogFileException(uint32_t category, const char* operation, const platform::CFileException& e);

// What an operation that failed with `e` returns: its Windows error code. A
// file exception always names one; should one come without, the caller still
// gets a failure rather than success.
inline uint32_t FileExceptionResult(const platform::CFileException& e) {
  return e.m_lOsError != 0 ? e.m_lOsError : platform::kErrorGenFailure;
}

// Runs `body()` and returns its result. A file exception is logged (unless
// `operation` is null) and gives its Windows error code; running out of
// memory gives ABIF_E_MEMORY; either way `file` is aborted.
template <typename File, typename Body>
uint32_t RunFileOperation(File& file, uint32_t category, const char* operation, Body&& body) {
  try {
    return body();
  } catch (const platform::CFileException& e) {
    if (operation != nullptr) LogFileException(category, operation, e);
    file.Abort();
    return FileExceptionResult(e);
  } catch (const std::bad_alloc&) {
    file.Abort();
    return ABIF_E_MEMORY;
  }
}

}  // namespace trellis
