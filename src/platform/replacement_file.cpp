#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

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
    ::fsync(dir);  // the new content is in place; a folder that cannot sync is no failure of it
    ::close(dir);
  }
}

}  // namespace

struct CReplacementFile::Impl {
  int fd = -1;
  std::string target;    // as the caller named it, for error reports
  std::string real;      // the file that is replaced
  std::string folder;
  std::string tempPath;  // empty when no temporary file exists
  CFile held;            // the present target, while BeginHeld holds it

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

  // A hidden name of our own beside the target: same file system for the
  // rename, and mkostemp's random part keeps two writers apart.
  std::string pattern = (slash == std::string::npos ? std::string() : d.folder + "/") + "." + name + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return fail(kErrorPathNotFound);
    return fail(WinErrorFromErrno(err));
  }
  d.fd = fd;
  d.tempPath = pattern;
  return kErrorSuccess;
}

void CReplacementFile::Write(const void* buffer, size_t count) {
  Impl& d = *m_impl;
  if (d.fd < 0) d.Fail(kErrorInvalidHandle);
  if (count == 0) return;
  if (!detail::TakeWriteBudget(count)) d.Fail(kErrorDiskFull);
  const int err = detail::WriteAll(d.fd, buffer, count);
  if (err != 0) d.Fail(WinErrorFromErrno(err));
}

void CReplacementFile::Commit(const CFile* heldTarget) {
  Impl& d = *m_impl;
  if (heldTarget == nullptr && d.held.IsOpen()) heldTarget = &d.held;
  if (d.fd < 0) d.Fail(kErrorInvalidHandle);

  if (::fsync(d.fd) != 0) d.Fail(WinErrorFromErrno(errno));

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
    mode = 0666 & ~CurrentUmask();
  }
  if (::fchmod(d.fd, mode) != 0) d.Fail(WinErrorFromErrno(errno));

  const int fd = d.fd;
  d.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) d.Fail(WinErrorFromErrno(errno));
  if (::rename(d.tempPath.c_str(), d.real.c_str()) != 0) d.Fail(WinErrorFromErrno(errno));
  d.tempPath.clear();
  d.held.Abort();  // the new content is in place: others may have the file now
  SyncFolder(d.folder);
}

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
  if (rc == kErrorSuccess && (::fsync(fd) != 0 || ::fchmod(fd, mode) != 0)) rc = WinErrorFromErrno(errno);
  ::close(fd);
  if (rc == kErrorSuccess && ::rename(staged.c_str(), real.c_str()) != 0) rc = WinErrorFromErrno(errno);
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
