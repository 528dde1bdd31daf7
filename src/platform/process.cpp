#include "platform/process.h"

#include <dirent.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <thread>

extern char** environ;

namespace platform {

std::string ExecutablePath() {
  char path[PATH_MAX + 1];
  const ssize_t n = ::readlink("/proc/self/exe", path, PATH_MAX);
  if (n <= 0) return {};
  return std::string(path, static_cast<size_t>(n));
}

namespace {

// The argument vector of a program: its name, then the arguments.
class CArgv {
 public:
  CArgv(const std::string& program, const std::vector<std::string>& arguments) {
    m_owned.reserve(arguments.size() + 1);
    m_owned.push_back(program);
    m_owned.insert(m_owned.end(), arguments.begin(), arguments.end());
    m_argv.reserve(m_owned.size() + 1);
    for (std::string& a : m_owned) m_argv.push_back(a.data());
    m_argv.push_back(nullptr);
  }
  char** Data() { return m_argv.data(); }

 private:
  std::vector<std::string> m_owned;
  std::vector<char*> m_argv;
};

}  // namespace

int StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return ENOENT;
  CArgv argv(program, arguments);

  // The new program starts with default signal handling and nothing blocked,
  // whatever this process set up for itself.
  posix_spawnattr_t attr;
  if (const int rc = posix_spawnattr_init(&attr)) return rc;
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // Only the standard three descriptors reach the new program, whatever a
  // library of ours left open without close-on-exec.
  posix_spawn_file_actions_t actions;
  if (const int rc = posix_spawn_file_actions_init(&actions)) {
    posix_spawnattr_destroy(&attr);
    return rc;
  }
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  // glibc reports a failed exec as the result.
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.Data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return rc;

  // Reaped in the background so an ended program leaves no zombie; nobody
  // waits for its result.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return 0;
}

std::string FindOnPath(const std::string& name, const std::string& searchPath) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  size_t start = 0;
  for (;;) {
    const size_t colon = searchPath.find(':', start);
    std::string_view folder =
        std::string_view(searchPath).substr(start, colon == std::string::npos ? colon : colon - start);
    if (folder.empty()) folder = ".";
    std::string candidate;
    candidate.reserve(folder.size() + 1 + name.size());
    candidate.append(folder).append(1, '/').append(name);
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (colon == std::string::npos) return {};
    start = colon + 1;
  }
}

int BecomeProgram(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return ENOENT;
  CArgv argv(program, arguments);
  ::execv(program.c_str(), argv.Data());
  return errno;
}

int RunningThreadCount() {
  // Each thread of the process is a folder of /proc/self/task.
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(tasks)) {
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(tasks);
  return count;
}

bool AwaitThreadCount(int count, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const int now = RunningThreadCount();
    if (now < 0) return false;
    if (now <= count) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace platform
