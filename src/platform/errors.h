// Windows error numbering, which the library's callers receive as results of
// file operations. Everything below the platform layer speaks these codes.
#pragma once
#include <cstdint>

namespace platform {

constexpr uint32_t kErrorSuccess = 0;
constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorPathNotFound = 3;
constexpr uint32_t kErrorTooManyOpenFiles = 4;
constexpr uint32_t kErrorAccessDenied = 5;
constexpr uint32_t kErrorInvalidHandle = 6;
constexpr uint32_t kErrorInvalidData = 13;
constexpr uint32_t kErrorGenFailure = 31;
constexpr uint32_t kErrorSharingViolation = 32;
constexpr uint32_t kErrorLockViolation = 33;
constexpr uint32_t kErrorFileExists = 80;
constexpr uint32_t kErrorInvalidParameter = 87;
constexpr uint32_t kErrorDiskFull = 112;
constexpr uint32_t kErrorNegativeSeek = 131;
constexpr uint32_t kErrorNotLocked = 158;
constexpr uint32_t kErrorFilenameTooLong = 206;
// ERROR_FILE_TOO_LARGE: a file larger than its reader takes.
constexpr uint32_t kErrorFileTooLarge = 223;

// Maps an errno value to the Windows code callers expect; unknown values map
// to 31 (a device attached to the system is not functioning).
uint32_t WinErrorFromErrno(int err);

// MFC CFileException causes, used in the error lines of the diagnostic log.
enum class FileCause : int {
  none = 0,
  generic = 1,
  fileNotFound = 2,
  badPath = 3,
  tooManyOpenFiles = 4,
  accessDenied = 5,
  invalidFile = 6,
  removeCurrentDir = 7,
  directoryFull = 8,
  badSeek = 9,
  hardIO = 10,
  sharingViolation = 11,
  lockViolation = 12,
  diskFull = 13,
  endOfFile = 14,
};

// The cause MFC derives from a Windows error code.
FileCause FileCauseFromWinError(uint32_t winError);

}  // namespace platform
