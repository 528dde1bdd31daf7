/*
 * Claims names for backup files in one folder of the user's state directory, lists them and
 * deletes the oldest. A name holds a UTC second and, from the second claim within it, a number.
 * The claiming loop and the name parser must agree on this form, or listing and pruning would miss
 * files. Pruning relies on the list being sorted oldest first.
 */
#include "platform/device_backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/path_info.h"
#include "platform/user_dirs.h"

namespace platform {
namespace {

constexpr char kPrefix[] = "device-";
constexpr char kSuffix[] = ".pab";
constexpr size_t kStampLength = 15;  // yyyyMMdd-HHmmss

bool Digits(const std::string& text, size_t from, size_t count) {
  if (from + count > text.size()) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(from + count),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// The order of a backup's name: its time, then its place among the backups
// of that second (1 for the first, which has no number). False for names
// that are no backup of ours.
bool BackupOrder(const std::string& name, std::string* stamp, unsigned long* sequence) {
  const size_t prefix = sizeof kPrefix - 1, suffix = sizeof kSuffix - 1;
  // The length check comes first: the fixed positions read below exist only in names of at least 7
  // + 15 + 4 = 26 characters.
  if (name.size() < prefix + kStampLength + suffix || name.compare(0, prefix, kPrefix) != 0 ||
      name.compare(name.size() - suffix, suffix, kSuffix) != 0) {
    return false;
  }
  if (!Digits(name, prefix, 8) || name[prefix + 8] != '-' || !Digits(name, prefix + 9, 6)) return false;
  *stamp = name.substr(prefix, kStampLength);
  const size_t rest = prefix + kStampLength, restLength = name.size() - suffix - rest;
  if (restLength == 0) {
    *sequence = 1;
    return true;
  }
  // Accepts "-2" or "-10" but not "-02", so each number has one spelling. At most five digits
  // remain, which stoul cannot overflow.
  if (name[rest] != '-' || restLength < 2 || restLength > 6 || name[rest + 1] == '0' ||
      !Digits(name, rest + 1, restLength - 1)) {
    return false;
  }
  *sequence = std::stoul(name.substr(rest + 1, restLength - 1));
  // "-1" is refused because the first backup of a second carries no number.
  return *sequence >= 2;
}

}  // namespace

std::string DeviceBackupFolder() {
  const std::string state = XdgStateHome();
  return state.empty() ? std::string() : state + "/varno/backups";
}

uint32_t ClaimDeviceBackupName(std::time_t when, std::string* path) {
  const std::string folder = DeviceBackupFolder();
  if (folder.empty()) return kErrorPathNotFound;
  if (const int err = MakePrivateFolders(folder)) return WinErrorFromErrno(err);
  const std::string base = folder + "/" + kPrefix + FormatUtc(when, "%Y%m%d-%H%M%S");
  for (int sequence = 1; sequence <= 9999; ++sequence) {
    const std::string candidate = base + (sequence == 1 ? "" : "-" + std::to_string(sequence)) + kSuffix;
    // O_EXCL makes the check and the creation one step, so two processes claiming the same second
    // get different names. The empty file keeps the name taken.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      *path = candidate;
      return kErrorSuccess;
    }
    if (errno != EEXIST) return WinErrorFromErrno(errno);
  }
  return kErrorFileExists;
}

std::vector<std::string> ListDeviceBackups() {
  struct Found {
    std::string stamp;
    unsigned long sequence;
    std::string path;
  };
  std::vector<Found> found;
  const std::string folder = DeviceBackupFolder();
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  while (const dirent* e = ::readdir(dir)) {
    Found f;
    if (!BackupOrder(e->d_name, &f.stamp, &f.sequence)) continue;
    f.path = folder + "/" + e->d_name;
    struct stat st {};
    // lstat does not follow links, so a symbolic link with a fitting name is left out.
    if (::lstat(f.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back(std::move(f));
  }
  ::closedir(dir);
  // The number is compared as a number: as text, "-10" would come before "-2".
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.stamp, a.sequence) < std::tie(b.stamp, b.sequence);
  });
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (Found& f : found) paths.push_back(std::move(f.path));
  return paths;
}

void PruneDeviceBackups(const std::set<std::string>& spare, int keep) {
  const std::vector<std::string> backups = ListDeviceBackups();
  const size_t kept = static_cast<size_t>(std::max(keep, 0));
  if (backups.size() <= kept) return;
  // With 12 backups and 10 to keep, only the two oldest are considered. A spared one is not
  // replaced by a newer one, so more than `keep` may remain.
  for (size_t i = 0; i < backups.size() - kept; ++i) {
    if (spare.count(backups[i]) == 0) ::unlink(backups[i].c_str());
  }
}

}  // namespace platform
