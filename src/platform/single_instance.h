// One program per user session, and a way for other programs of the same
// user to reach it: a lock file stands for the named mutex (the kernel drops
// the lock when its holder ends, however it ends, so a crashed first
// instance never blocks the next start), and a Unix-domain socket stands for
// the window that others find by class name and post messages to.
//
// Both live in $XDG_RUNTIME_DIR when it is a private folder of the user,
// else beside each other in /tmp with the user id in their names. Neither is
// ever used when it belongs to somebody else, and connections from other
// users are turned away.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder that holds the session's lock and socket files, and the suffix
// their names carry there ("" in the runtime folder, "-<uid>" in /tmp).
struct SessionFolder {
  std::string folder;
  std::string suffix;
};
SessionFolder SessionRuntimeFolder();

// The named mutex: held for the life of the object.
class CInstanceLock {
 public:
  enum class State { Acquired, HeldElsewhere, Failed };

  CInstanceLock() = default;
  ~CInstanceLock();
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;

  // Takes the lock called `name` without waiting. On failure `error` says why.
  State Acquire(const std::string& name, std::string* error);
  void Release();
  const std::string& Path() const { return m_path; }

 private:
  int m_fd = -1;
  std::string m_path;
};

// The listening end, owned by the first instance.
class CInstanceServer {
 public:
  CInstanceServer() = default;
  ~CInstanceServer();
  CInstanceServer(const CInstanceServer&) = delete;
  CInstanceServer& operator=(const CInstanceServer&) = delete;

  // Listens on the socket called `name`; a socket left by an earlier owner
  // that ended without removing it is replaced. The caller must hold the
  // instance lock, which makes the old socket surely stale. Only the user can
  // connect (mode 0600). False with `error` on failure.
  bool Listen(const std::string& name, std::string* error);
  void Close();
  int Descriptor() const { return m_fd; }
  const std::string& Path() const { return m_path; }

  // Accepts one waiting connection of the same user; -1 when none is
  // waiting or it came from another user (who is disconnected at once).
  int Accept() const;

 private:
  int m_fd = -1;
  std::string m_path;
};

// One accepted connection: the server greets it with a state line, then
// reads decimal message lines from it.
class CInstanceConnection {
 public:
  explicit CInstanceConnection(int fd) : m_fd(fd) {}
  ~CInstanceConnection();
  CInstanceConnection(const CInstanceConnection&) = delete;
  CInstanceConnection& operator=(const CInstanceConnection&) = delete;

  int Descriptor() const { return m_fd; }

  // Writes one line without blocking; false when the peer is gone.
  bool WriteLine(const std::string& line);

  // Reads what has arrived and appends the numbers of its complete lines to
  // `messages` (lines that are not a decimal number, or too long to be one,
  // are dropped). False when the peer closed the connection or it failed.
  bool ReadMessages(std::vector<uint32_t>* messages);

 private:
  int m_fd;
  std::string m_pending;
  bool m_bDiscarding = false;  // inside a line too long to be a message
};

// The other end, used by a second start or any program of the same user.
class CInstanceClient {
 public:
  CInstanceClient() = default;
  ~CInstanceClient();
  CInstanceClient(const CInstanceClient&) = delete;
  CInstanceClient& operator=(const CInstanceClient&) = delete;

  // Connects to the socket called `name` if it is the user's own and is
  // served by a process of the user. False with `error` otherwise.
  bool Connect(const std::string& name, std::string* error);
  // The server's greeting line, waited for at most `timeoutMs`; false when
  // none came.
  bool ReadLine(std::string* line, int timeoutMs);
  // A message as its decimal line.
  bool Send(uint32_t message);
  // Bytes as they are (a message may arrive in pieces).
  bool SendBytes(std::string_view bytes);

 private:
  int m_fd = -1;
  std::string m_pending;
};

}  // namespace platform
