#include "platform/password_prompt.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

// The terminal as it was before the prompt, for the signal handlers: a
// person may press Ctrl-C or Ctrl-Z at the prompt, and the terminal must not
// stay without echo.
int g_ttyFd = -1;
termios g_saved{};
termios g_quiet{};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[NSIG];
struct sigaction g_previousStop, g_previousContinue;

void OnEndingSignal(int sig) {
  ::tcsetattr(g_ttyFd, TCSANOW, &g_saved);
  // Whatever handled the signal before (removing temporary files, say) runs
  // next, then the signal ends the program as usual.
  ::sigaction(sig, &g_previous[sig], nullptr);
  ::raise(sig);
}

void OnStop(int) {
  ::tcsetattr(g_ttyFd, TCSANOW, &g_saved);
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  ::sigaction(SIGTSTP, &stop, nullptr);
  ::raise(SIGTSTP);  // stops once this handler returns
}

void OnContinue(int) {
  ::tcsetattr(g_ttyFd, TCSANOW, &g_quiet);
  struct sigaction stop {};
  stop.sa_flags = SA_RESTART;
  stop.sa_handler = &OnStop;
  ::sigaction(SIGTSTP, &stop, nullptr);
}

// Echo off for its lifetime, restored on every way out, signals included.
class CEchoOff {
 public:
  explicit CEchoOff(int fd) {
    if (tcgetattr(fd, &g_saved) != 0) return;
    g_ttyFd = fd;
    g_quiet = g_saved;
    g_quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the read of the password goes on after a stop
    action.sa_handler = &OnEndingSignal;
    for (int sig : kEndingSignals) ::sigaction(sig, &action, &g_previous[sig]);
    action.sa_handler = &OnStop;
    ::sigaction(SIGTSTP, &action, &g_previousStop);
    action.sa_handler = &OnContinue;
    ::sigaction(SIGCONT, &action, &g_previousContinue);
    m_bChanged = tcsetattr(fd, TCSAFLUSH, &g_quiet) == 0;
    m_bHandlers = true;
  }
  ~CEchoOff() {
    if (m_bChanged) tcsetattr(g_ttyFd, TCSAFLUSH, &g_saved);
    if (!m_bHandlers) return;
    for (int sig : kEndingSignals) ::sigaction(sig, &g_previous[sig], nullptr);
    ::sigaction(SIGTSTP, &g_previousStop, nullptr);
    ::sigaction(SIGCONT, &g_previousContinue, nullptr);
    g_ttyFd = -1;
  }
  CEchoOff(const CEchoOff&) = delete;
  CEchoOff& operator=(const CEchoOff&) = delete;

 private:
  bool m_bChanged = false;
  bool m_bHandlers = false;
};

}  // namespace

std::optional<std::string> PromptPassword(const std::string& prompt) {
  const int fd = open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string line;
  bool ok = false;
  {
    CEchoOff quiet(fd);
    if (write(fd, prompt.data(), prompt.size()) >= 0) {
      char c;
      while (read(fd, &c, 1) == 1) {
        if (c == '\n') {
          ok = true;
          break;
        }
        if (line.size() < 64) line += c;
      }
    }
    const char newline = '\n';
    (void)!write(fd, &newline, 1);
  }
  close(fd);
  if (!ok) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace platform
