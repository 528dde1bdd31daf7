// What a command-line program leaves behind when it is interrupted (Ctrl-C,
// a hang-up, kill): the temporary files it was writing are removed, and it
// then ends as the signal would have ended it.
#pragma once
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

}  // namespace platform
