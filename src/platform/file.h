// Files with Windows access and sharing modes, byte-range locks and the
// Windows error codes callers expect, on POSIX.
//
// Sharing modes are emulated between processes (and between opens within one
// process) with open-file-description locks on sentinel bytes far beyond any
// data, so an open that an earlier open's sharing mode forbids fails with 32.
// Byte-range locks are open-file-description locks as well: a read or write
// of a range that another open holds locked fails with 33.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/errors.h"

namespace platform {

// What MFC's CFileException carries: the cause, the operating-system error
// (Windows numbering) and the file name.
struct CFileException {
  FileCause m_cause = FileCause::none;
  uint32_t m_lOsError = 0;
  std::string m_strFileName;
};

enum class Access { read, write, readWrite };
enum class Share { exclusive, denyWrite, denyNone };
enum class Disposition {
  openExisting,  // fail with 2 when missing
  openAlways,    // create when missing, never truncate
  createAlways,  // create or truncate
};
// Who may read and write a file an open creates (the process's umask still
// applies).
enum class Creation {
  everyone,   // 0666
  ownerOnly,  // 0600: logs and other files of one user's own
};

class CFile {
 public:
  CFile();
  ~CFile();  // closes without raising
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Returns 0 or the Windows error code; fills `error` when given.
  uint32_t Open(const std::string& path, Access access, Share share, Disposition disposition,
                CFileException* error = nullptr, Creation creation = Creation::everyone);
  bool IsOpen() const;
  // True when the last Open made the file: nothing was at the path before.
  bool Created() const;
  const std::string& GetFilePath() const;

  // The following raise CFileException on failure, like MFC.
  size_t Read(void* buffer, size_t count);  // fewer bytes at the end of the file
  void Write(const void* buffer, size_t count);
  uint64_t Seek(int64_t offset, int whence);  // SEEK_SET, SEEK_CUR, SEEK_END
  uint64_t SeekToEnd() { return Seek(0, 2); }
  uint64_t GetLength();
  void SetLength(uint64_t length);
  void Flush();  // data reaches the disk (fsync)
  // Like LockFile: 33 when another open holds any of the range, or when this
  // open holds an overlapping range; 87 for a range reaching 2^62 (where the
  // sharing marks live). UnlockRange takes exactly a locked range, else 158.
  void LockRange(uint64_t position, uint64_t count);
  void UnlockRange(uint64_t position, uint64_t count);
  void Close();  // raises when the close itself fails
  void Abort();  // closes, never raises

  // Native descriptor, for the platform layer's own helpers.
  int Descriptor() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// Removes the file that `file`'s last Open created, while it is still open
// and empty and the path still names it: an operation that fails before it
// has written anything then leaves no new, empty file behind. Does nothing
// in every other case.
void RemoveIfCreatedAndEmpty(const CFile& file);

// Crash-safe replacement of a file's whole content: the new bytes go to a
// temporary file in the same folder, reach the disk, take over the target's
// permissions and are renamed over the target in one step. At any moment
// the target holds either its old or its new content, complete. Dropping the
// object without Commit removes the temporary file and leaves the target
// untouched.
class CReplacementFile {
 public:
  CReplacementFile();
  ~CReplacementFile();
  CReplacementFile(const CReplacementFile&) = delete;
  CReplacementFile& operator=(const CReplacementFile&) = delete;

  // Creates the temporary file beside `targetPath`. Returns 0 or the code.
  uint32_t Begin(const std::string& targetPath, CFileException* error = nullptr);
  // As Begin, and holds the present target (when there is one) open for
  // writing with `share` until Commit or Abort, so that other programs keep
  // out of it meanwhile and the open reports at once what overwriting would
  // (32 when another program holds it, 5 when it may not be written). Commit
  // then keeps the hold across the rename.
  uint32_t BeginHeld(const std::string& targetPath, Share share, CFileException* error = nullptr);
  // The new file is readable and writable by its owner alone (0600),
  // whatever the file it replaces allowed: for files that hold secrets. Set
  // before Commit; it stays for the object's later files.
  void SetOwnerOnly(bool ownerOnly);
  // A new file (one that replaces none) is readable by every user (0644),
  // whatever the umask: for files all users must read, as the machine's
  // registry. A file it replaces keeps its mode.
  void SetReadableByAll(bool readableByAll);
  // Raise CFileException on failure (112 when the disk is full).
  void Write(const void* buffer, size_t count);
  // Flushes, copies the target's mode (or the default for new files), renames.
  // Raises 32 while any open of the target (this process's included) denies
  // writing, as Windows refuses to replace such a file; a symbolic link as
  // target keeps being a link and the file it names gets the new content.
  // A writer that holds the target open itself (to keep other writers out
  // while it prepares the new content) passes that open: it stays open
  // across the rename, so nobody can take the file in between, and only the
  // other opens count for the check.
  void Commit(const CFile* heldTarget = nullptr);
  void Abort();

  // Where the new content is while it is written; empty before Begin and
  // after Commit or Abort. A program that removes files it leaves behind when
  // it is interrupted needs the name.
  const std::string& TemporaryPath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// Puts the complete file `staged` in the place of `target` in one step, as
// CReplacementFile::Commit does with its temporary file: the target's
// permissions (and owner, where allowed) carry over, a symbolic link stays a
// link, and only a regular file (or none) is replaced. `staged` must be in
// the target's folder. Returns 0 or the Windows code; on failure both files
// stay as they were.
uint32_t ReplaceFileWith(const std::string& staged, const std::string& target);

// Fault injection for tests (the disk-full double): after `bytes` more bytes
// have been written through CFile or CReplacementFile in this process, every
// write fails as if the disk were full. A negative value turns it off.
void SetWriteBudgetForTesting(int64_t bytes);

// Fault injection for tests: `hook` runs inside every CFile::Open of this
// process after the file has been opened and before the open takes its
// sharing hold, where another program may replace the file. Null turns it off.
void SetAfterOpenHookForTesting(void (*hook)(const std::string& path));

}  // namespace platform
