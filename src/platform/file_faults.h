// The file system calls of the platform layer, seen from a test: every
// open, read, write, sync, close and rename of the file classes passes
// through one hook, which may make the call fail as a real machine's would
// (an I/O error, a full disk, a write that takes only part of its bytes).
// Tests use it to fail the Nth call of a kind and to check the order of the
// calls of a replacement; without a hook the calls go to the system as usual.
#pragma once
#include <functional>
#include <string>

namespace platform {

enum class FileCall {
  open,    // opening a file by name (the target, the log, a hive)
  create,  // creating the temporary file of a replacement
  read,
  write,
  truncate,  // cutting a file to a length
  sync,      // a file's data reaching the disk
  close,
  rename,      // a replacement taking the target's place
  syncFolder,  // the folder's entry of a renamed file reaching the disk
};

enum class FileFault {
  none,
  ioError,     // EIO
  diskFull,    // ENOSPC; a write takes part of its bytes first
  shortWrite,  // a write takes fewer bytes than asked (writes only)
};

const char* FileCallName(FileCall call);

// Runs before every such call of this process with the file's path, and
// answers the fault to inject into it. An empty function removes it. Meant
// for tests; not to be changed while other threads use files.
using FileCallHook = std::function<FileFault(FileCall call, const std::string& path)>;
void SetFileCallHook(FileCallHook hook);

}  // namespace platform
