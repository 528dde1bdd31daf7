#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/file_internal.h"

namespace platform {

namespace {
// Negative: no budget, writes go to the disk as usual.
std::atomic<int64_t> g_writeBudget{-1};
std::atomic<void (*)(const std::string&)> g_afterOpenHook{nullptr};
}  // namespace

void SetWriteBudgetForTesting(int64_t bytes) { g_writeBudget.store(bytes < 0 ? -1 : bytes); }

void SetAfterOpenHookForTesting(void (*hook)(const std::string& path)) { g_afterOpenHook.store(hook); }

namespace detail {

void RunAfterOpenHook(const std::string& path) {
  if (auto* hook = g_afterOpenHook.load()) hook(path);
}

bool StillAtPath(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0) return true;
  if (::stat(path.c_str(), &named) != 0) return errno != ENOENT && errno != ENOTDIR;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool TakeWriteBudget(size_t count) {
  int64_t current = g_writeBudget.load();
  for (;;) {
    if (current < 0) return true;
    if (static_cast<uint64_t>(current) < count) return false;
    if (g_writeBudget.compare_exchange_weak(current, current - static_cast<int64_t>(count))) return true;
  }
}

int WriteAll(int fd, const void* buffer, size_t count, const std::string& path) {
  const char* p = static_cast<const char*>(buffer);
  while (count > 0) {
    const FileFault fault = NextFault(FileCall::write, path);
    if (fault == FileFault::ioError) return EIO;
    // A write may take fewer bytes than asked (a signal, the disk filling
    // up); a disk that fills takes part of the bytes and then refuses.
    const bool partly = fault == FileFault::shortWrite || fault == FileFault::diskFull;
    const size_t asked = partly && count > 1 ? count / 2 : count;
    if (fault == FileFault::diskFull && asked == count) return ENOSPC;
    const ssize_t n = ::write(fd, p, asked);
    if (fault == FileFault::diskFull && n >= 0) return ENOSPC;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;  // a regular file that takes nothing is full
    p += n;
    count -= static_cast<size_t>(n);
  }
  return 0;
}

uint32_t OpenErrorFromErrno(int err, const std::string& path) {
  if (err == ENOENT) {
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat st {};
      const std::string folder = path.substr(0, slash);
      if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kErrorPathNotFound;
    }
    if (path.empty()) return kErrorPathNotFound;
  }
  return WinErrorFromErrno(err);
}

CFileException MakeException(uint32_t winError, const std::string& path) {
  CFileException e;
  e.m_cause = FileCauseFromWinError(winError);
  e.m_lOsError = winError;
  e.m_strFileName = path;
  return e;
}

void ThrowFileError(uint32_t winError, const std::string& path) { throw MakeException(winError, path); }

}  // namespace detail
}  // namespace platform
