#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

std::string SessionPath(const std::string& name, const char* extension) {
  const SessionFolder f = SessionRuntimeFolder();
  return f.folder + "/" + name + f.suffix + extension;
}

bool FillAddress(const std::string& path, sockaddr_un* address, std::string* error) {
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  if (path.size() >= sizeof address->sun_path) {
    *error = "the socket path " + path + " is too long";
    return false;
  }
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

// The user on the other end of a connected socket.
bool PeerIsUs(int fd) {
  ucred cred{};
  socklen_t size = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
}

// A socket file of ours, or nothing at all, may be replaced.
bool CheckOwnSocket(const std::string& path, bool* exists, ino_t* inode, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      *exists = false;
      return true;
    }
    *error = path + ": " + ErrnoText(errno);
    return false;
  }
  *exists = true;
  if (!S_ISSOCK(st.st_mode)) {
    *error = path + " is not a socket";
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    *error = path + " belongs to another user";
    return false;
  }
  if (inode != nullptr) *inode = st.st_ino;
  return true;
}

}  // namespace

SessionFolder SessionRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    struct stat st {};
    // Only a private folder of the user will do: anywhere else others could
    // take the names first.
    if (::lstat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0) {
      return {runtime, ""};
    }
  }
  return {"/tmp", "-" + std::to_string(::geteuid())};
}

// ---- the lock ---------------------------------------------------------------

CInstanceLock::~CInstanceLock() { Release(); }

void CInstanceLock::Release() {
  if (m_fd >= 0) ::close(m_fd);  // the lock goes with the descriptor
  m_fd = -1;
}

CInstanceLock::State CInstanceLock::Acquire(const std::string& name, std::string* error) {
  Release();
  m_path = SessionPath(name, ".lock");
  // Never follow a link that someone else may have planted in /tmp.
  const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = m_path + ": " + ErrnoText(errno);
    return State::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    *error = m_path + " is not a file of this user";
    return State::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return State::HeldElsewhere;
    *error = m_path + ": " + ErrnoText(err);
    return State::Failed;
  }
  m_fd = fd;
  return State::Acquired;
}

// ---- the listening end ------------------------------------------------------

CInstanceServer::~CInstanceServer() { Close(); }

bool CInstanceServer::Listen(const std::string& name, std::string* error) {
  Close();
  m_path = SessionPath(name, "");
  bool exists = false;
  if (!CheckOwnSocket(m_path, &exists, nullptr, error)) return false;

  // Bound under a private name, made owner-only, then renamed over the final
  // name: the socket never exists at its name with wider permissions, and a
  // stale socket is replaced in one step.
  const std::string temp = m_path + "." + std::to_string(::getpid()) + ".new";
  sockaddr_un address;
  if (!FillAddress(temp, &address, error)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    *error = "socket: " + ErrnoText(errno);
    return false;
  }
  ::unlink(temp.c_str());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    *error = temp + ": " + ErrnoText(errno);
    ::close(fd);
    return false;
  }
  if (::chmod(temp.c_str(), 0600) != 0 || ::listen(fd, 8) != 0 || ::rename(temp.c_str(), m_path.c_str()) != 0) {
    *error = m_path + ": " + ErrnoText(errno);
    ::unlink(temp.c_str());
    ::close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

void CInstanceServer::Close() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
  // Remove the name only while it is still a socket of ours; an instance
  // that replaced it meanwhile keeps its own.
  bool exists = false;
  std::string ignored;
  if (CheckOwnSocket(m_path, &exists, nullptr, &ignored) && exists) {
    sockaddr_un address;
    if (FillAddress(m_path, &address, &ignored)) {
      const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (probe >= 0) {
        const bool served = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        if (!served) ::unlink(m_path.c_str());
      }
    }
  }
}

int CInstanceServer::Accept() const {
  if (m_fd < 0) return -1;
  const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return -1;
  if (!PeerIsUs(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// ---- one accepted connection ------------------------------------------------

CInstanceConnection::~CInstanceConnection() {
  if (m_fd >= 0) ::close(m_fd);
}

bool CInstanceConnection::WriteLine(const std::string& line) {
  const std::string bytes = line + "\n";
  return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(bytes.size());
}

bool CInstanceConnection::ReadMessages(std::vector<uint32_t>* messages) {
  // A message is a number of at most ten digits.
  constexpr size_t kLongestLine = 12;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (n == 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (c != '\n') {
        if (m_bDiscarding) continue;
        m_pending.push_back(c);
        if (m_pending.size() > kLongestLine) {
          m_pending.clear();
          m_bDiscarding = true;
        }
        continue;
      }
      std::string line;
      line.swap(m_pending);
      const bool discarded = m_bDiscarding;
      m_bDiscarding = false;
      if (discarded) continue;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.size() > 10) continue;
      uint64_t value = 0;
      bool digits = true;
      for (const char d : line) {
        if (d < '0' || d > '9') digits = false;
        value = value * 10 + static_cast<uint64_t>(d - '0');
      }
      if (digits && value <= UINT32_MAX) messages->push_back(static_cast<uint32_t>(value));
    }
  }
}

// ---- the other end ----------------------------------------------------------

CInstanceClient::~CInstanceClient() {
  if (m_fd >= 0) ::close(m_fd);
}

bool CInstanceClient::Connect(const std::string& name, std::string* error) {
  const std::string path = SessionPath(name, "");
  bool exists = false;
  if (!CheckOwnSocket(path, &exists, nullptr, error)) return false;
  if (!exists) {
    *error = path + " does not exist";
    return false;
  }
  sockaddr_un address;
  if (!FillAddress(path, &address, error)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    *error = "socket: " + ErrnoText(errno);
    return false;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    *error = path + ": " + ErrnoText(errno);
    ::close(fd);
    return false;
  }
  if (!PeerIsUs(fd)) {
    *error = path + " is served by another user";
    ::close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

bool CInstanceClient::ReadLine(std::string* line, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const size_t nl = m_pending.find('\n');
    if (nl != std::string::npos) {
      *line = m_pending.substr(0, nl);
      m_pending.erase(0, nl + 1);
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (m_fd < 0 || left <= 0) return false;
    pollfd p{m_fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[256];
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    m_pending.append(buffer, static_cast<size_t>(n));
    if (m_pending.size() > 4096) return false;
  }
}

bool CInstanceClient::Send(uint32_t message) { return SendBytes(std::to_string(message) + "\n"); }

bool CInstanceClient::SendBytes(std::string_view bytes) {
  if (m_fd < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace platform
