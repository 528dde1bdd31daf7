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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "gad_books.h"
#include "peer_process.h"
#include "testing/test_folder.h"
#include "trellis/trellis.h"

namespace {

namespace fs = std::filesystem;

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The other process, running gad_peer.
class CPeer : public peers::CPeer {
 public:
  using peers::CPeer::CPeer;
  CPeer(const std::string& command, const std::string& path) : peers::CPeer({GAD_PEER_PATH, command, path}) {}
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
  // The killed writers' temporary files went with that write.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"book.gad"});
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

// Twenty processes add to and update one file at the same time, each trying
// again while the file is held or changed under it. Every add and update
// that reports success is in the file afterwards, and so is what the file
// held before: replacing the file never lets a writer work on a copy that
// another writer has already replaced.
TEST_F(AddrfileProcessTest, ConcurrentAddsAndUpdatesLoseNothing) {
  void* small = gadbooks::MakeBook(gadbooks::kBookSmall);
  ASSERT_EQ(AbifGADFile_Write(m_wpath.c_str(), small, 0), 0u);
  ABIFData_Delete(small);

  constexpr int kPeers = 20;
  std::vector<std::unique_ptr<CPeer>> peers;
  for (int n = 0; n < kPeers; ++n) {
    const char* action = n % 3 == 2 ? "update" : "add";
    peers.push_back(
        std::make_unique<CPeer>(std::vector<std::string>{GAD_PEER_PATH, action, m_path, std::to_string(n)}));
  }
  std::vector<std::string> done;
  for (int n = 0; n < kPeers; ++n) {
    const std::string line = peers[static_cast<size_t>(n)]->ReadLine();
    peers[static_cast<size_t>(n)]->Wait();
    const std::string action = n % 3 == 2 ? "update" : "add";
    EXPECT_EQ(line, action + " 0") << "peer " << n;
    if (line == action + " 0") done.push_back("Peer " + std::to_string(n));
  }

  ASSERT_EQ(AbifGADFile_Read(m_wpath.c_str(), m_read, 0), 0u);
  std::vector<std::string> names;
  for (uint32_t i = 0; i < ABIFData_GetCount_MyFax(m_read); ++i) {
    CAbifMyFaxData e;
    ABIFData_GetAt_MyFax(m_read, static_cast<int32_t>(i), &e);
    std::string name;
    for (char16_t c : e.szName) {
      if (c == 0) break;
      name.push_back(static_cast<char>(c));
    }
    names.push_back(name);
  }
  for (const std::string& name : done) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " was reported done but is lost";
  }
  for (int i = 0; i < gadbooks::kBookSmall.entries; ++i) {
    const std::string name = "Entry " + std::to_string(gadbooks::kBookSmall.seed) + "-" + std::to_string(i);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " of the first book is lost";
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(gadbooks::kBookSmall.entries) + done.size());
}

// A lock handle whose open reached the file just before another writer
// renamed its new content over it holds the new file, so the next writer
// is kept out, and readers see the other writer's book.
TEST_F(AddrfileProcessTest, LockTakenDuringAReplacementKeepsTheNextWriterOut) {
  ASSERT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 0u);
  CPeer locker("lock-during-write", m_path);
  ASSERT_EQ(locker.ReadLine(), "locked");
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 32u);
  EXPECT_EQ(AbifGADFile_Add(m_wpath.c_str(), m_a, 0), 32u);
  EXPECT_EQ(ReadWhich(), 'B');
  locker.WriteLine("unlock");
  ASSERT_EQ(locker.ReadLine(), "unlocked");
  EXPECT_EQ(AbifGADFile_Write(m_wpath.c_str(), m_a, 0), 0u);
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
