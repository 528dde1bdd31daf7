#include "platform/file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "platform/stream_writer.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

// A second process that runs `body` and then waits: it tells the parent it is
// ready (the body returned true) and holds whatever it opened until Release()
// or until it is killed.
class CChildProcess {
 public:
  explicit CChildProcess(const std::function<bool()>& body) {
    if (pipe(m_ready) != 0 || pipe(m_release) != 0) throw std::runtime_error("pipe");
    m_pid = fork();
    if (m_pid == 0) {
      close(m_ready[0]);
      close(m_release[1]);
      const char status = body() ? 'Y' : 'N';
      if (write(m_ready[1], &status, 1) != 1) _exit(2);
      char go;
      while (read(m_release[0], &go, 1) < 0 && errno == EINTR) {
      }
      _exit(0);
    }
    close(m_ready[1]);
    close(m_release[0]);
  }
  ~CChildProcess() { Release(); }

  // True when the child's body succeeded.
  bool WaitReady() {
    char status = 0;
    while (read(m_ready[0], &status, 1) < 0 && errno == EINTR) {
    }
    return status == 'Y';
  }
  void Release() {
    if (m_pid <= 0) return;
    const char go = 'G';
    if (write(m_release[1], &go, 1) != 1) kill(m_pid, SIGKILL);
    Reap();
  }
  void Kill() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    Reap();
  }

 private:
  void Reap() {
    int status;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    close(m_ready[0]);
    close(m_release[1]);
  }
  pid_t m_pid = -1;
  int m_ready[2]{-1, -1};
  int m_release[2]{-1, -1};
};

class CFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_path = m_dir.File("book.gad");
    trellis::testing::WriteFile(m_path, "0123456789");
  }
  void TearDown() override { SetWriteBudgetForTesting(-1); }

  // Runs `fn` and returns the Windows code of the CFileException it raised
  // (0 when it raised none), checking the exception's cause and path.
  uint32_t CodeOf(const std::function<void()>& fn, const std::string& path) {
    try {
      fn();
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, FileCauseFromWinError(e.m_lOsError));
      EXPECT_EQ(e.m_strFileName, path);
      return e.m_lOsError;
    }
    return 0;
  }
  uint32_t CodeOf(const std::function<void()>& fn) { return CodeOf(fn, m_path); }

  CTestFolder m_dir;
  std::string m_path;
};

TEST_F(CFileTest, OpenReportsMissingFileAndFolder) {
  const struct {
    std::string path;
    Disposition disposition;
    uint32_t code;
    FileCause cause;
  } cases[] = {
      {m_dir.File("absent.gad"), Disposition::openExisting, 2, FileCause::fileNotFound},
      {m_dir.File("no/folder/x.gad"), Disposition::openExisting, 3, FileCause::badPath},
      {m_dir.File("no/folder/x.gad"), Disposition::openAlways, 3, FileCause::badPath},
      {m_dir.File("book.gad/x"), Disposition::openAlways, 3, FileCause::badPath},  // a file as folder
      {m_dir.Path(), Disposition::openExisting, 5, FileCause::accessDenied},       // a folder as file
      {m_dir.File(std::string(300, 'n')), Disposition::openAlways, 206, FileCause::badPath},
      {"", Disposition::openExisting, 3, FileCause::badPath},
  };
  for (const auto& c : cases) {
    CFile file;
    CFileException e;
    EXPECT_EQ(file.Open(c.path, Access::readWrite, Share::denyWrite, c.disposition, &e), c.code) << c.path;
    EXPECT_EQ(e.m_lOsError, c.code);
    EXPECT_EQ(e.m_cause, c.cause);
    EXPECT_EQ(e.m_strFileName, c.path);
    EXPECT_FALSE(file.IsOpen());
  }
}

TEST_F(CFileTest, DispositionsCreateKeepOrTruncate) {
  const std::string fresh = m_dir.File("fresh.gad");
  {
    CFile file;
    ASSERT_EQ(file.Open(fresh, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.GetFilePath(), fresh);
  }
  EXPECT_TRUE(std::filesystem::exists(fresh));
  {
    CFile file;
    ASSERT_EQ(file.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    EXPECT_EQ(file.GetLength(), 10u);  // never truncated on open
  }
  {
    CFile file;
    ASSERT_EQ(file.Open(m_path, Access::write, Share::exclusive, Disposition::createAlways), 0u);
    EXPECT_EQ(file.GetLength(), 0u);
  }
}

// An open knows whether it made the file, so that a writer that fails
// before writing can take back the empty file, and only that one.
TEST_F(CFileTest, OpenTellsWhetherItMadeTheFile) {
  const std::string fresh = m_dir.File("fresh.gad");
  {
    CFile file;
    ASSERT_EQ(file.Open(fresh, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    EXPECT_TRUE(file.Created());
    RemoveIfCreatedAndEmpty(file);
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "the empty file it made stays";
  }
  {
    CFile file;
    ASSERT_EQ(file.Open(fresh, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    file.Write("x", 1);
    RemoveIfCreatedAndEmpty(file);
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "a file with content went";
  }
  const std::string empty = m_dir.File("empty.gad");
  trellis::testing::WriteFile(empty, "");
  for (const std::string& path : {m_path, empty}) {
    CFile file;
    ASSERT_EQ(file.Open(path, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    EXPECT_FALSE(file.Created()) << path;
    RemoveIfCreatedAndEmpty(file);
    EXPECT_TRUE(std::filesystem::exists(path)) << "a file that was there before went: " << path;
  }
  // A link to a file not there yet makes that file, as it always did.
  const std::string target = m_dir.File("target.gad"), link = m_dir.File("link.gad");
  std::filesystem::create_symlink(target, link);
  {
    CFile file;
    ASSERT_EQ(file.Open(link, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    EXPECT_TRUE(std::filesystem::exists(target));
  }
  // Someone else's file put at the path in the meantime is not ours to remove.
  {
    CFile file;
    const std::string other = m_dir.File("other.gad");
    ASSERT_EQ(file.Open(other, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
    std::filesystem::remove(other);
    trellis::testing::WriteFile(other, "");
    RemoveIfCreatedAndEmpty(file);
    EXPECT_TRUE(std::filesystem::exists(other));
  }
}

// A pipe given by name is written as it comes, and only while a program
// reads it: bytes sent to a pipe nobody reads would be lost unseen.
TEST_F(CFileTest, StreamWriterNeedsAReader) {
  const std::string fifo = m_dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    CStreamWriter writer;
    EXPECT_EQ(writer.Open(fifo), kErrorGenFailure) << "opened a pipe that nobody reads";
  }
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    CStreamWriter writer;
    ASSERT_EQ(writer.Open(fifo), 0u);
    EXPECT_FALSE(writer.IsTerminal());
    EXPECT_EQ(writer.Write("bytes", 5), 0u);
    EXPECT_EQ(writer.Close(), 0u);
  }
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  EXPECT_STREQ(got, "bytes");
  ::close(reader);
  CStreamWriter devNull;
  EXPECT_EQ(devNull.Open("/dev/null"), 0u);
  EXPECT_EQ(devNull.Write("x", 1), 0u);
  CStreamWriter missing;
  EXPECT_EQ(missing.Open(m_dir.File("none/pipe")), kErrorPathNotFound);
}

TEST_F(CFileTest, ReadWriteSeekAndLength) {
  CFile file;
  ASSERT_EQ(file.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openExisting), 0u);
  char buf[32] = {};
  EXPECT_EQ(file.Read(buf, 4), 4u);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_EQ(file.Read(buf, sizeof buf), 6u);  // fewer at the end
  EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
  EXPECT_EQ(file.Seek(2, SEEK_SET), 2u);
  file.Write("ab", 2);
  EXPECT_EQ(file.Seek(-1, SEEK_END), 9u);
  EXPECT_EQ(file.SeekToEnd(), 10u);
  file.Write("XY", 2);
  file.SetLength(11);
  file.Flush();
  EXPECT_EQ(file.GetLength(), 11u);
  EXPECT_EQ(CodeOf([&] { file.Seek(-100, SEEK_CUR); }), kErrorNegativeSeek);
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "01ab456789X");
}

TEST_F(CFileTest, AccessModesAreEnforced) {
  CFile reader;
  ASSERT_EQ(reader.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), 0u);
  EXPECT_EQ(CodeOf([&] { reader.Write("x", 1); }), kErrorAccessDenied);
  EXPECT_EQ(CodeOf([&] { reader.SetLength(0); }), kErrorAccessDenied);
  CFile writer;
  ASSERT_EQ(writer.Open(m_path, Access::write, Share::denyNone, Disposition::openExisting), 0u);
  char c;
  EXPECT_EQ(CodeOf([&] { writer.Read(&c, 1); }), kErrorAccessDenied);
  CFile closed;
  EXPECT_NE(CodeOf([&] { closed.Read(&c, 1); }, ""), 0u);
  closed.Abort();  // never raises
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
}

// The Windows rule: an open succeeds only if its access is allowed by every
// earlier open's share mode and every earlier open's access by its own.
TEST_F(CFileTest, SharingModesWithinOneProcess) {
  const auto R = Access::read, W = Access::write, RW = Access::readWrite;
  const auto none = Share::denyNone, dw = Share::denyWrite, ex = Share::exclusive;
  const struct {
    Access firstAccess;
    Share firstShare;
    Access secondAccess;
    Share secondShare;
    uint32_t code;
  } cases[] = {
      {R, none, R, none, 0}, {R, none, RW, none, 0}, {RW, none, RW, none, 0}, {R, none, RW, dw, 0},
      {RW, dw, R, none, 0},  {RW, dw, R, dw, 32},    {RW, dw, RW, dw, 32},    {RW, dw, W, none, 32},
      {R, dw, R, dw, 0},     {R, dw, W, none, 32},   {R, dw, RW, none, 32},   {W, none, R, dw, 32},
      {W, dw, W, none, 32},  {W, none, W, none, 0},  {R, ex, R, none, 32},    {RW, none, R, ex, 32},
      {R, none, R, ex, 32},  {W, ex, R, none, 32},   {RW, none, RW, dw, 32},  {R, none, W, dw, 0},
  };
  for (const auto& c : cases) {
    CFile first, second;
    ASSERT_EQ(first.Open(m_path, c.firstAccess, c.firstShare, Disposition::openExisting), 0u);
    CFileException e;
    EXPECT_EQ(second.Open(m_path, c.secondAccess, c.secondShare, Disposition::openExisting, &e), c.code)
        << "case " << (&c - cases);
    if (c.code == 32) {
      EXPECT_EQ(e.m_cause, FileCause::sharingViolation);
      // Once the first open is gone the second one goes through.
      first.Close();
      EXPECT_EQ(second.Open(m_path, c.secondAccess, c.secondShare, Disposition::openExisting), 0u);
    }
  }
}

TEST_F(CFileTest, LaterOpenRespectsEveryEarlierOpen) {
  CFile reader, writer, third;
  ASSERT_EQ(reader.Open(m_path, Access::read, Share::denyWrite, Disposition::openExisting), 0u);
  ASSERT_EQ(writer.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), 0u);
  // The second open lets anyone write, the first does not.
  EXPECT_EQ(third.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 32u);
  reader.Close();
  EXPECT_EQ(third.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 0u);
}

// The log's pattern: many writers racing for one exclusive open, retrying on
// 32. Never may two hold the file at once, and every one gets its turn.
TEST_F(CFileTest, RacingExclusiveOpensExcludeEachOther) {
  std::atomic<int> holders{0};
  std::atomic<int> overlaps{0};
  std::atomic<int> unexpected{0};
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        CFile file;
        uint32_t code;
        while ((code = file.Open(m_path, Access::write, Share::exclusive, Disposition::openAlways)) == 32) {
        }
        if (code != 0) {
          ++unexpected;
          continue;
        }
        if (++holders != 1) ++overlaps;
        file.SeekToEnd();
        file.Write("x", 1);
        --holders;
        file.Close();
        ++done;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_EQ(unexpected.load(), 0);
  EXPECT_EQ(done.load(), 100);
  EXPECT_EQ(trellis::testing::ReadFile(m_path).size(), 110u);
}

TEST_F(CFileTest, TruncatingOpenLeavesAHeldFileAlone) {
  CFile holder, other;
  ASSERT_EQ(holder.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
  EXPECT_EQ(other.Open(m_path, Access::readWrite, Share::denyNone, Disposition::createAlways), 32u);
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
}

TEST_F(CFileTest, SharingModesBetweenProcesses) {
  const struct {
    Share childShare;
    Access access;
    Share share;
    uint32_t code;
  } cases[] = {
      {Share::denyWrite, Access::readWrite, Share::denyWrite, 32},
      {Share::denyWrite, Access::write, Share::denyNone, 32},
      {Share::denyWrite, Access::read, Share::denyNone, 0},
      {Share::denyWrite, Access::read, Share::denyWrite, 32},  // the child writes
      {Share::exclusive, Access::read, Share::denyNone, 32},
      {Share::exclusive, Access::readWrite, Share::denyNone, 32},
      {Share::denyNone, Access::readWrite, Share::denyNone, 0},
      {Share::denyNone, Access::read, Share::denyWrite, 32},
  };
  for (const auto& c : cases) {
    CChildProcess child([&] {
      static CFile held;  // lives until the child exits
      return held.Open(m_path, Access::readWrite, c.childShare, Disposition::openAlways) == 0;
    });
    ASSERT_TRUE(child.WaitReady());
    CFile file;
    EXPECT_EQ(file.Open(m_path, c.access, c.share, Disposition::openExisting), c.code) << "case " << (&c - cases);
    file.Abort();
    child.Release();
    EXPECT_EQ(file.Open(m_path, c.access, c.share, Disposition::openExisting), 0u) << "case " << (&c - cases);
  }
}

TEST_F(CFileTest, ByteRangeLockOfAnotherProcessBlocksReadsAndWrites) {
  CChildProcess child([&] {
    static CFile held;
    if (held.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting) != 0) return false;
    held.LockRange(0, 0xFFFFFFFF);
    return true;
  });
  ASSERT_TRUE(child.WaitReady());
  CFile file;
  ASSERT_EQ(file.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 0u);
  char buf[4];
  EXPECT_EQ(CodeOf([&] { file.Read(buf, sizeof buf); }), kErrorLockViolation);
  EXPECT_EQ(CodeOf([&] { file.Write("x", 1); }), kErrorLockViolation);
  EXPECT_EQ(CodeOf([&] { file.SetLength(0); }), kErrorLockViolation);
  EXPECT_EQ(CodeOf([&] { file.LockRange(5, 1); }), kErrorLockViolation);
  child.Release();  // its locks go with it
  EXPECT_EQ(file.Read(buf, sizeof buf), 4u);
  EXPECT_EQ(std::string(buf, 4), "0123");
}

TEST_F(CFileTest, ByteRangeLocksWithinOneProcess) {
  CFile owner, other;
  ASSERT_EQ(owner.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 0u);
  ASSERT_EQ(other.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 0u);
  owner.LockRange(2, 3);  // bytes 2..4
  char buf[8];
  // The owner itself reads and writes its range.
  EXPECT_EQ(owner.Read(buf, 8), 8u);
  owner.Seek(2, SEEK_SET);
  owner.Write("ab", 2);
  // The other open is kept out of exactly that range.
  EXPECT_EQ(other.Read(buf, 2), 2u);
  EXPECT_EQ(CodeOf([&] { other.Read(buf, 1); }), kErrorLockViolation);
  other.Seek(5, SEEK_SET);
  EXPECT_EQ(other.Read(buf, 2), 2u);
  other.Seek(4, SEEK_SET);
  EXPECT_EQ(CodeOf([&] { other.Write("z", 1); }), kErrorLockViolation);
  EXPECT_EQ(CodeOf([&] { other.LockRange(0, 3); }), kErrorLockViolation);
  // Windows lock rules: no overlap with one's own lock, unlock exact ranges.
  EXPECT_EQ(CodeOf([&] { owner.LockRange(4, 2); }), kErrorLockViolation);
  EXPECT_EQ(CodeOf([&] { owner.UnlockRange(2, 2); }), kErrorNotLocked);
  owner.UnlockRange(2, 3);
  other.Seek(2, SEEK_SET);
  EXPECT_EQ(other.Read(buf, 3), 3u);
  EXPECT_EQ(std::string(buf, 3), "ab4");
  // Ranges reaching the sharing markers are refused.
  EXPECT_EQ(CodeOf([&] { owner.LockRange(0, UINT64_MAX); }), kErrorInvalidParameter);
}

TEST_F(CFileTest, LocksEndWithTheOpen) {
  CFile owner, other;
  ASSERT_EQ(owner.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 0u);
  ASSERT_EQ(other.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), 0u);
  owner.LockRange(0, 0xFFFFFFFF);
  char c;
  EXPECT_EQ(CodeOf([&] { other.Read(&c, 1); }), kErrorLockViolation);
  owner.Abort();
  EXPECT_EQ(other.Read(&c, 1), 1u);
}

TEST_F(CFileTest, ReadOnlyOpenLocksToo) {
  CFile reader, other;
  ASSERT_EQ(reader.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), 0u);
  ASSERT_EQ(other.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), 0u);
  reader.LockRange(0, 4);
  char c;
  EXPECT_EQ(CodeOf([&] { other.Read(&c, 1); }), kErrorLockViolation);
  EXPECT_EQ(CodeOf([&] { other.LockRange(0, 1); }), kErrorLockViolation);
}

TEST_F(CFileTest, DiskFullFailsTheWholeWrite) {
  CFile file;
  ASSERT_EQ(file.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::createAlways), 0u);
  SetWriteBudgetForTesting(12);
  file.Write("0123456789", 10);
  CFileException e;
  try {
    file.Write("abcdef", 6);
    ADD_FAILURE() << "no exception";
  } catch (const CFileException& ex) {
    e = ex;
  }
  EXPECT_EQ(e.m_lOsError, kErrorDiskFull);
  EXPECT_EQ(e.m_cause, FileCause::diskFull);
  EXPECT_EQ(e.m_strFileName, m_path);
  EXPECT_EQ(file.GetLength(), 10u);  // nothing of the failed write
  SetWriteBudgetForTesting(-1);
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 16u);
}

// A file its user may write but not read can only hold exclusive locks, so
// its sharing marks take a different path. Root reads everything, so the
// check runs in a child that has given up root.
TEST_F(CFileTest, WriteOnlyFileSharesLikeAnyOther) {
  const uid_t nobody = 65534;
  chmod(m_dir.Path().c_str(), 0777);
  chmod(m_path.c_str(), 0200);
  if (geteuid() == 0 && chown(m_path.c_str(), nobody, nobody) != 0) GTEST_SKIP() << "cannot give the file away";
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(10);
    if (::open(m_path.c_str(), O_RDWR) >= 0) _exit(11);  // the test needs a write-only file
    CFile writer, other;
    if (writer.Open(m_path, Access::write, Share::denyWrite, Disposition::openExisting) != 0) _exit(12);
    if (other.Open(m_path, Access::write, Share::denyNone, Disposition::openExisting) != 32) _exit(13);
    if (other.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting) != 5) _exit(14);
    writer.Write("w", 1);
    writer.Close();
    if (other.Open(m_path, Access::write, Share::denyNone, Disposition::openExisting) != 0) _exit(15);
    CFile third;
    if (third.Open(m_path, Access::write, Share::denyNone, Disposition::openExisting) != 0) _exit(16);
    if (writer.Open(m_path, Access::write, Share::denyWrite, Disposition::openExisting) != 32) _exit(17);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed";
  chmod(m_path.c_str(), 0600);
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "w123456789");
}

// An open that reached the file just before another program renamed a new
// file over the path ends up holding the new file: its sharing mode then
// keeps others out of the file that the path names, and it reads what is
// there now.
std::string g_replaceWith;
int g_replacementsLeft = 0;

void ReplaceUnderTheOpen(const std::string& path) {
  if (g_replacementsLeft <= 0) return;
  --g_replacementsLeft;
  const std::string temp = path + ".new";
  trellis::testing::WriteFile(temp, g_replaceWith);
  ASSERT_EQ(std::rename(temp.c_str(), path.c_str()), 0);
}

TEST_F(CFileTest, OpenHoldsTheFileNowAtThePathAfterAReplacement) {
  struct Case {
    Access access;
    Share share;
    int replacements;
    uint32_t code;
    const char* content;
  } cases[] = {
      {Access::readWrite, Share::denyWrite, 1, 0, "replaced 1"},
      {Access::read, Share::denyNone, 3, 0, "replaced 3"},
      {Access::write, Share::exclusive, 2, 0, "replaced 2"},
      // A file replaced without pause is reported as in use.
      {Access::readWrite, Share::denyWrite, 1000, kErrorSharingViolation, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacements);
    trellis::testing::WriteFile(m_path, "0123456789");
    g_replaceWith = "replaced " + std::to_string(c.replacements);
    g_replacementsLeft = c.replacements;
    SetAfterOpenHookForTesting(&ReplaceUnderTheOpen);
    CFile file;
    const uint32_t code = file.Open(m_path, c.access, c.share, Disposition::openExisting);
    SetAfterOpenHookForTesting(nullptr);
    ASSERT_EQ(code, c.code);
    if (c.code != 0) continue;
    struct stat held {};
    struct stat named {};
    ASSERT_EQ(fstat(file.Descriptor(), &held), 0);
    ASSERT_EQ(stat(m_path.c_str(), &named), 0);
    EXPECT_EQ(held.st_ino, named.st_ino);
    // The hold counts against the file at the path.
    CFile other;
    if (c.share != Share::denyNone) {
      EXPECT_EQ(other.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting),
                kErrorSharingViolation);
    }
    if (c.access != Access::write) {
      char buffer[32] = {};
      EXPECT_EQ(std::string(buffer, file.Read(buffer, sizeof buffer)), c.content);
    }
  }
}

// A file removed between the open and its hold: an open of an existing file
// reports it missing, a creating open makes the file anew.
int g_removalsLeft = 0;

TEST_F(CFileTest, OpenOfAFileRemovedUnderItStartsAgain) {
  SetAfterOpenHookForTesting([](const std::string& path) {
    if (g_removalsLeft > 0 && --g_removalsLeft >= 0) ::unlink(path.c_str());
  });
  CFile file;
  g_removalsLeft = 1;
  EXPECT_EQ(file.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openExisting), kErrorFileNotFound);
  trellis::testing::WriteFile(m_path, "0123456789");
  g_removalsLeft = 1;
  EXPECT_EQ(file.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openAlways), 0u);
  SetAfterOpenHookForTesting(nullptr);
  EXPECT_TRUE(std::filesystem::exists(m_path));
  EXPECT_EQ(file.GetLength(), 0u);
  // The new file is the one held.
  CFile other;
  EXPECT_EQ(other.Open(m_path, Access::readWrite, Share::denyNone, Disposition::openExisting), kErrorSharingViolation);
}

// ---- CReplacementFile -------------------------------------------------------

class CReplacementFileTest : public CFileTest {
 protected:
  // Names in the folder besides the target: leftovers of a replacement.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
      if (entry.path() != m_path) names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(CReplacementFileTest, ReplacesContentAndKeepsPermissions) {
  chmod(m_path.c_str(), 0640);
  CReplacementFile file;
  ASSERT_EQ(file.Begin(m_path), 0u);
  file.Write("new ", 4);
  file.Write("content", 7);
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");  // nothing visible before Commit
  file.Commit();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "new content");
  struct stat st {};
  ASSERT_EQ(stat(m_path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(CReplacementFileTest, NewFileGetsTheDefaultMode) {
  const mode_t old = umask(027);
  const std::string fresh = m_dir.File("fresh.csv");
  {
    CReplacementFile file;
    ASSERT_EQ(file.Begin(fresh), 0u);
    file.Write("a;b\r\n", 5);
    file.Commit();
  }
  umask(old);
  struct stat st {};
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(trellis::testing::ReadFile(fresh), "a;b\r\n");
}

TEST_F(CReplacementFileTest, OwnerOnlyFilesAreNotReadableByOthers) {
  chmod(m_path.c_str(), 0644);
  const std::string fresh = m_dir.File("fresh.pab");
  for (const std::string& path : {m_path, fresh}) {
    SCOPED_TRACE(path);
    CReplacementFile file;
    file.SetOwnerOnly(true);
    ASSERT_EQ(file.Begin(path), 0u);
    file.Write("secret", 6);
    file.Commit();
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
}

TEST_F(CReplacementFileTest, SymbolicLinkStaysALink) {
  const std::string link = m_dir.File("link.gad");
  ASSERT_EQ(symlink(m_path.c_str(), link.c_str()), 0);
  CReplacementFile file;
  ASSERT_EQ(file.Begin(link), 0u);
  file.Write("via link", 8);
  file.Commit();
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "via link");
}

TEST_F(CReplacementFileTest, AbortAndDestructorLeaveTheTargetAlone) {
  {
    CReplacementFile file;
    ASSERT_EQ(file.Begin(m_path), 0u);
    file.Write("discarded", 9);
    EXPECT_EQ(Leftovers().size(), 1u);  // the temporary file
    file.Abort();
    EXPECT_TRUE(Leftovers().empty());
  }
  {
    CReplacementFile file;
    ASSERT_EQ(file.Begin(m_path), 0u);
    file.Write("discarded", 9);
  }
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
}

TEST_F(CReplacementFileTest, DiskFullKeepsTheOldContent) {
  CReplacementFile file;
  ASSERT_EQ(file.Begin(m_path), 0u);
  SetWriteBudgetForTesting(4);
  file.Write("abcd", 4);
  EXPECT_EQ(CodeOf([&] { file.Write("e", 1); }), kErrorDiskFull);
  file.Abort();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(CReplacementFileTest, BeginReportsAMissingFolder) {
  CReplacementFile file;
  CFileException e;
  const std::string path = m_dir.File("missing/out.csv");
  EXPECT_EQ(file.Begin(path, &e), kErrorPathNotFound);
  EXPECT_EQ(e.m_cause, FileCause::badPath);
  EXPECT_EQ(e.m_strFileName, path);
  EXPECT_EQ(file.Begin(m_dir.Path(), &e), kErrorAccessDenied);  // a folder is no file
}

// Devices and pipes keep their names: renaming a new file over /dev/null
// (as root) or a named pipe would replace them with a plain file.
TEST_F(CReplacementFileTest, BeginRefusesWhatIsNoRegularFile) {
  const std::string fifo = m_dir.File("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = m_dir.File("null-link");
  ASSERT_EQ(symlink("/dev/null", link.c_str()), 0);
  for (const std::string& path : {fifo, std::string("/dev/null"), link}) {
    SCOPED_TRACE(path);
    CReplacementFile file;
    EXPECT_EQ(file.Begin(path), kErrorAccessDenied);
    EXPECT_EQ(file.BeginHeld(path, Share::exclusive), kErrorAccessDenied);
  }
  struct stat st {};
  ASSERT_EQ(stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(CReplacementFileTest, RefusedWhileAnotherOpenDeniesWriting) {
  CFile holder;
  ASSERT_EQ(holder.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openExisting), 0u);
  CReplacementFile file;
  ASSERT_EQ(file.Begin(m_path), 0u);
  file.Write("new", 3);
  EXPECT_EQ(CodeOf([&] { file.Commit(); }), kErrorSharingViolation);
  file.Abort();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
  holder.Close();
}

TEST_F(CReplacementFileTest, WriterHoldingTheTargetReplacesItAndKeepsOthersOut) {
  CFile own;
  ASSERT_EQ(own.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openExisting), 0u);
  CReplacementFile file;
  ASSERT_EQ(file.Begin(m_path), 0u);
  file.Write("new", 3);
  // Until the writer lets go, nobody else can take the file for writing.
  CFile other;
  EXPECT_EQ(other.Open(m_path, Access::readWrite, Share::denyWrite, Disposition::openExisting), kErrorSharingViolation);
  file.Commit(&own);
  own.Close();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "new");
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(CReplacementFileTest, WriterHoldingTheTargetStillYieldsToAnotherHolder) {
  CFile own;
  ASSERT_EQ(own.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), 0u);
  CFile holder;
  ASSERT_EQ(holder.Open(m_path, Access::read, Share::denyWrite, Disposition::openExisting), 0u);
  CReplacementFile file;
  ASSERT_EQ(file.Begin(m_path), 0u);
  file.Write("new", 3);
  EXPECT_EQ(CodeOf([&] { file.Commit(&own); }), kErrorSharingViolation);
  file.Abort();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
}

TEST_F(CReplacementFileTest, BeginHeldKeepsOthersOutUntilTheNewContentIsIn) {
  CReplacementFile file;
  ASSERT_EQ(file.BeginHeld(m_path, Share::exclusive), 0u);
  file.Write("new", 3);
  CFile other;
  EXPECT_EQ(other.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), kErrorSharingViolation);
  file.Commit();
  EXPECT_EQ(other.Open(m_path, Access::read, Share::denyNone, Disposition::openExisting), 0u);
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "new");
}

TEST_F(CReplacementFileTest, BeginHeldReportsAHolderAndMakesNoTemporaryFile) {
  CFile holder;
  ASSERT_EQ(holder.Open(m_path, Access::read, Share::denyWrite, Disposition::openExisting), 0u);
  CReplacementFile file;
  CFileException e;
  EXPECT_EQ(file.BeginHeld(m_path, Share::denyWrite, &e), kErrorSharingViolation);
  EXPECT_EQ(e.m_cause, FileCause::sharingViolation);
  EXPECT_TRUE(Leftovers().empty());
  // A file that does not exist yet is simply created.
  const std::string fresh = m_dir.File("fresh.pab");
  ASSERT_EQ(file.BeginHeld(fresh, Share::denyWrite), 0u);
  file.Write("x", 1);
  file.Commit();
  EXPECT_EQ(trellis::testing::ReadFile(fresh), "x");
}

// A file made complete under a name of its own takes the target's place as
// a replacement's temporary file does: the target's mode, a link kept a
// link, devices and pipes left alone.
TEST_F(CReplacementFileTest, ReplaceFileWithPutsAStagedFileInPlace) {
  chmod(m_path.c_str(), 0640);
  const std::string staged = m_dir.File(".book.gad.staged");
  trellis::testing::WriteFile(staged, "staged");
  EXPECT_EQ(ReplaceFileWith(staged, m_path), 0u);
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "staged");
  struct stat st {};
  ASSERT_EQ(stat(m_path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(Leftovers().empty());

  const std::string link = m_dir.File("link.gad");
  ASSERT_EQ(symlink(m_path.c_str(), link.c_str()), 0);
  trellis::testing::WriteFile(staged, "via link");
  EXPECT_EQ(ReplaceFileWith(staged, link), 0u);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "via link");

  const std::string fifo = m_dir.File("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  trellis::testing::WriteFile(staged, "x");
  EXPECT_EQ(ReplaceFileWith(staged, fifo), kErrorAccessDenied);
  EXPECT_EQ(trellis::testing::ReadFile(staged), "x");
  EXPECT_EQ(ReplaceFileWith(m_dir.File("missing"), m_path), kErrorFileNotFound);
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "via link");
}

// A pipe has no positions and no ranges to lock: it reads to its end.
TEST_F(CFileTest, ReadsAPipe) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "through a pipe", 14), 14);
  close(fds[1]);
  CFile file;
  ASSERT_EQ(
      file.Open("/proc/self/fd/" + std::to_string(fds[0]), Access::read, Share::denyNone, Disposition::openExisting),
      0u);
  close(fds[0]);
  char buffer[64] = {};
  EXPECT_EQ(std::string(buffer, file.Read(buffer, sizeof buffer)), "through a pipe");
}

TEST_F(CReplacementFileTest, KilledWriterLeavesTheOldContent) {
  const std::string big(1 << 20, 'x');
  CChildProcess child([&] {
    static CReplacementFile file;
    if (file.Begin(m_path) != 0) return false;
    file.Write(big.data(), big.size() / 2);
    return true;  // the parent kills it here, in the middle of the new content
  });
  ASSERT_TRUE(child.WaitReady());
  child.Kill();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), "0123456789");
  // A later replacement is not disturbed by the leftover of the killed one.
  CReplacementFile file;
  ASSERT_EQ(file.Begin(m_path), 0u);
  file.Write(big.data(), big.size());
  file.Commit();
  EXPECT_EQ(trellis::testing::ReadFile(m_path), big);
}

}  // namespace
}  // namespace platform
