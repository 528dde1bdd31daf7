// Helpers shared by CFile and CReplacementFile; not part of the platform
// layer's interface.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file.h"
#include "platform/file_faults.h"

namespace platform::detail {

// ---- sharing modes (file_share.cpp) -----------------------------------------

// What an open wants to do with the file and what it lets others do.
struct ShareRequest {
  bool read = false;        // access includes reading
  bool write = false;       // access includes writing
  bool othersRead = true;   // share mode lets later opens read
  bool othersWrite = true;  // share mode lets later opens write
};

ShareRequest MakeShareRequest(Access access, Share share);

// Registers an open on `fd` under the sharing rules of Windows: it succeeds
// only if its access is allowed by every existing open's share mode and every
// existing open's access is allowed by its share mode. Returns 0 or
// kErrorSharingViolation (or another Windows code when locking itself fails).
// The registration lasts until the descriptor is closed.
uint32_t RegisterOpen(int fd, bool fdReadable, const ShareRequest& request);

// True when another open of the file denies writing (a lock holder).
bool OthersDenyWriting(int fd);

// Data byte ranges must stay below the sentinels.
uint64_t DataLimit();

// True when another open holds a byte-range lock overlapping [position,
// position + count).
bool RangeLockedByOthers(int fd, uint64_t position, uint64_t count);

// ---- the file at the path (file_io.cpp) ----------------------------------------

// True when `fd` is the file that `path` names now; false when the path has
// been replaced or removed since the descriptor was opened. A path that
// cannot be looked up for another reason counts as unchanged.
bool StillAtPath(int fd, const std::string& path);

// Opens give up after this many replacements of the file under them, and
// report the file as in use: someone is rewriting it without pause.
constexpr int kReopenAttempts = 100;

// Runs the test hook between an open and its hold (SetAfterOpenHookForTesting).
void RunAfterOpenHook(const std::string& path);

// ---- writes and errors (file_io.cpp) ------------------------------------------

// Takes `count` bytes from the test budget; false means "disk full".
bool TakeWriteBudget(size_t count);

// Writes everything, looping on partial writes. Returns 0 or the errno value.
// `path` names the file for the test hook.
int WriteAll(int fd, const void* buffer, size_t count, const std::string& path);

// ---- the test hook (file_faults.cpp) -----------------------------------------

// The fault a test injects into this call (SetFileCallHook), usually none.
FileFault NextFault(FileCall call, const std::string& path);
// As NextFault, as the errno value the failing call would set (0: none).
int InjectedErrno(FileCall call, const std::string& path);

// Windows code for an errno of open/creat: a missing folder is "path not
// found", a missing file "file not found".
uint32_t OpenErrorFromErrno(int err, const std::string& path);

CFileException MakeException(uint32_t winError, const std::string& path);
[[noreturn]] void ThrowFileError(uint32_t winError, const std::string& path);

}  // namespace platform::detail
