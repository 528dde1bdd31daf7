// The diagnostic log for support: off unless the settings file beside the
// library switches it on; one line per call, appended by its own exclusive
// open so that lines of different threads and processes never interleave.
#pragma once
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <string>

#include "platform/mutex.h"

namespace trellis {

// Levels.
constexpr int LOG_ERR = 1;
constexpr int LOG_WRN = 2;
constexpr int LOG_INF = 4;
// Trace lines (the properties of every contact an import reads): only with
// "Level" 5 or more. The level has no tag of its own, so they carry "[???] ".
constexpr int LOG_TRC = 5;

// Categories.
constexpr uint32_t LOG_GEN = 1;
constexpr uint32_t LOG_DEV = 2;
constexpr uint32_t LOG_IMP = 4;
constexpr uint32_t LOG_GAD = 8;
constexpr uint32_t LOG_GBK = 16;

#define TRELLIS_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// Formats are printf formats in UTF-8; text arguments are UTF-8 as well, so
// names in any script reach the log unchanged.
class CDumpLog {
 public:
  // Constant-initialised, so the object is ready before any code of the
  // library runs at load time (the application object logs from there).
  constexpr CDumpLog() = default;
  ~CDumpLog() { delete m_pPaths; }
  CDumpLog(const CDumpLog&) = delete;
  CDumpLog& operator=(const CDumpLog&) = delete;

  void Error(uint32_t category, const char* format, ...) TRELLIS_PRINTF(3, 4);
  void Info(uint32_t category, const char* format, ...) TRELLIS_PRINTF(3, 4);
  void Result(bool success, uint32_t category, const char* format, ...) TRELLIS_PRINTF(4, 5);
  void Trace(uint32_t category, const char* format, ...) TRELLIS_PRINTF(3, 4);
  void Write(int level, uint32_t category, const char* format, va_list args);

  // The module whose ".INI" holds the settings and whose ".Log" is written
  // (or the user's own files, library_files.h); the library frame sets it
  // before the first line. Without it the log uses the module that contains
  // this code. Which files count is decided when the settings are read.
  void SetModulePath(const std::string& modulePath) EXCLUDES(m_settingsMutex);

  // Shown once when the log file cannot be written; the log then turns off.
  using FileErrorHandler = void (*)();
  void SetFileErrorHandler(FileErrorHandler handler) { m_onFileError = handler; }

  // Forgets the settings so the next line reads them again (tests only: the
  // product reads them once per load).
  void ResetForTesting();

  bool Enabled(int level, uint32_t category);

 private:
  void EnsureInitialised() EXCLUDES(m_settingsMutex);
  void Append(const std::string& line) EXCLUDES(m_settingsMutex);

  // Read without a lock on every call, so that a log that is off costs a
  // comparison: atomics, by design. The settings are stored once, under
  // m_settingsMutex, before m_bInitialised is released; after that only a
  // file error (turning the log off) and the tests write them.
  std::atomic<bool> m_bInitialised{false};
  std::atomic<int> m_nLevel{0};
  std::atomic<uint32_t> m_dwCategory{0xFFFFFFFFu};
  std::atomic<int> m_nTimeStamp{1};
  // Heap-held, so that the object itself has a constant initialiser.
  struct Paths {
    std::string m_strModulePath;
    std::string m_strLogPath;
    bool m_bPrivateLog = false;  // the user's own log: only he may read it
    bool m_bFolderMade = false;  // its folder was made (once per process)
  };
  Paths& PathsLocked() REQUIRES(m_settingsMutex);

  platform::CMutex m_settingsMutex;
  Paths* m_pPaths GUARDED_BY(m_settingsMutex) PT_GUARDED_BY(m_settingsMutex) = nullptr;
  std::atomic<FileErrorHandler> m_onFileError{nullptr};
};

// The process's log. It is never destroyed: the library's last line is
// written while the library unloads, after ordinary globals may be gone.
extern CDumpLog& g_DumpLog;

}  // namespace trellis
