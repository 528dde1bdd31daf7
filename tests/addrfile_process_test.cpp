// The address book file between two processes, through the C API: a lock
// handle in one process keeps the other's writers out but lets it read; a
// reader never meets a half-written file; a writer killed in the middle of
// a write leaves the old or the new book.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "gad_books.h"
#include "testing/test_folder.h"
#include "trellis/trellis.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The other process, with a line-based conversation over pipes.
class CPeer {
 public:
  CPeer(const std::string& command, const std::string& path) : CPeer({GAD_PEER_PATH, command, path}) {}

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
  void Wait() {
    if (m_pid <= 0) return;
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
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

class AddrfileProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = m_folder.Path();
    m_path = (m_dir / "book.gad").string();
    m_wpath = Wide(m_path);
    m_a = gadbooks::MakeBook(gadbooks::kBookA);
    m_b = gadbooks::MakeBook(gadbooks::kBookB);
    m_read = ABIFData_Create();
  }
  void TearDown() override {
    ABIFData_Delete(m_a);
    ABIFData_Delete(m_b);
    ABIFData_Delete(m_read);
  }

  // Reads the file; 'A', 'B', or '?' when the read failed or gave another book.
  char ReadWhich(uint32_t* result = nullptr) {
    const uint32_t rc = AbifGADFile_Read(m_wpath.c_str(), m_read, 0);
    if (result) *result = rc;
    if (rc != 0) return '?';
    if (gadbooks::Holds(m_read, gadbooks::kBookA)) return 'A';
    if (gadbooks::Holds(m_read, gadbooks::kBookB)) return 'B';
    return '?';
  }

  trellis::testing::CTestFolder m_folder;
  fs::path m_dir;
  std::string m_path;
  std::u16string m_wpath;
  void* m_a = nullptr;
  void* m_b = nullptr;
  void* m_read = nullptr;
};

TEST_F(AddrfileProcessTest, LockHandleOfAnotherProcessStopsWritersNotReaders) {
  ASSERT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 0u);
  CPeer peer("lock", m_path);
  ASSERT_EQ(peer.ReadLine(), "locked");

  void* result = ABIFData_Create();
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_b, 0), 32u);
  EXPECT_EQ(AbifGADFile_Add(m_wpath.c_str(), m_b, 0), 32u);
  EXPECT_EQ(AbifGADFile_Update(m_wpath.c_str(), m_a, m_b, result, 0), 32u);
  EXPECT_EQ(AbifGADFile_Lock(m_wpath.c_str()), nullptr);
  EXPECT_EQ(ReadWhich(), 'A');
  ABIFData_Delete(result);

  peer.WriteLine("unlock");
  ASSERT_EQ(peer.ReadLine(), "unlocked");
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_b, 0), 0u);
  EXPECT_EQ(ReadWhich(), 'B');
}

// A lock dies with its process: nothing stays held after a crash.
TEST_F(AddrfileProcessTest, LockOfAKilledProcessIsReleased) {
  ASSERT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 0u);
  CPeer peer("lock", m_path);
  ASSERT_EQ(peer.ReadLine(), "locked");
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_b, 0), 32u);
  peer.Kill();
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_b, 0), 0u);
}

// While the other process rewrites the file over and over, every read gives
// one of the two complete books.
TEST_F(AddrfileProcessTest, ReaderNeverSeesAHalfWrittenFile) {
  ASSERT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 0u);
  CPeer peer("write-loop", m_path);
  ASSERT_EQ(peer.ReadLine(), "writing");

  int seenA = 0, seenB = 0, reads = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((reads < 100 || seenA == 0 || seenB == 0) && std::chrono::steady_clock::now() < deadline) {
    uint32_t rc = 0;
    const char which = ReadWhich(&rc);
    ASSERT_NE(which, '?') << "read " << reads << " gave 0x" << std::hex << rc;
    (which == 'A' ? seenA : seenB)++;
    ++reads;
  }
  EXPECT_GT(seenA, 0);
  EXPECT_GT(seenB, 0);
}

// Killed at random moments of its writes, the writer leaves a file that reads
// as one of its two books, and the file can be written again at once.
TEST_F(AddrfileProcessTest, WriterKilledMidWriteLeavesTheOldOrTheNewBook) {
  ASSERT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 0u);
  std::mt19937 random(12345);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    {
      CPeer peer("write-loop", m_path);
      ASSERT_EQ(peer.ReadLine(), "writing");
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
      peer.Kill();
    }
    uint32_t rc = 0;
    EXPECT_NE(ReadWhich(&rc), '?') << "result 0x" << std::hex << rc;
  }
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_b, 0), 0u);
  EXPECT_EQ(ReadWhich(), 'B');
}

// A real disk that fills up: a tiny file system in a mount namespace of the
// other process. The write that does not fit returns 112 and leaves the old
// book and no temporary file.
TEST_F(AddrfileProcessTest, FullDiskLeavesTheOldBook) {
  const fs::path small = m_dir / "small-disk";
  fs::create_directories(small);
  std::unique_ptr<CPeer> peer;
  try {
    peer = std::make_unique<CPeer>(
        std::vector<std::string>{"unshare", "--mount", "--map-root-user", GAD_PEER_PATH, "disk-full", small.string()});
  } catch (const std::exception&) {
    GTEST_SKIP() << "unshare is not available";
  }
  const std::string first = peer->ReadLine();
  if (first == "no-mount" || first == "<eof>") GTEST_SKIP() << "mounting a file system is not allowed here";
  EXPECT_EQ(first, "small 0");
  EXPECT_EQ(peer->ReadLine(), "big 112");
  EXPECT_EQ(peer->ReadLine(), "read 0 small");
  EXPECT_EQ(peer->ReadLine(), "files 1");
  peer->Wait();
}

}  // namespace
