#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

constexpr char kName[] = "TEST_INSTANCE";

// A child process that runs `body` and then waits to be killed; its pipe
// says when `body` is done.
class CChild {
 public:
  template <typename F>
  explicit CChild(F body) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    m_pid = fork();
    if (m_pid == 0) {
      ::close(fds[0]);
      const char result = body() ? '1' : '0';
      if (write(fds[1], &result, 1) != 1) _exit(2);
      for (;;) pause();
    }
    ::close(fds[1]);
    char result = 0;
    m_bOk = read(fds[0], &result, 1) == 1 && result == '1';
    ::close(fds[0]);
  }
  ~CChild() { Kill(); }
  bool Ok() const { return m_bOk; }
  // Ends the child the way a crash would: no clean-up of its own runs.
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  bool m_bOk = false;
};

// The connection a client just made, once the server sees it; -1 after two seconds.
int AcceptWithin(const CInstanceServer& server) {
  for (int i = 0; i < 400; ++i) {
    const int fd = server.Accept();
    if (fd >= 0) return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  CTestFolder m_dir;
};

TEST_F(SingleInstanceTest, RuntimeFolderMustBePrivate) {
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  EXPECT_EQ(SessionRuntimeFolder().folder, m_dir.Path().string());
  EXPECT_EQ(SessionRuntimeFolder().suffix, "");
  for (const mode_t loose : {0750, 0755, 0701}) {
    ASSERT_EQ(chmod(m_dir.Path().c_str(), loose), 0);
    EXPECT_EQ(SessionRuntimeFolder().folder, "/tmp") << std::oct << loose;
    EXPECT_EQ(SessionRuntimeFolder().suffix, "-" + std::to_string(geteuid()));
  }
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  setenv("XDG_RUNTIME_DIR", "relative", 1);
  EXPECT_EQ(SessionRuntimeFolder().folder, "/tmp");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(SessionRuntimeFolder().folder, "/tmp");
  setenv("XDG_RUNTIME_DIR", m_dir.Path().c_str(), 1);
}

TEST_F(SingleInstanceTest, LockIsHeldUntilItsHolderEndsHoweverItEnds) {
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  CChild first([] {
    static CInstanceLock lock;  // lives until the child is killed
    std::string error;
    return lock.Acquire(kName, &error) == CInstanceLock::State::Acquired;
  });
  ASSERT_TRUE(first.Ok());
  CInstanceLock second;
  std::string error;
  EXPECT_EQ(second.Acquire(kName, &error), CInstanceLock::State::HeldElsewhere);
  first.Kill();
  EXPECT_EQ(second.Acquire(kName, &error), CInstanceLock::State::Acquired) << error;
  struct stat st {};
  ASSERT_EQ(stat(second.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SingleInstanceTest, LockRefusesALinkPlantedInItsPlace) {
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  const std::string target = m_dir.File("elsewhere");
  ASSERT_EQ(symlink(target.c_str(), m_dir.File(std::string(kName) + ".lock").c_str()), 0);
  CInstanceLock lock;
  std::string error;
  EXPECT_EQ(lock.Acquire(kName, &error), CInstanceLock::State::Failed);
  EXPECT_FALSE(error.empty());
  EXPECT_NE(access(target.c_str(), F_OK), 0) << "nothing is created through the link";
}

TEST_F(SingleInstanceTest, ServerTakesOverAStaleSocketAndReadsOnlyMessageLines) {
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  {
    // A first instance that crashed left its socket behind.
    CChild crashed([] {
      static CInstanceServer server;
      std::string error;
      return server.Listen(kName, &error);
    });
    ASSERT_TRUE(crashed.Ok());
  }
  const std::string path = m_dir.File(kName);
  struct stat st {};
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  ASSERT_TRUE(S_ISSOCK(st.st_mode));
  CInstanceClient refused;
  std::string error;
  EXPECT_FALSE(refused.Connect(kName, &error)) << "nobody serves the stale socket";

  CInstanceServer server;
  ASSERT_TRUE(server.Listen(kName, &error)) << error;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // What arrives, in pieces as a writer may send it, and what is taken.
  struct Case {
    std::vector<std::string> pieces;
    std::vector<uint32_t> messages;
  };
  const Case cases[] = {
      {{"1125\n"}, {1125}},
      {{"34048\r\n"}, {34048}},
      {{"11", "25\n340", "48\n"}, {1125, 34048}},
      {{"hello\n", "1125 \n", " 1125\n", "-1\n", "+5\n", "\n"}, {}},
      {{"4294967295\n", "4294967296\n"}, {4294967295u}},
      {{std::string(5000, '1') + "\n1125\n"}, {1125}},  // an endless line is dropped, the next one read
      {{"1125"}, {}},                                   // no line end: no message
  };
  for (const Case& c : cases) {
    CInstanceClient client;
    ASSERT_TRUE(client.Connect(kName, &error)) << error;
    const int fd = AcceptWithin(server);
    ASSERT_GE(fd, 0);
    CInstanceConnection connection(fd);
    ASSERT_TRUE(connection.WriteLine("1"));
    std::string greeting;
    ASSERT_TRUE(client.ReadLine(&greeting, 2000));
    EXPECT_EQ(greeting, "1");

    std::vector<uint32_t> got;
    for (const std::string& piece : c.pieces) {
      ASSERT_TRUE(client.SendBytes(piece));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      connection.ReadMessages(&got);
    }
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      connection.ReadMessages(&got);
    }
    EXPECT_EQ(got, c.messages) << c.pieces.front().substr(0, 20);
  }
}

TEST_F(SingleInstanceTest, ConnectionEndsWhenThePeerCloses) {
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  CInstanceServer server;
  std::string error;
  ASSERT_TRUE(server.Listen(kName, &error)) << error;
  auto client = std::make_unique<CInstanceClient>();
  ASSERT_TRUE(client->Connect(kName, &error));
  const int fd = AcceptWithin(server);
  ASSERT_GE(fd, 0);
  CInstanceConnection connection(fd);
  std::vector<uint32_t> got;
  EXPECT_TRUE(connection.ReadMessages(&got)) << "nothing arrived yet, still open";
  ASSERT_TRUE(client->Send(1125));
  client.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(connection.ReadMessages(&got));
  EXPECT_EQ(got, std::vector<uint32_t>{1125});
  // Closing removes the name; a later instance starts afresh.
  server.Close();
  EXPECT_NE(access(m_dir.File(kName).c_str(), F_OK), 0);
}

TEST_F(SingleInstanceTest, NamesThatAreNotOurSocketsAreNeverUsed) {
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0700), 0);
  const std::string path = m_dir.File(kName);
  trellis::testing::WriteFile(path, "a plain file");
  CInstanceServer server;
  CInstanceClient client;
  std::string error;
  EXPECT_FALSE(server.Listen(kName, &error));
  EXPECT_NE(error.find("not a socket"), std::string::npos) << error;
  EXPECT_FALSE(client.Connect(kName, &error));
  EXPECT_EQ(trellis::testing::ReadFile(path), "a plain file");
  ASSERT_EQ(unlink(path.c_str()), 0);

  // Another user's socket (only root can make one to test with).
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a socket to another user";
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  {
    CInstanceServer theirs;
    ASSERT_TRUE(theirs.Listen(kName, &error)) << error;
    ASSERT_EQ(lchown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_FALSE(client.Connect(kName, &error));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
    CInstanceServer ours;
    EXPECT_FALSE(ours.Listen(kName, &error));
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, nobody->pw_uid) << "their socket stays where it is";
  }
}

TEST_F(SingleInstanceTest, ConnectionsOfOtherUsersAreTurnedAway) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  ASSERT_EQ(chmod(m_dir.Path().c_str(), 0711), 0);  // others may pass through, as in /tmp
  setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);     // the socket goes to /tmp for this test
  CInstanceServer server;
  std::string error;
  ASSERT_TRUE(server.Listen(kName, &error)) << error;
  const std::string path = server.Path();
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);  // so the permissions alone do not keep the other user out
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(4);
    if (write(fd, "34048\n", 6) != 6) _exit(5);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  int fd = -1;
  for (int i = 0; i < 20; ++i) {
    fd = server.Accept();
    if (fd >= 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_LT(fd, 0) << "the other user's connection is closed, never read";
  setenv("XDG_RUNTIME_DIR", m_dir.Path().c_str(), 1);
}

}  // namespace
}  // namespace platform
