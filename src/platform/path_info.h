// What stands at a path, and a stamp that changes whenever a file is
// rewritten, so a reader can tell whether a file changed under it.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

enum class PathKind { missing, file, directory, other };
// Links are followed.
PathKind GetPathKind(const std::string& path);

// What keeps a path from being used as a file, as the file system tells it.
// A missing file is none: it is made, or reported as missing.
enum class PathTrouble {
  none,
  linkLoop,  // symbolic links that lead round in a circle
  directory,
  fifo,  // a named pipe
  socket,
  characterDevice,    // a terminal, /dev/null, ...
  blockDevice,        // a disk
  folderNotWritable,  // writing only: its folder may not be written
};
struct CPathTrouble {
  PathTrouble kind = PathTrouble::none;
  std::string folder;  // folderNotWritable: the folder (a link at the end followed)
};
// `forWriting`: the file is to be written, by putting a new file beside it
// in its place, so its folder must take new files.
CPathTrouble FindPathTrouble(const std::string& path, bool forWriting);

struct CFileStamp {
  bool bExists = false;
  uint64_t nSize = 0;
  int64_t nModifiedNs = 0;  // modification time, nanoseconds since 1970
  uint64_t nInode = 0;
  bool operator==(const CFileStamp&) const = default;
};
CFileStamp GetFileStamp(const std::string& path);

// mkdir -p: makes `folder` and the folders above it that are missing, each
// with `mode` whatever the umask takes away. 0, or the errno of what failed
// (ENOTDIR when something else stands in the way).
int MakeFolders(const std::string& folder, unsigned mode);
// The same, each readable by its owner only (0700).
int MakePrivateFolders(const std::string& folder);

}  // namespace platform
