#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include "platform/errors.h"
#include "platform/file.h"
#include "platform/file_internal.h"
#include "platform/path_info.h"
#include "platform/user_dirs.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// Hives are small; anything beyond this is not a registry file.
constexpr off_t kMaxHiveBytes = off_t{16} * 1024 * 1024;

std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

const char* NonEmptyEnv(const char* name) {
  const char* v = std::getenv(name);
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A user's registry is his alone; the machine's is read by every user (the
// launcher finds the companions there), so its folder must be open to all.
unsigned FolderMode(RegistryHive hive) { return hive == RegistryHive::LocalMachine ? 0755 : 0700; }

// The whole file; false with the Windows code when it cannot be read.
bool ReadWhole(const std::string& path, std::string* bytes, uint32_t* error) {
  const int injected = detail::InjectedErrno(FileCall::open, path);
  const int fd = injected != 0 ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = injected != 0 ? injected : errno;
    *error = (err == ENOENT || err == ENOTDIR) ? kErrorFileNotFound : WinErrorFromErrno(err);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxHiveBytes) {
    ::close(fd);
    *error = S_ISREG(st.st_mode) ? kErrorFileTooLarge : kErrorInvalidData;
    return false;
  }
  bytes->clear();
  char buffer[16384];
  for (;;) {
    const int injectedRead = detail::InjectedErrno(FileCall::read, path);
    const ssize_t n = injectedRead != 0 ? -1 : ::read(fd, buffer, sizeof buffer);
    if (n < 0 && injectedRead == 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = WinErrorFromErrno(injectedRead != 0 ? injectedRead : errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes->append(buffer, static_cast<size_t>(n));
    if (bytes->size() > static_cast<size_t>(kMaxHiveBytes)) {
      ::close(fd);
      *error = kErrorFileTooLarge;
      return false;
    }
  }
  ::close(fd);
  return true;
}

// What keeps a hive from being read, for the log.
std::string ReadProblem(uint32_t error) {
  if (error == kErrorFileTooLarge) {
    return "is " + SizeLimitText(static_cast<uint64_t>(kMaxHiveBytes)) +
           ", more than a registry file holds, and is not read";
  }
  return "cannot be read (error " + std::to_string(error) + ")";
}

// A broken file is reported once per version of it, not on every read.
void ReportBrokenOnce(const std::string& path, const CRegFile& file) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  static std::mutex m;
  static std::set<std::tuple<std::string, int64_t, int64_t, int64_t>> reported;
  {
    std::lock_guard<std::mutex> lock(m);
    const auto version = std::make_tuple(path, static_cast<int64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
                                         static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    if (!reported.insert(version).second) return;
  }
  CRegistry::Log("registry file " + path + " line " + std::to_string(file.BadLine()) + ": " + file.Problem() +
                 "; that line is ignored, and the file is not rewritten until it is mended");
}

// An exclusive lock on the hive's folder for the read-modify-write of its
// file: whole-file replacement changes the file's inode, so the lock cannot
// sit on the file itself.
class CFolderLock {
 public:
  explicit CFolderLock(const std::string& folder) {
    m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
      m_error = WinErrorFromErrno(errno);
      return;
    }
    // A writer holds the lock for milliseconds; a peer that holds it for
    // seconds is stuck, and waiting on it for ever would hang us too.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
        m_error = errno == EWOULDBLOCK ? kErrorSharingViolation : WinErrorFromErrno(errno);
        ::close(m_fd);
        m_fd = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~CFolderLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
  }
  CFolderLock(const CFolderLock&) = delete;
  CFolderLock& operator=(const CFolderLock&) = delete;
  uint32_t Error() const { return m_error; }

 private:
  int m_fd = -1;
  uint32_t m_error = 0;
};

}  // namespace

const char* CRegistry::HiveName(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

std::string CRegistry::HivePath(RegistryHive hive) {
  const std::string file = std::string(HiveName(hive)) + ".reg";
  if (const char* dir = NonEmptyEnv("VARNO_REGISTRY_DIR")) return std::string(dir) + "/" + file;
  if (hive == RegistryHive::LocalMachine) return "/etc/varno/" + file;
  // With no home folder known there is no user hive: an empty path reads as
  // absent and is refused as a place to write, never the file system's root.
  const std::string base = XdgConfigHome();
  return base.empty() ? std::string() : base + "/varno/" + file;
}

void CRegistry::SetLogSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  Sink() = std::move(sink);
}

void CRegistry::Log(const std::string& line) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  if (Sink()) {
    Sink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

uint32_t CRegKey::Open(RegistryHive hive, std::string_view path) {
  Close();
  m_path = CRegistry::HivePath(hive);
  std::string bytes;
  uint32_t error = 0;
  if (!ReadWhole(m_path, &bytes, &error)) {
    if (error != kErrorFileNotFound) {
      CRegistry::Log("registry file " + m_path + " " + ReadProblem(error));
    }
    return kErrorFileNotFound;
  }
  auto file = std::make_shared<CRegFile>(CRegistry::HiveName(hive));
  if (!file->Parse(bytes)) ReportBrokenOnce(m_path, *file);
  if (!file->KeyExists(path)) return kErrorFileNotFound;
  m_file = std::move(file);
  m_key = std::string(path);
  return kErrorSuccess;
}

uint32_t CRegKey::QueryString(std::string_view name, size_t maxChars, std::u16string* out) const {
  if (!m_file) return kErrorInvalidHandle;
  const RegValue* v = m_file->FindValue(m_key, name);
  if (v == nullptr) return kErrorFileNotFound;
  if (v->type != kRegSz && v->type != kRegExpandSz) return kErrorInvalidData;
  std::u16string text;
  for (size_t i = 0; i + 1 < v->data.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(v->data[i] | (v->data[i + 1] << 8));
    if (c == u'\0') break;
    text.push_back(c);
  }
  if (text.size() > maxChars) return kErrorMoreData;
  *out = std::move(text);
  return kErrorSuccess;
}

uint32_t CRegKey::QueryBinary(std::string_view name, size_t size, std::vector<uint8_t>* out) const {
  if (!m_file) return kErrorInvalidHandle;
  const RegValue* v = m_file->FindValue(m_key, name);
  if (v == nullptr) return kErrorFileNotFound;
  if (v->type != kRegBinary && v->type != kRegDword) return kErrorInvalidData;
  if (v->data.size() > size) return kErrorMoreData;
  if (v->data.size() < size) return kErrorInvalidData;
  *out = v->data;
  return kErrorSuccess;
}

uint32_t CRegKey::SetValue(RegistryHive hive, std::string_view path, const RegValue& value) {
  return Update(hive, [&](CRegFile& file) {
    file.SetValue(path, value);
    return true;
  });
}

uint32_t CRegKey::DeleteValue(RegistryHive hive, std::string_view path, std::string_view name) {
  // Nothing to take a value from: no folder is made for it.
  struct stat st {};
  const std::string hivePath = CRegistry::HivePath(hive);
  if (hivePath.empty() || (::lstat(hivePath.c_str(), &st) != 0 && errno == ENOENT)) return kErrorSuccess;
  return Update(hive, [&](CRegFile& file) { return file.DeleteValue(path, name); });
}

uint32_t CRegKey::Update(RegistryHive hive, const std::function<bool(CRegFile&)>& change) {
  const std::string hivePath = CRegistry::HivePath(hive);
  const std::string folder = ParentOf(hivePath);
  auto fail = [&](uint32_t code, const std::string& why) {
    CRegistry::Log("registry file " + hivePath + " not written: " + why);
    return code;
  };
  if (hivePath.empty()) return fail(kErrorPathNotFound, "no home folder is known for this user");
  if (const int err = MakeFolders(folder, FolderMode(hive))) {
    return fail(WinErrorFromErrno(err), "its folder cannot be made");
  }
  const CFolderLock lock(folder);
  if (lock.Error() != 0) return fail(lock.Error(), "another program keeps it locked");

  CRegFile file(CRegistry::HiveName(hive));
  std::string bytes;
  uint32_t error = 0;
  if (ReadWhole(hivePath, &bytes, &error)) {
    if (!file.Parse(bytes)) {
      return fail(kErrorInvalidData, "line " + std::to_string(file.BadLine()) + ": " + file.Problem() +
                                         "; it is left as it is until it is mended or removed");
    }
  } else if (error != kErrorFileNotFound) {
    return fail(error, "the present file " + ReadProblem(error));
  }
  if (!change(file)) return kErrorSuccess;
  const std::string text = file.Serialize();

  CReplacementFile replacement;
  replacement.SetReadableByAll(hive == RegistryHive::LocalMachine);
  CFileException exception;
  if (const uint32_t rc = replacement.Begin(hivePath, &exception)) return fail(rc, "no temporary file");
  try {
    replacement.Write(text.data(), text.size());
    replacement.Commit();
  } catch (const CFileException& e) {
    replacement.Abort();
    return fail(e.m_lOsError != 0 ? e.m_lOsError : kErrorGenFailure, "the new file could not be written");
  }
  return kErrorSuccess;
}

}  // namespace platform
