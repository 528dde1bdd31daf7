/*
 * Names, lists and thins out the backup files kept in the user's state folder. NewDeviceBackupPath
 * prepares the folder and returns an unused name; once the file has been written there,
 * FinishDeviceBackup narrows its permissions and removes the oldest ones beyond
 * kDeviceBackupsKept. Age is read from the UTC stamp in the name, not from the file's times.
 */
#include "device_backups.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <system_error>

#include "platform/user_dirs.h"

namespace varno {

namespace fs = std::filesystem;

namespace {

// The whole name must match, so other files in the folder are neither listed nor removed.
const std::regex& BackupName() {
  static const std::regex name(R"(device-\d{8}-\d{6}(-\d+)?\.pab)");
  return name;
}

// The moment and the "-n" of a backup's name, so that the order of names
// is the order in which they were taken.
std::pair<std::string, long> SortKey(const std::string& name) {
  // Needs a name that matched BackupName. "device-" is 7 characters, the stamp 15 and ".pab" 4,
  // which makes 26; a longer name has its number from position 23. No number counts as 1, and
  // comparing as numbers puts "-10" after "-2".
  const std::string stamp = name.substr(7, 15);
  long n = 1;
  if (name.size() > 26) n = std::strtol(name.c_str() + 23, nullptr, 10);
  return {stamp, n};
}

}  // namespace

std::string UtcStamp(std::time_t now) {
  using namespace std::chrono;
  const sys_seconds t{seconds{now}};
  // Rounds down to midnight, so the remainder is the time of day.
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> time{t - day};
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()));
  return stamp;
}

std::string DeviceBackupFolder() {
  const std::string state = platform::XdgStateHome();
  return state.empty() ? std::string() : state + "/varno/backups";
}

std::string NewDeviceBackupPath(std::time_t now, std::string* error) {
  const std::string folder = DeviceBackupFolder();
  if (folder.empty()) {
    *error = "no home folder is known";
    return {};
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    *error = folder + ": " + ec.message();
    return {};
  }
  // The backups hold the whole address book: nobody else may look in.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) {
    *error = folder + ": " + ec.message();
    return {};
  }
  const std::string stamp = UtcStamp(now);
  std::string path = folder + "/device-" + stamp + ".pab";
  // A second backup within the same second gets "-2", the next "-3".
  for (int n = 2; fs::exists(path, ec); ++n) path = folder + "/device-" + stamp + "-" + std::to_string(n) + ".pab";
  return path;
}

std::vector<std::string> ListDeviceBackups(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With `ec` given, a folder that cannot be opened yields an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && std::regex_match(name, BackupName())) names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return SortKey(a) < SortKey(b); });
  // The folder is added only after sorting, because SortKey counts positions in the bare name.
  for (std::string& n : names) n = folder + "/" + n;
  return names;
}

void FinishDeviceBackup(const std::string& path) {
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  const std::string folder = fs::path(path).parent_path().string();
  const std::vector<std::string> all = ListDeviceBackups(folder);
  // The list is oldest first, so the newest stay. Adding on the left avoids an unsigned
  // subtraction below zero: with a limit of 10, 12 files lose the first two and 3 files lose none.
  for (size_t i = 0; i + kDeviceBackupsKept < all.size(); ++i) fs::remove(all[i], ec);
}

}  // namespace varno
