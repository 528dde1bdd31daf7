#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/file_internal.h"

namespace platform {

struct CFile::Impl {
  int fd = -1;
  std::string path;
  bool canRead = false;  // the access the caller asked for
  bool canWrite = false;
  bool fdReadable = false;  // what the descriptor really allows
  bool fdWritable = false;
  // This open's byte-range locks, as (position, count); Windows refuses a lock
  // that overlaps one the same handle holds and unlocks only exact ranges.
  std::vector<std::pair<uint64_t, uint64_t>> locks;
  bool created = false;  // the last Open made the file

  [[noreturn]] void Fail(uint32_t code) const { detail::ThrowFileError(code, path); }
  [[noreturn]] void FailErrno(int err) const { Fail(WinErrorFromErrno(err)); }

  void RequireOpen() const {
    if (fd < 0) Fail(kErrorInvalidHandle);
  }

  // True when another open holds a byte-range lock on the next `count`
  // bytes. A pipe or terminal has no positions, so no ranges to lock.
  bool NextBytesLocked(size_t count) const {
    const off_t pos = ::lseek(fd, 0, SEEK_CUR);
    if (pos < 0) {
      if (errno == ESPIPE) return false;
      FailErrno(errno);
    }
    return detail::RangeLockedByOthers(fd, static_cast<uint64_t>(pos), count);
  }

  void CloseDescriptor(bool raise) {
    if (fd < 0) return;
    const int closing = fd;
    fd = -1;
    locks.clear();
    // Closing the descriptor releases every sharing mark and range lock of
    // this open. close() is not retried on EINTR: on Linux the descriptor is
    // gone either way.
    const int injected = detail::InjectedErrno(FileCall::close, path);
    if (::close(closing) != 0 && raise && errno != EINTR) FailErrno(errno);
    if (injected != 0 && raise) FailErrno(injected);
  }
};

CFile::CFile() : m_impl(std::make_unique<Impl>()) {}

CFile::~CFile() { Abort(); }

uint32_t CFile::Open(const std::string& path, Access access, Share share, Disposition disposition,
                     CFileException* error, Creation creation) {
  Abort();
  m_impl->created = false;
  auto fail = [&](uint32_t code) {
    if (error != nullptr) *error = detail::MakeException(code, path);
    return code;
  };

  const detail::ShareRequest request = detail::MakeShareRequest(access, share);
  // O_NONBLOCK only for the open itself: a FIFO given as a file name must
  // not hang the caller until someone opens its other end.
  const int flags = O_CLOEXEC | O_NONBLOCK;
  const bool mayCreate = disposition != Disposition::openExisting;
  // Sharing marks need a readable descriptor (shared locks), and byte-range
  // locks a writable one, so a write-only open still reads when it may.
  int fd = -1;
  bool fdReadable = request.read || access == Access::write;
  bool fdWritable = request.write;
  struct stat st {};
  bool created = false;
  for (int attempt = 0;; ++attempt) {
    // A missing file is created with O_EXCL, so that the open knows the
    // file is its own making (a failed write then leaves no new file). A
    // name that appears meanwhile, or a link to nowhere, is opened as it
    // comes.
    enum { existing, exclusive, either } making = existing;
    for (;;) {
      const int mode = fdReadable && fdWritable ? O_RDWR : fdWritable ? O_WRONLY : O_RDONLY;
      const int create = making == exclusive ? O_CREAT | O_EXCL : making == either ? O_CREAT : 0;
      const int injected = detail::InjectedErrno(FileCall::open, path);
      fd = injected != 0 ? -1
                         : ::open(path.c_str(), flags | create | mode, creation == Creation::ownerOnly ? 0600 : 0666);
      if (fd >= 0) {
        created = making == exclusive;
        break;
      }
      const int err = injected != 0 ? injected : errno;
      if (err == EINTR) continue;
      if (injected == 0 && mayCreate && err == ENOENT && making == existing) {
        making = exclusive;
        continue;
      }
      if (injected == 0 && err == EEXIST && making == exclusive) {
        making = either;
        continue;
      }
      if (err == EACCES && access == Access::write && fdReadable) {
        fdReadable = false;
        continue;
      }
      return fail(path.empty() ? kErrorPathNotFound : detail::OpenErrorFromErrno(err, path));
    }

    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      const uint32_t code = S_ISDIR(st.st_mode) ? kErrorAccessDenied : WinErrorFromErrno(errno);
      ::close(fd);
      return fail(code);
    }
    detail::RunAfterOpenHook(path);

    const uint32_t shared = detail::RegisterOpen(fd, fdReadable, request);
    if (shared != kErrorSuccess) {
      ::close(fd);
      return fail(shared);
    }
    // Whole-file writers rename a new file over the path. An open that
    // reached the old file before the rename takes its hold only once that
    // writer lets go, and would then hold a file nobody finds any more: its
    // share mode would keep nobody out, and what it wrote would be lost.
    // Holding the file now at the path is what counts, so open again.
    if (detail::StillAtPath(fd, path)) break;
    ::close(fd);
    if (attempt + 1 >= detail::kReopenAttempts) return fail(kErrorSharingViolation);
  }

  // Truncation waits until the sharing modes allowed this open: a file that
  // someone holds with "deny write" must keep its content.
  if (disposition == Disposition::createAlways && fdWritable && st.st_size != 0) {
    if (detail::RangeLockedByOthers(fd, 0, static_cast<uint64_t>(st.st_size))) {
      ::close(fd);
      return fail(kErrorLockViolation);
    }
    const int injected = detail::InjectedErrno(FileCall::truncate, path);
    if (injected != 0 || ::ftruncate(fd, 0) != 0) {
      const int err = injected != 0 ? injected : errno;
      ::close(fd);
      return fail(WinErrorFromErrno(err));
    }
  }

  m_impl->fd = fd;
  m_impl->path = path;
  m_impl->canRead = request.read;
  m_impl->canWrite = request.write;
  m_impl->fdReadable = fdReadable;
  m_impl->fdWritable = fdWritable;
  m_impl->locks.clear();
  m_impl->created = created;
  return kErrorSuccess;
}

bool CFile::IsOpen() const { return m_impl->fd >= 0; }

bool CFile::Created() const { return m_impl->created; }

const std::string& CFile::GetFilePath() const { return m_impl->path; }

int CFile::Descriptor() const { return m_impl->fd; }

size_t CFile::Read(void* buffer, size_t count) {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (!d.canRead) d.Fail(kErrorAccessDenied);
  if (count == 0) return 0;
  // Byte-range locks are advisory on POSIX; honouring them here is what makes
  // them mandatory between the opens of this library, as on Windows.
  if (d.NextBytesLocked(count)) d.Fail(kErrorLockViolation);
  char* p = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    if (const int injected = detail::InjectedErrno(FileCall::read, d.path)) d.FailErrno(injected);
    const ssize_t n = ::read(d.fd, p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      d.FailErrno(errno);
    }
    if (n == 0) break;  // end of file
    done += static_cast<size_t>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, size_t count) {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (!d.canWrite) d.Fail(kErrorAccessDenied);
  if (count == 0) return;
  if (d.NextBytesLocked(count)) d.Fail(kErrorLockViolation);
  if (!detail::TakeWriteBudget(count)) d.Fail(kErrorDiskFull);
  const int err = detail::WriteAll(d.fd, buffer, count, d.path);
  if (err != 0) d.FailErrno(err);
}

uint64_t CFile::Seek(int64_t offset, int whence) {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) d.Fail(kErrorInvalidParameter);
  const off_t pos = ::lseek(d.fd, static_cast<off_t>(offset), whence);
  if (pos < 0) d.Fail(errno == EINVAL ? kErrorNegativeSeek : WinErrorFromErrno(errno));
  return static_cast<uint64_t>(pos);
}

uint64_t CFile::GetLength() {
  Impl& d = *m_impl;
  d.RequireOpen();
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) d.FailErrno(errno);
  return static_cast<uint64_t>(st.st_size);
}

void CFile::SetLength(uint64_t length) {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (!d.canWrite) d.Fail(kErrorAccessDenied);
  if (length >= detail::DataLimit()) d.Fail(kErrorDiskFull);
  // Cutting or growing bytes that another open has locked would change what
  // it protects.
  const uint64_t current = GetLength();
  const uint64_t from = std::min(current, length);
  const uint64_t to = std::max(current, length);
  if (detail::RangeLockedByOthers(d.fd, from, to - from)) d.Fail(kErrorLockViolation);
  if (const int injected = detail::InjectedErrno(FileCall::truncate, d.path)) d.FailErrno(injected);
  if (::ftruncate(d.fd, static_cast<off_t>(length)) != 0) d.FailErrno(errno);
}

void CFile::Flush() {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (!d.canWrite) return;
  if (const int injected = detail::InjectedErrno(FileCall::sync, d.path)) d.FailErrno(injected);
  if (::fsync(d.fd) != 0 && errno != EINVAL) d.FailErrno(errno);
}

void CFile::LockRange(uint64_t position, uint64_t count) {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (count == 0) return;
  if (position >= detail::DataLimit() || count > detail::DataLimit() - position) {
    d.Fail(kErrorInvalidParameter);
  }
  for (const auto& [pos, len] : d.locks) {
    if (position < pos + len && pos < position + count) d.Fail(kErrorLockViolation);
  }
  // A read-only descriptor cannot hold an exclusive lock; its shared lock
  // still stops other opens' reads and writes, which probe for any lock.
  if (!d.fdWritable && detail::RangeLockedByOthers(d.fd, position, count)) d.Fail(kErrorLockViolation);
  struct flock fl {};
  fl.l_type = d.fdWritable ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(position);
  fl.l_len = static_cast<off_t>(count);
  while (::fcntl(d.fd, F_OFD_SETLK, &fl) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    if (err == EAGAIN || err == EACCES) d.Fail(kErrorLockViolation);
    if (err == ENOLCK || err == EOPNOTSUPP) break;  // a file system without locks
    d.FailErrno(err);
  }
  d.locks.emplace_back(position, count);
}

void CFile::UnlockRange(uint64_t position, uint64_t count) {
  Impl& d = *m_impl;
  d.RequireOpen();
  if (count == 0) return;
  const auto it = std::find(d.locks.begin(), d.locks.end(), std::make_pair(position, count));
  if (it == d.locks.end()) d.Fail(kErrorNotLocked);
  d.locks.erase(it);
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(position);
  fl.l_len = static_cast<off_t>(count);
  while (::fcntl(d.fd, F_OFD_SETLK, &fl) != 0) {
    if (errno == EINTR) continue;
    if (errno == ENOLCK || errno == EOPNOTSUPP) break;
    d.FailErrno(errno);
  }
}

void CFile::Close() { m_impl->CloseDescriptor(true); }

void CFile::Abort() { m_impl->CloseDescriptor(false); }

void RemoveIfCreatedAndEmpty(const CFile& file) {
  if (!file.Created() || !file.IsOpen()) return;
  struct stat st {};
  if (::fstat(file.Descriptor(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) return;
  // Someone may have put another file at the path meanwhile: only ours goes.
  if (!detail::StillAtPath(file.Descriptor(), file.GetFilePath())) return;
  ::unlink(file.GetFilePath().c_str());
}

}  // namespace platform
