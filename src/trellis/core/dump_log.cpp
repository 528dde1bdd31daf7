#include "trellis/core/dump_log.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/module.h"
#include "platform/path_info.h"
#include "platform/profile.h"
#include "trellis/core/library_files.h"

namespace trellis {

namespace {
union LogHolder {
  constexpr LogHolder() : log() {}
  ~LogHolder() {}  // deliberately leaves the log alive until the process ends
  CDumpLog log;
};
constinit LogHolder g_logHolder;
}  // namespace

constinit CDumpLog& g_DumpLog = g_logHolder.log;

namespace {

const char* LevelTag(int level) {
  switch (level) {
    case LOG_ERR: return "[ERR] ";
    case LOG_WRN: return "[WRN] ";
    case LOG_INF: return "[INF] ";
    default: return "[???] ";
  }
}

const char* CategoryTag(uint32_t category) {
  switch (category) {
    case LOG_GEN: return "[GEN] ";
    case LOG_DEV: return "[DEV] ";
    case LOG_IMP: return "[IMP] ";
    case LOG_GAD: return "[GAD] ";
    case LOG_GBK: return "[GBK] ";
    default: return "[???] ";
  }
}

std::string FormatV(const char* format, va_list args) {
  char small[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

// The log is a text-mode file: each line feed is written as CR LF.
std::string ToTextMode(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 8);
  for (char c : s) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

void DefaultModuleAnchor() {}

}  // namespace

CDumpLog::Paths& CDumpLog::PathsLocked() {
  if (m_pPaths == nullptr) m_pPaths = new Paths;
  return *m_pPaths;
}

void CDumpLog::SetModulePath(const std::string& modulePath) {
  platform::CMutexLock lock(m_settingsMutex);
  PathsLocked().m_strModulePath = modulePath;
}

void CDumpLog::ResetForTesting() {
  m_bInitialised = false;
  m_nLevel = 0;
}

void CDumpLog::EnsureInitialised() {
  if (m_bInitialised.load(std::memory_order_acquire)) return;
  platform::CMutexLock lock(m_settingsMutex);
  if (m_bInitialised.load(std::memory_order_relaxed)) return;
  Paths& paths = PathsLocked();
  if (paths.m_strModulePath.empty()) {
    paths.m_strModulePath = platform::ModulePathOf(reinterpret_cast<const void*>(&DefaultModuleAnchor));
  }
  const CLibraryFiles files = LibraryFilesOf(paths.m_strModulePath);
  const platform::CProfile settings(files.settings);
  const int level = settings.GetInt("DumpLog", "Level", 0);
  if (level != 0) {
    m_dwCategory = static_cast<uint32_t>(settings.GetInt("DumpLog", "Category", -1));
    m_nTimeStamp = settings.GetInt("DumpLog", "TimeStamp", 1);
    paths.m_strLogPath = files.log;
    paths.m_bPrivateLog = files.bUsers;
    paths.m_bFolderMade = false;
  }
  m_nLevel = level;
  m_bInitialised.store(true, std::memory_order_release);
}

bool CDumpLog::Enabled(int level, uint32_t category) {
  EnsureInitialised();
  return m_nLevel.load(std::memory_order_relaxed) >= level &&
         (m_dwCategory.load(std::memory_order_relaxed) & category) != 0;
}

void CDumpLog::Trace(uint32_t category, const char* format, ...) {
  if (!Enabled(LOG_TRC, category)) return;
  va_list args;
  va_start(args, format);
  Write(LOG_TRC, category, format, args);
  va_end(args);
}

void CDumpLog::Error(uint32_t category, const char* format, ...) {
  if (!Enabled(LOG_ERR, category)) return;
  va_list args;
  va_start(args, format);
  Write(LOG_ERR, category, format, args);
  va_end(args);
}

void CDumpLog::Info(uint32_t category, const char* format, ...) {
  if (!Enabled(LOG_INF, category)) return;
  va_list args;
  va_start(args, format);
  Write(LOG_INF, category, format, args);
  va_end(args);
}

void CDumpLog::Result(bool success, uint32_t category, const char* format, ...) {
  const int level = success ? LOG_INF : LOG_ERR;
  if (!Enabled(level, category)) return;
  va_list args;
  va_start(args, format);
  Write(level, category, format, args);
  va_end(args);
}

void CDumpLog::Write(int level, uint32_t category, const char* format, va_list args) {
  if (!Enabled(level, category)) return;
  std::string line;
  if (m_nTimeStamp.load(std::memory_order_relaxed) != 0) {
    const std::time_t now = platform::WallClock();
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y/%m/%d-%H:%M:%S", &local);
    char ticks[32];
    std::snprintf(ticks, sizeof ticks, "(%010d) ", static_cast<int32_t>(platform::TickCount()));
    line += stamp;
    line += ticks;
  }
  line += CategoryTag(category);
  line += LevelTag(level);
  line += FormatV(format, args);
  Append(ToTextMode(line));
}

void CDumpLog::Append(const std::string& line) {
  std::string path;
  bool privateLog = false;
  {
    platform::CMutexLock lock(m_settingsMutex);
    Paths& paths = PathsLocked();
    path = paths.m_strLogPath;
    privateLog = paths.m_bPrivateLog;
    // The user's state folder may not exist yet; the folder beside the
    // library always does.
    if (privateLog && !paths.m_bFolderMade) {
      const size_t slash = path.find_last_of('/');
      if (slash != std::string::npos && slash > 0) platform::MakePrivateFolders(path.substr(0, slash));
      paths.m_bFolderMade = true;
    }
  }
  const platform::Creation creation = privateLog ? platform::Creation::ownerOnly : platform::Creation::everyone;
  // Another thread or process holding the file is waited out for a while;
  // past that the line is dropped rather than blocking the operation.
  for (int attempt = 0; attempt <= 100; ++attempt) {
    platform::CFile file;
    const uint32_t err = file.Open(path, platform::Access::write, platform::Share::exclusive,
                                   platform::Disposition::openAlways, nullptr, creation);
    if (err == platform::kErrorSharingViolation) continue;
    try {
      if (err != 0) throw platform::CFileException{platform::FileCauseFromWinError(err), err, path};
      const uint64_t end = file.SeekToEnd();
      try {
        file.Write(line.data(), line.size());
      } catch (const platform::CFileException&) {
        // A disk that fills up takes part of the line: cut it off again, so
        // the next reader does not meet half a line glued to the next one.
        try {
          file.SetLength(end);
        } catch (const platform::CFileException&) {
        }
        throw;
      }
      file.Close();
      return;
    } catch (const platform::CFileException&) {
      file.Abort();
      m_nLevel = 0;
      if (FileErrorHandler handler = m_onFileError.load()) handler();
      return;
    }
  }
}

}  // namespace trellis
