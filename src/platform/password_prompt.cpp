#include "platform/password_prompt.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

// Restores the terminal's echo on every way out.
class CEchoOff {
 public:
  explicit CEchoOff(int fd) : m_fd(fd) {
    if (tcgetattr(fd, &m_saved) == 0) {
      termios quiet = m_saved;
      quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      m_bChanged = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
  }
  ~CEchoOff() {
    if (m_bChanged) tcsetattr(m_fd, TCSAFLUSH, &m_saved);
  }
  CEchoOff(const CEchoOff&) = delete;
  CEchoOff& operator=(const CEchoOff&) = delete;

 private:
  int m_fd;
  termios m_saved{};
  bool m_bChanged = false;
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
