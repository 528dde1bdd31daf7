#include "platform/errors.h"

#include <cerrno>

namespace platform {

uint32_t WinErrorFromErrno(int err) {
  switch (err) {
    case 0: return kErrorSuccess;
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case EMFILE:
    case ENFILE: return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // Windows refuses to open a folder as a file with "access denied"
      return kErrorAccessDenied;
    case EEXIST: return kErrorFileExists;
    case ENOSPC:
    case EDQUOT: return kErrorDiskFull;
    case ENAMETOOLONG: return kErrorFilenameTooLong;
    default: return kErrorGenFailure;
  }
}

// The table MFC's CFileException::OsErrorToException uses, for the codes this
// platform layer can produce and a few more that callers may pass through.
FileCause FileCauseFromWinError(uint32_t winError) {
  switch (winError) {
    case kErrorSuccess: return FileCause::none;
    case kErrorFileNotFound:
    case 6:   // ERROR_INVALID_HANDLE
    case 18:  // ERROR_NO_MORE_FILES
      return FileCause::fileNotFound;
    case kErrorPathNotFound:
    case 15:   // ERROR_INVALID_DRIVE
    case 17:   // ERROR_NOT_SAME_DEVICE
    case 123:  // ERROR_INVALID_NAME
    case 161:  // ERROR_BAD_PATHNAME
    case kErrorFilenameTooLong:
    case 267:  // ERROR_DIRECTORY
      return FileCause::badPath;
    case kErrorTooManyOpenFiles:
    case 36:  // ERROR_SHARING_BUFFER_EXCEEDED
      return FileCause::tooManyOpenFiles;
    case kErrorAccessDenied:
    case 12:   // ERROR_INVALID_ACCESS
    case 19:   // ERROR_WRITE_PROTECT
    case 29:   // ERROR_WRITE_FAULT
    case 82:   // ERROR_CANNOT_MAKE
    case 170:  // ERROR_BUSY
    case 183:  // ERROR_ALREADY_EXISTS
      return FileCause::accessDenied;
    case 11:  // ERROR_BAD_FORMAT
      return FileCause::invalidFile;
    case 16:   // ERROR_CURRENT_DIRECTORY
    case 145:  // ERROR_DIR_NOT_EMPTY
      return FileCause::removeCurrentDir;
    case 25:  // ERROR_SEEK
    case 30:  // ERROR_READ_FAULT
    case kErrorNegativeSeek: return FileCause::badSeek;
    case 21:  // ERROR_NOT_READY
    case 23:  // ERROR_CRC
      return FileCause::hardIO;
    case kErrorSharingViolation: return FileCause::sharingViolation;
    case kErrorLockViolation:
    case 167:  // ERROR_LOCK_FAILED
      return FileCause::lockViolation;
    case 38:  // ERROR_HANDLE_EOF
      return FileCause::endOfFile;
    case 39:  // ERROR_HANDLE_DISK_FULL
    case kErrorDiskFull: return FileCause::diskFull;
    default:  // ERROR_FILE_EXISTS (80) included
      return FileCause::generic;
  }
}

}  // namespace platform
