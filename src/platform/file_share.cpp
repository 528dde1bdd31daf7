// Windows sharing modes between processes, made of open-file-description
// locks. Every open of a file is its own open file description, so these
// locks also separate two opens inside one process.
//
// Far beyond any data (callers lock at most the first 4 GiB, data never gets
// near 2^62) lie four marker regions. An open marks what it does and what it
// denies by holding a lock in the matching region:
//
//   open for reading   -> "reading" region     denies reading -> "no reading"
//   open for writing   -> "writing" region     denies writing -> "no writing"
//
// and it probes the opposite regions for anyone else's lock: wanting to write
// needs "no writing" to be free, denying writing needs "writing" to be free,
// and so on for reading. A descriptor that can read marks with a shared lock
// on the region's first byte; a write-only descriptor cannot take shared
// locks, so it takes an exclusive lock on one free byte of the region's slots.
//
// Marks are taken before probing, so of two conflicting opens racing each
// other at least one sees the other. Both may see each other and back off,
// hence a few tries with a short random pause before reporting a sharing
// violation.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/file_internal.h"

namespace platform::detail {

namespace {

constexpr off_t kSentinelBase = off_t{1} << 62;
constexpr off_t kRegionSpan = off_t{1} << 20;
constexpr off_t kSlots = 4096;  // write-only opens of one file at the same time
constexpr int kAttempts = 4;

enum Region { kReading = 0, kWriting = 1, kNoReading = 2, kNoWriting = 3, kRegionCount = 4 };

off_t RegionStart(Region r) { return kSentinelBase + static_cast<off_t>(r) * kRegionSpan; }

struct flock MakeLock(short type, off_t start, off_t len) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = len;
  fl.l_pid = 0;  // required by open-file-description locks
  return fl;
}

// Locking that the file system does not offer at all.
bool Unsupported(int err) { return err == ENOLCK || err == EINVAL || err == EOPNOTSUPP || err == ENOSYS; }

// 0 on success, else the errno value; EAGAIN means "held by someone else".
int TryLock(int fd, short type, off_t start, off_t len) {
  struct flock fl = MakeLock(type, start, len);
  for (;;) {
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return 0;
    if (errno == EINTR) continue;
    return errno == EACCES ? EAGAIN : errno;
  }
}

// 0 when free, EAGAIN when someone else holds a lock there, else errno.
int Probe(int fd, off_t start, off_t len) {
  struct flock fl = MakeLock(F_WRLCK, start, len);
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return errno;
  return fl.l_type == F_UNLCK ? 0 : EAGAIN;
}

int Mark(int fd, bool fdReadable, Region r) {
  const off_t start = RegionStart(r);
  if (fdReadable) return TryLock(fd, F_RDLCK, start, 1);
  for (off_t slot = 1; slot <= kSlots; ++slot) {
    const int err = TryLock(fd, F_WRLCK, start + slot, 1);
    if (err != EAGAIN) return err;
  }
  return EMFILE;
}

int ProbeRegion(int fd, Region r) { return Probe(fd, RegionStart(r), kSlots + 1); }

void Unmark(int fd) {
  struct flock fl = MakeLock(F_UNLCK, kSentinelBase, kRegionSpan * kRegionCount);
  fcntl(fd, F_OFD_SETLK, &fl);
}

void PauseBeforeRetry() {
  thread_local std::minstd_rand random(static_cast<unsigned>(reinterpret_cast<uintptr_t>(&random)) ^
                                       static_cast<unsigned>(getpid()));
  timespec ts{0, static_cast<long>(200000 + random() % 800000)};  // 0.2 to 1 ms
  nanosleep(&ts, nullptr);
}

}  // namespace

ShareRequest MakeShareRequest(Access access, Share share) {
  ShareRequest r;
  r.read = access == Access::read || access == Access::readWrite;
  r.write = access == Access::write || access == Access::readWrite;
  r.othersRead = share != Share::exclusive;
  r.othersWrite = share == Share::denyNone;
  return r;
}

uint32_t RegisterOpen(int fd, bool fdReadable, const ShareRequest& request) {
  struct Need {
    bool active;
    Region mark;
  };
  const Need marks[] = {{request.read, kReading},
                        {request.write, kWriting},
                        {!request.othersRead, kNoReading},
                        {!request.othersWrite, kNoWriting}};
  const Need probes[] = {{request.read, kNoReading},
                         {request.write, kNoWriting},
                         {!request.othersRead, kReading},
                         {!request.othersWrite, kWriting}};

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) PauseBeforeRetry();
    for (const Need& m : marks) {
      if (!m.active) continue;
      const int err = Mark(fd, fdReadable, m.mark);
      if (err == 0) continue;
      Unmark(fd);
      // Without locks (some network file systems) there is no sharing to
      // enforce; the open proceeds as it would on a plain POSIX system.
      if (Unsupported(err)) return kErrorSuccess;
      return err == EAGAIN ? kErrorSharingViolation : WinErrorFromErrno(err);
    }
    bool conflict = false;
    for (const Need& p : probes) {
      if (!p.active) continue;
      const int err = ProbeRegion(fd, p.mark);
      if (err == EAGAIN) {
        conflict = true;
        break;
      }
      if (err != 0 && !Unsupported(err)) {
        Unmark(fd);
        return WinErrorFromErrno(err);
      }
    }
    if (!conflict) return kErrorSuccess;
    Unmark(fd);
  }
  return kErrorSharingViolation;
}

bool OthersDenyWriting(int fd) { return ProbeRegion(fd, kNoWriting) == EAGAIN; }

uint64_t DataLimit() { return static_cast<uint64_t>(kSentinelBase); }

bool RangeLockedByOthers(int fd, uint64_t position, uint64_t count) {
  if (count == 0 || position >= DataLimit()) return false;
  if (count > DataLimit() - position) count = DataLimit() - position;
  return Probe(fd, static_cast<off_t>(position), static_cast<off_t>(count)) == EAGAIN;
}

}  // namespace platform::detail
