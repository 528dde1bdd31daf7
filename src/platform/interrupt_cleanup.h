// What a command-line program leaves behind when it is interrupted (Ctrl-C,
// a hang-up, kill): the temporary files it was writing are removed, and it
// then ends as the signal would have ended it. Work that must not stop
// halfway (a write to the device) holds the interruptions until it is done.
#pragma once
#include <signal.h>

#include <string>

namespace platform {

// Handles SIGINT, SIGTERM, SIGHUP and SIGQUIT for the rest of the process.
void InstallInterruptCleanup();

// Files removed on an interruption until they are forgotten; a handful at a
// time (the ones of the operation in progress). A folder goes too, once the
// files remembered in it have gone.
void RememberTemporaryFile(const std::string& path);
void ForgetTemporaryFile(const std::string& path);

// Remembers a name for as long as the object lives.
class CTemporaryName {
 public:
  explicit CTemporaryName(std::string path) : m_path(std::move(path)) { RememberTemporaryFile(m_path); }
  ~CTemporaryName() { ForgetTemporaryFile(m_path); }
  CTemporaryName(const CTemporaryName&) = delete;
  CTemporaryName& operator=(const CTemporaryName&) = delete;

 private:
  std::string m_path;
};

// Which signals a hold keeps waiting.
enum class HeldSignals {
  // SIGINT, SIGTERM and SIGHUP. SIGQUIT stays the way out for a user who
  // must stop at once: for work that may take long (a write to a device
  // that keeps answering busy).
  interruptions,
  // SIGQUIT as well: for work of moments whose leftovers only it could
  // remove, such as a file the library makes, whose temporary files and
  // new target are its own until the call returns.
  allButKill,
};

// While one lives, the signals it holds wait: the work it guards runs to
// its end, on every thread, and the program ends as the first of them
// asked when the last holder of that signal goes. Needs
// InstallInterruptCleanup; SIGKILL is never held.
class CHeldInterruptions {
 public:
  explicit CHeldInterruptions(HeldSignals which = HeldSignals::interruptions);
  ~CHeldInterruptions();
  CHeldInterruptions(const CHeldInterruptions&) = delete;
  CHeldInterruptions& operator=(const CHeldInterruptions&) = delete;

  // The signal that came while held and takes effect when the hold ends;
  // 0 while none did.
  int Pending() const;

 private:
  HeldSignals m_which;
  sigset_t m_previousMask;
};

// A signal that some hold keeps waiting, 0 when none: work that waits for
// something (a file another program holds) stops waiting then, as the
// program is to end.
int PendingInterruption();

}  // namespace platform
