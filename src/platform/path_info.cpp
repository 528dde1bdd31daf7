#include "platform/path_info.h"

#include <sys/stat.h>

namespace platform {

PathKind GetPathKind(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return PathKind::missing;
  if (S_ISREG(st.st_mode)) return PathKind::file;
  if (S_ISDIR(st.st_mode)) return PathKind::directory;
  return PathKind::other;
}

CFileStamp GetFileStamp(const std::string& path) {
  CFileStamp stamp;
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return stamp;
  stamp.bExists = true;
  stamp.nSize = static_cast<uint64_t>(st.st_size);
  stamp.nModifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.nInode = static_cast<uint64_t>(st.st_ino);
  return stamp;
}

}  // namespace platform
