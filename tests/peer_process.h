// A second process for the tests between processes, with a line-based
// conversation over its standard input and output.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace peers {

class CPeer {
 public:
  // Runs `args` (the program is looked up in PATH).
  explicit CPeer(std::vector<std::string> args) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (rc != 0) throw std::runtime_error("posix_spawn");
    m_in = ::fdopen(toChild[1], "w");
    m_out = ::fdopen(fromChild[0], "r");
  }
  ~CPeer() {
    Kill();
    if (m_in) std::fclose(m_in);
    if (m_out) std::fclose(m_out);
  }

  std::string ReadLine() {
    char line[128];
    if (std::fgets(line, sizeof line, m_out) == nullptr) return "<eof>";
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  void WriteLine(const char* line) {
    std::fprintf(m_in, "%s\n", line);
    std::fflush(m_in);
  }
  // Waits for the process to end by itself.
  // Returns its exit status (-1 when it did not exit by itself).
  int Wait() {
    if (m_pid <= 0) return -1;
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Ends the process at once, wherever it is, and reaps it.
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  FILE* m_in = nullptr;
  FILE* m_out = nullptr;
};

// A program started with standard input from /dev/null and its output and
// error output going to files, for tests that let it run, stop it at a
// moment of their choosing or wait for it, and then read what it said.
class CProgram {
 public:
  CProgram(std::vector<std::string> args, const std::string& outFile, const std::string& errFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) m_pid = -1;
  }
  ~CProgram() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      Wait();
    }
  }
  CProgram(const CProgram&) = delete;
  CProgram& operator=(const CProgram&) = delete;

  bool Started() const { return m_pid > 0 || m_ended; }
  void Signal(int sig) const {
    if (m_pid > 0) ::kill(m_pid, sig);
  }
  // Whether it has ended, without waiting.
  bool Ended() {
    if (m_pid > 0 && ::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
      m_pid = -1;
      m_ended = true;
    }
    return m_ended;
  }
  // Waits for the end: the raw wait status (WIFEXITED, WTERMSIG ...).
  int Wait() {
    if (m_pid > 0) {
      ::waitpid(m_pid, &m_status, 0);
      m_pid = -1;
      m_ended = true;
    }
    return m_status;
  }

 private:
  pid_t m_pid = -1;
  bool m_ended = false;
  int m_status = 0;
};

}  // namespace peers
