#include "platform/device_write_note.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/clock.h"
#include "platform/device_backups.h"
#include "platform/errors.h"

namespace platform {
namespace {

constexpr char kNoteSuffix[] = ".writing";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A new name, or a name gone, reaches the disk with its folder.
void SyncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// The writer's hold on its note: a lock on the note's first byte.
// F_OFD locks belong to the open, so a second open in the same process
// (a reader looking for notes) meets it as another program would.
int LockNote(int fd, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 1;
  while (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || text.size() > 65536) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

std::string Field(std::string_view text, const std::string& key) {
  const std::string start = key + "=";
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (text.compare(at, start.size(), start) == 0) {
      return std::string(text.substr(at + start.size(), end - at - start.size()));
    }
    at = end + 1;
  }
  return {};
}

// Texts stay on one line of the note.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

enum class NoteState { none, inProgress, unfinished };

// Whether the note at `path` is held by a living writer. A note whose
// writer ended a moment ago is gone from its folder once we hold it.
NoteState Probe(const std::string& path, std::string* text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return NoteState::none;
  NoteState state = NoteState::inProgress;
  struct stat st {};
  if (LockNote(fd, F_RDLCK) == 0) {
    state = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 0 ? NoteState::unfinished : NoteState::none;
    if (state == NoteState::unfinished && text != nullptr) *text = ReadAll(fd);
  }
  ::close(fd);
  return state;
}

// True for ".<name>.writing.XXXXXX", where Begin writes a note before it
// gives the note its name.
bool IsNoteInTheMaking(const std::string& entry) {
  const std::string marker = std::string(kNoteSuffix) + ".";
  const size_t at = entry.rfind(marker);
  return !entry.empty() && entry[0] == '.' && at != std::string::npos && entry.size() == at + marker.size() + 6;
}

template <typename Visit>
void ForEachEntry(Visit visit) {
  const std::string folder = DeviceBackupFolder();
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* e = ::readdir(dir)) visit(folder, std::string(e->d_name));
  ::closedir(dir);
}

}  // namespace

CNotedWrite ParseWriteNote(const std::string& notePath, std::string_view text) {
  CNotedWrite w;
  w.notePath = notePath;
  w.backupPath =
      EndsWith(notePath, kNoteSuffix) ? notePath.substr(0, notePath.size() - (sizeof kNoteSuffix - 1)) : notePath;
  w.begun = OneLine(Field(text, "begun"));
  w.what = OneLine(Field(text, "what"));
  return w;
}

CDeviceWriteNote::~CDeviceWriteNote() { End(); }

uint32_t CDeviceWriteNote::Begin(const std::string& backupPath, const std::string& what, std::time_t when) {
  End();
  const std::string path = backupPath + kNoteSuffix;
  const std::string folder = FolderOf(path);
  // The note is made whole under a name of its own and held before it is
  // given its name: whoever finds it by that name finds it complete, and
  // held while its writer lives.
  const std::string pattern = folder + "/." + path.substr(folder.size() + 1) + ".XXXXXX";
  std::string temp;
  int fd = -1;
  int err = 0;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = pattern;
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return WinErrorFromErrno(errno);
    err = LockNote(fd, F_WRLCK);
    // Someone looking for notes may have taken it for the leftover of a
    // killed writer in the moment before the hold: then make another.
    struct stat st {};
    if (err == 0 && (::fstat(fd, &st) != 0 || st.st_nlink == 0)) {
      ::close(fd);
      fd = -1;
      if (attempt >= 10) return kErrorSharingViolation;
    }
  }
  const std::string text = "backup=" + OneLine(backupPath) + "\nbegun=" + FormatUtc(when, "%Y-%m-%d %H:%M:%S UTC") +
                           "\nwhat=" + OneLine(what) + "\npid=" + std::to_string(::getpid()) + "\n";
  errno = 0;
  if (err == 0 && !WriteAll(fd, text)) err = errno != 0 ? errno : EIO;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    ::close(fd);
    return WinErrorFromErrno(err);
  }
  SyncFolder(folder);
  m_fd = fd;
  m_path = path;
  return kErrorSuccess;
}

void CDeviceWriteNote::End() {
  if (m_fd < 0) return;
  // Gone from the folder before the hold ends, so nobody takes the note of
  // a finished write for one that never finished.
  ::unlink(m_path.c_str());
  SyncFolder(FolderOf(m_path));
  ::close(m_fd);
  m_fd = -1;
  m_path.clear();
}

std::vector<CNotedWrite> FindUnfinishedWrites() {
  std::vector<CNotedWrite> found;
  ForEachEntry([&](const std::string& folder, const std::string& entry) {
    const std::string path = folder + "/" + entry;
    if (IsNoteInTheMaking(entry)) {
      // Its writer died before the note was complete, so before the first
      // packet: nothing to tell, nothing to keep.
      if (Probe(path, nullptr) == NoteState::unfinished) ::unlink(path.c_str());
      return;
    }
    if (entry[0] == '.' || !EndsWith(entry, kNoteSuffix)) return;
    std::string text;
    if (Probe(path, &text) != NoteState::unfinished) return;
    found.push_back(ParseWriteNote(path, text));
  });
  std::sort(found.begin(), found.end(),
            [](const CNotedWrite& a, const CNotedWrite& b) { return a.notePath < b.notePath; });
  return found;
}

void SettleUnfinishedWrite(const CNotedWrite& write) {
  // Only while nobody holds it: a name is never given twice, but be sure.
  if (Probe(write.notePath, nullptr) != NoteState::unfinished) return;
  if (::unlink(write.notePath.c_str()) == 0) SyncFolder(FolderOf(write.notePath));
}

std::set<std::string> BackupsOfNotedWrites() {
  std::set<std::string> backups;
  ForEachEntry([&](const std::string& folder, const std::string& entry) {
    if (entry[0] != '.' && EndsWith(entry, kNoteSuffix)) {
      backups.insert(folder + "/" + entry.substr(0, entry.size() - (sizeof kNoteSuffix - 1)));
    }
  });
  return backups;
}

}  // namespace platform
