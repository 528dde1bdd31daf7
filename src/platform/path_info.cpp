#include "platform/path_info.h"

#include <sys/stat.h>

#include <cerrno>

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

int MakeFolders(const std::string& folder, unsigned mode) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  const size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    if (const int err = MakeFolders(folder.substr(0, slash), mode)) return err;
  }
  if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) != 0) return errno == EEXIST ? 0 : errno;
  return ::chmod(folder.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int MakePrivateFolders(const std::string& folder) { return MakeFolders(folder, 0700); }

}  // namespace platform
