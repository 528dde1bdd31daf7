#include "bench_process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

CChild::~CChild() {
  if (m_pid > 0) {
    Terminate();
    Wait();
  }
  if (m_out >= 0) ::close(m_out);
}

bool CChild::Start(const std::vector<std::string>& argv, bool quiet) {
  if (argv.empty() || m_pid > 0) return false;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  m_output.clear();
  m_start = std::chrono::steady_clock::now();
  const int rc = posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    m_pid = -1;
    ::close(out[0]);
    return false;
  }
  m_out = out[0];
  return true;
}

bool CChild::ReadUntil(std::string_view marker, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (m_out >= 0 && (marker.empty() || m_output.find(marker) == std::string::npos)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{m_out, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = ::read(m_out, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(m_out);
      m_out = -1;
      break;
    }
    m_output.append(buffer, static_cast<size_t>(n));
  }
  return marker.empty() ? m_out < 0 : m_output.find(marker) != std::string::npos;
}

double CChild::SecondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

double CChild::ResidentMiB() const {
  std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

void CChild::Terminate() {
  if (m_pid > 0) ::kill(m_pid, SIGTERM);
}

int CChild::Wait() {
  if (m_pid <= 0) return -1;
  int status = 0;
  while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
  }
  m_pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool RunToEnd(const std::vector<std::string>& argv, std::string* output) {
  CChild child;
  if (!child.Start(argv)) return false;
  child.ReadUntil({}, std::chrono::hours(1));
  const bool ok = child.Wait() == 0;
  *output = child.Output();
  return ok;
}

}  // namespace bench
