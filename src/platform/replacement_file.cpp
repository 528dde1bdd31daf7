#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/file.h"
#include "platform/file_internal.h"

namespace platform {

namespace {

// The process's umask, read without changing it (umask(2) both reads and
// sets, which races with other threads creating files).
mode_t CurrentUmask() {
  if (FILE* f = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      unsigned mask = 0;
      if (std::sscanf(line, "Umask: %o", &mask) == 1) {
        std::fclose(f);
        return static_cast<mode_t>(mask);
      }
    }
    std::fclose(f);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// A symbolic link is followed, so the file it names gets the new content and
// the link stays a link.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

// Gives the new file `fd` the owner and group of the file it replaces where
// we may (a shared folder's group, say), and returns the mode to give it.
mode_t TakeOverOwner(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only root may give a file away; the replacement then belongs to us.
    }
  }
  return old.st_mode & 07777;
}

// A rename reaches the disk only with the folder's entry.
void SyncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    // The new content is in place and reads back whole; a folder that cannot
    // sync (some file systems refuse folders) leaves old or new after a power
    // loss, never a mix, so it is no failure of the replacement.
    if (detail::InjectedErrno(FileCall::syncFolder, folder) == 0) ::fsync(dir);
    ::close(dir);
  }
}

// fsync as the test hook lets it happen; 0 or the errno value.
int SyncFile(int fd, const std::string& path) {
  if (const int injected = detail::InjectedErrno(FileCall::sync, path)) return injected;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int RenameFile(const std::string& from, const std::string& to) {
  if (const int injected = detail::InjectedErrno(FileCall::rename, to)) return injected;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A writer holds a lock on this byte of its temporary file for as long as
// it works on it; the system drops the lock when the writer dies, however it
// dies. The byte lies beyond data and sharing marks, where nobody else looks.
constexpr off_t kWriterMark = std::numeric_limits<off_t>::max() - 1;

int LockWriterMark(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kWriterMark;
  fl.l_len = 1;
  while (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// True for ".<name>.XXXXXX", the names Begin gives its temporary files
// beside <name> (mkostemp fills the six places with letters and digits).
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string prefix = "." + name + ".";
  if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < entry.size(); ++i) {
    const char c = entry[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Removes the temporary files that writers of `name` left in `folder` when
// they were killed or lost power: ours by name and owner, and held by no
// living writer. Files of other names, other owners or other kinds stay.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (!IsTemporaryOf(entry, name)) continue;
    struct stat named {};
    if (::fstatat(dirFd, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) continue;
    const int fd = ::openat(dirFd, entry.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat held {};
    // A writer that still works on it holds the mark; one that is only
    // being born takes the mark after us, finds its file gone, and starts
    // another (Begin).
    if (LockWriterMark(fd) == 0 && ::fstat(fd, &held) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      ::unlinkat(dirFd, entry.c_str(), 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

struct CReplacementFile::Impl {
  int fd = -1;
  std::string target;  // as the caller named it, for error reports
  std::string real;    // the file that is replaced
  std::string folder;
  std::string tempPath;  // empty when no temporary file exists
  CFile held;            // the present target, while BeginHeld holds it
  bool ownerOnly = false;
  bool readableByAll = false;

  [[noreturn]] void Fail(uint32_t code) const { detail::ThrowFileError(code, target); }

  void Discard() {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    if (!tempPath.empty()) {
      ::unlink(tempPath.c_str());
      tempPath.clear();
    }
  }
};

CReplacementFile::CReplacementFile() : m_impl(std::make_unique<Impl>()) {}

CReplacementFile::~CReplacementFile() { Abort(); }

uint32_t CReplacementFile::Begin(const std::string& targetPath, CFileException* error) {
  Abort();
  Impl& d = *m_impl;
  d.target = targetPath;
  auto fail = [&](uint32_t code) {
    if (error != nullptr) *error = detail::MakeException(code, targetPath);
    return code;
  };

  d.real = ResolveTarget(targetPath);
  const size_t slash = d.real.find_last_of('/');
  d.folder = slash == std::string::npos ? "." : slash == 0 ? "/" : d.real.substr(0, slash);
  const std::string name = slash == std::string::npos ? d.real : d.real.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return fail(kErrorPathNotFound);

  // Only a regular file is replaced: renaming over a folder, a device such
  // as /dev/null or a pipe would take the name away from what it was.
  struct stat st {};
  if (::stat(d.real.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail(kErrorAccessDenied);

  RemoveAbandonedTemporaries(d.folder, name);

  // A hidden name of our own beside the target: same file system for the
  // rename, and mkostemp's random part keeps two writers apart.
  for (int attempt = 0;; ++attempt) {
    std::string pattern = (slash == std::string::npos ? std::string() : d.folder + "/") + "." + name + ".XXXXXX";
    const int injected = detail::InjectedErrno(FileCall::create, d.real);
    const int fd = injected != 0 ? -1 : ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
      const int err = injected != 0 ? injected : errno;
      if (err == ENOENT || err == ENOTDIR) return fail(kErrorPathNotFound);
      return fail(WinErrorFromErrno(err));
    }
    // Claim the file before anything is written to it. Another writer's
    // clean-up may have taken it for abandoned in the moment between its
    // creation and the claim: then it is gone (or going), and we make another.
    const int lockErr = LockWriterMark(fd);
    struct stat st {};
    if (lockErr == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
      d.fd = fd;
      d.tempPath = pattern;
      return kErrorSuccess;
    }
    ::close(fd);
    if (lockErr != 0 && lockErr != EAGAIN && lockErr != EACCES) {
      // A file system without locks: the file is ours all the same.
      const int again = ::open(pattern.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
      if (again >= 0) {
        d.fd = again;
        d.tempPath = pattern;
        return kErrorSuccess;
      }
    }
    if (attempt >= 10) return fail(kErrorSharingViolation);
  }
}

void CReplacementFile::Write(const void* buffer, size_t count) {
  Impl& d = *m_impl;
  if (d.fd < 0) d.Fail(kErrorInvalidHandle);
  if (count == 0) return;
  if (!detail::TakeWriteBudget(count)) d.Fail(kErrorDiskFull);
  const int err = detail::WriteAll(d.fd, buffer, count, d.target);
  if (err != 0) d.Fail(WinErrorFromErrno(err));
}

void CReplacementFile::Commit(const CFile* heldTarget) {
  Impl& d = *m_impl;
  if (heldTarget == nullptr && d.held.IsOpen()) heldTarget = &d.held;
  if (d.fd < 0) d.Fail(kErrorInvalidHandle);

  if (const int err = SyncFile(d.fd, d.target)) d.Fail(WinErrorFromErrno(err));

  struct stat st {};
  mode_t mode;
  if (::stat(d.real.c_str(), &st) == 0) {
    mode = TakeOverOwner(d.fd, st);
    // Windows refuses to replace a file that someone holds with "deny
    // write"; the address book's lock handle relies on that.
    if (heldTarget != nullptr && heldTarget->IsOpen()) {
      // Our own open's locks never count against us through its own descriptor.
      if (detail::OthersDenyWriting(heldTarget->Descriptor())) d.Fail(kErrorSharingViolation);
    } else {
      const int probe = ::open(d.real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      if (probe >= 0) {
        const bool held = detail::OthersDenyWriting(probe);
        ::close(probe);
        if (held) d.Fail(kErrorSharingViolation);
      }
    }
  } else {
    mode = d.readableByAll ? 0644 : 0666 & ~CurrentUmask();
  }
  if (d.ownerOnly) mode = 0600;
  if (::fchmod(d.fd, mode) != 0) d.Fail(WinErrorFromErrno(errno));

  // The new file stays open, and so claimed, until it has taken the
  // target's place: a writer cleaning up after killed writers must not take
  // it for abandoned in between. Its bytes are on the disk (synced above), so
  // what the close says afterwards cannot concern them.
  if (const int err = RenameFile(d.tempPath, d.real)) d.Fail(WinErrorFromErrno(err));
  d.tempPath.clear();
  const int fd = d.fd;
  d.fd = -1;
  detail::InjectedErrno(FileCall::close, d.target);
  ::close(fd);
  d.held.Abort();  // the new content is in place: others may have the file now
  SyncFolder(d.folder);
}

void CReplacementFile::SetOwnerOnly(bool ownerOnly) { m_impl->ownerOnly = ownerOnly; }

void CReplacementFile::SetReadableByAll(bool readableByAll) { m_impl->readableByAll = readableByAll; }

const std::string& CReplacementFile::TemporaryPath() const { return m_impl->tempPath; }

uint32_t ReplaceFileWith(const std::string& staged, const std::string& target) {
  const std::string real = ResolveTarget(target);
  struct stat st {};
  mode_t mode = 0666 & ~CurrentUmask();
  const int fd = ::open(staged.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return detail::OpenErrorFromErrno(errno, staged);
  uint32_t rc = kErrorSuccess;
  if (::stat(real.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) rc = kErrorAccessDenied;
    mode = TakeOverOwner(fd, st);
  }
  if (rc == kErrorSuccess) {
    if (const int err = SyncFile(fd, real)) rc = WinErrorFromErrno(err);
  }
  if (rc == kErrorSuccess && ::fchmod(fd, mode) != 0) rc = WinErrorFromErrno(errno);
  ::close(fd);
  if (rc == kErrorSuccess) {
    if (const int err = RenameFile(staged, real)) rc = WinErrorFromErrno(err);
  }
  if (rc == kErrorSuccess) {
    const size_t slash = real.find_last_of('/');
    SyncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : real.substr(0, slash));
  }
  return rc;
}

void CReplacementFile::Abort() {
  m_impl->Discard();
  m_impl->held.Abort();
}

uint32_t CReplacementFile::BeginHeld(const std::string& targetPath, Share share, CFileException* error) {
  // A missing file or folder is reported by the creation of the new file.
  if (const uint32_t rc = Begin(targetPath, error)) return rc;
  CFileException heldError;
  const uint32_t rc = m_impl->held.Open(targetPath, Access::write, share, Disposition::openExisting, &heldError);
  if (rc != 0 && rc != kErrorFileNotFound && rc != kErrorPathNotFound) {
    Abort();
    if (error != nullptr) *error = heldError;
    return rc;
  }
  return 0;
}

}  // namespace platform
