#include "platform/path_info.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

PathKind GetPathKind(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return PathKind::missing;
  if (S_ISREG(st.st_mode)) return PathKind::file;
  if (S_ISDIR(st.st_mode)) return PathKind::directory;
  return PathKind::other;
}

CPathTrouble FindPathTrouble(const std::string& path, bool forWriting) {
  CPathTrouble trouble;
  if (path.empty()) return trouble;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ELOOP) trouble.kind = PathTrouble::linkLoop;
    if (errno != ENOENT) return trouble;
  } else if (S_ISDIR(st.st_mode)) {
    trouble.kind = PathTrouble::directory;
  } else if (S_ISFIFO(st.st_mode)) {
    trouble.kind = PathTrouble::fifo;
  } else if (S_ISSOCK(st.st_mode)) {
    trouble.kind = PathTrouble::socket;
  } else if (S_ISCHR(st.st_mode)) {
    trouble.kind = PathTrouble::characterDevice;
  } else if (S_ISBLK(st.st_mode)) {
    trouble.kind = PathTrouble::blockDevice;
  }
  if (trouble.kind != PathTrouble::none || !forWriting) return trouble;
  // The new file is made beside the one the name leads to.
  std::string real = path;
  char resolved[PATH_MAX];
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::realpath(path.c_str(), resolved) != nullptr) {
    real = resolved;
  }
  const size_t slash = real.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : real.substr(0, slash);
  if (::access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    trouble.kind = PathTrouble::folderNotWritable;
    trouble.folder = folder;
  }
  return trouble;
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
