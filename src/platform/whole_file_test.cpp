// Files read whole, their size checked before anything is read: a huge
// file, a device or a pipe given for a settings file costs nothing and
// blocks nothing.
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/file_faults.h"
#include "platform/read_pieces.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

// A file of `size` bytes that takes no room on the disk: the limits are far
// beyond what a test should write.
void MakeSparse(const std::string& path, off_t size) {
  // truncate needs an existing file, so an empty one is written first and then stretched.
  trellis::testing::WriteFile(path, "");
  ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

TEST(WholeFile, ReadsASmallFileWhole) {
  CTestFolder dir;
  // The explicit length 12 keeps the zero byte and the x after it, which a plain C string would
  // lose. It also equals the limit used below, so the file just fits.
  dir.Write("a.ini", std::string("[S]\r\nK=1\r\n\0x", 12));
  std::string bytes = "old";
  ASSERT_EQ(ReadWholeFile(dir.File("a.ini"), 12, &bytes), 0u);
  EXPECT_EQ(bytes, std::string("[S]\r\nK=1\r\n\0x", 12));
  // bytes still holds the first file's content here, so the empty result shows that old content is
  // dropped even when nothing is read.
  dir.Write("empty.ini", "");
  ASSERT_EQ(ReadWholeFile(dir.File("empty.ini"), 12, &bytes), 0u);
  EXPECT_EQ(bytes, "");
}

TEST(WholeFile, RefusesWhatIsNoSmallRegularFile) {
  CTestFolder dir;
  // One byte over the limit of 12 that every case below is read with.
  dir.Write("big.ini", std::string(13, 'x'));
  // Sparse: 4 GiB that no read could take, refused by its size alone.
  dir.Write("huge.ini", "");
  std::filesystem::resize_file(dir.File("huge.ini"), uint64_t{4} << 30);
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    uint32_t rc;
  } cases[] = {
      {dir.File("big.ini"), kErrorFileTooLarge},
      {dir.File("huge.ini"), kErrorFileTooLarge},
      {dir.File("pipe"), kErrorInvalidData},  // no writer needed: nothing is read
      {"/dev/zero", kErrorInvalidData},
      {dir.Path().string(), kErrorAccessDenied},
      {dir.File("missing.ini"), kErrorFileNotFound},
      {dir.File("no/folder.ini"), kErrorPathNotFound},
  };
  for (const Case& c : cases) {
    // Starts out filled, so that each refusal, a failed open included, is seen to empty it.
    std::string bytes = "old";
    EXPECT_EQ(ReadWholeFile(c.path, 12, &bytes), c.rc) << c.path;
    EXPECT_EQ(bytes, "") << c.path;
  }
}

class WholeFileTest : public ::testing::Test {
 protected:
  // The hook and the piece limit outlive a test unless they are reset, and the hook from
  // CountReads holds a pointer to this fixture. Both are cleared here even when an ASSERT ends the
  // test early.
  void TearDown() override {
    SetFileCallHook({});
    SetReadPieceLimitForTesting(0);
  }
  // Reads counted from here on.
  void CountReads() {
    // Returning none lets every call go through unharmed; the hook only counts.
    SetFileCallHook([this](FileCall call, const std::string&) {
      if (call == FileCall::read) ++m_reads;
      return FileFault::none;
    });
  }
  CTestFolder m_dir;
  int m_reads = 0;
};

TEST_F(WholeFileTest, ReadsUpToItsLimitAndRefusesBeyondBeforeReading) {
  const struct {
    size_t size;
    size_t limit;
    uint32_t rc;
  } cases[] = {
      {0, 16, 0},
      {15, 16, 0},
      {16, 16, 0},  // exactly the limit
      {17, 16, kErrorFileTooLarge},
      {200000, 100000, kErrorFileTooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
    std::string content(c.size, '\0');
    // Neighbouring bytes differ, so a shifted or repeated byte shows up in the comparison.
    for (size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>('a' + i % 26);
    const std::string path = m_dir.File("f");
    trellis::testing::WriteFile(path, content);
    // The counter belongs to the fixture and would otherwise carry over from the previous case.
    m_reads = 0;
    CountReads();
    std::string bytes = "old";
    CFileException error;
    EXPECT_EQ(ReadWholeFile(path, c.limit, &bytes, &error), c.rc);
    SetFileCallHook({});
    if (c.rc == 0) {
      EXPECT_EQ(bytes, content);
    } else {
      EXPECT_TRUE(bytes.empty());
      EXPECT_EQ(m_reads, 0) << "a file over the limit is refused by its size";
      EXPECT_EQ(error.m_lOsError, kErrorFileTooLarge);
      EXPECT_EQ(error.m_strFileName, path);
    }
  }
}

TEST_F(WholeFileTest, AHugeFileCostsNoRead) {
  const std::string path = m_dir.File("huge");
  MakeSparse(path, off_t{8} << 30);
  CountReads();
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(path, size_t{16} << 20, &bytes), kErrorFileTooLarge);
  EXPECT_EQ(m_reads, 0);
  // The size check comes before the reserve; in the other order the string would have asked for 8
  // GiB.
  EXPECT_EQ(bytes.capacity() < 4096, true);
}

TEST_F(WholeFileTest, AReadErrorLeavesNothingAndNamesTheFile) {
  const std::string path = m_dir.File("f");
  trellis::testing::WriteFile(path, std::string(300, 'x'));
  // Splits the 300 bytes into pieces of 100, so that the failure comes after some bytes have
  // already been stored and must be thrown away.
  SetReadPieceLimitForTesting(100);
  int reads = 0;
  SetFileCallHook([&](FileCall call, const std::string&) {
    // The && counts only read calls, and just the second one fails; opening and closing are left
    // alone.
    return call == FileCall::read && ++reads == 2 ? FileFault::ioError : FileFault::none;
  });
  std::string bytes;
  CFileException error;
  EXPECT_NE(ReadWholeFile(path, 1000, &bytes, &error), 0u);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(error.m_strFileName, path);
}

TEST_F(WholeFileTest, PiecesOfAFewBytesReadTheSame) {
  std::string content;
  // Numbered lines make 9890 bytes in all, so even the 4096 piece needs several reads, and a lost
  // or swapped piece changes the text.
  for (int i = 0; i < 1000; ++i) content += "line " + std::to_string(i) + "\r\n";
  const std::string path = m_dir.File("f");
  trellis::testing::WriteFile(path, content);
  for (const size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{4096}}) {
    SCOPED_TRACE(piece);
    SetReadPieceLimitForTesting(piece);
    std::string bytes;
    // The limit is exactly the content's size, so the last request, made with no room left, asks
    // for one byte and must get none.
    ASSERT_EQ(ReadWholeFile(path, content.size(), &bytes), 0u);
    EXPECT_EQ(bytes, content);
    // One byte under the content, in pieces: found out while reading too.
    EXPECT_EQ(ReadWholeFile(path, content.size() - 1, &bytes), kErrorFileTooLarge);
  }
}

TEST(ReadPieces, TheCapShortensEveryPieceAndNeverMakesOneEmpty) {
  EXPECT_EQ(ReadPieceBytes(65536), 65536u);
  SetReadPieceLimitForTesting(3);
  EXPECT_EQ(ReadPieceBytes(65536), 3u);
  EXPECT_EQ(ReadPieceBytes(2), 2u);
  // A request for nothing still becomes one byte, since ReadWholeFile takes an empty read for the
  // end of the file.
  EXPECT_EQ(ReadPieceBytes(0), 1u);
  // Zero lifts the cap. This test has no fixture to do it, and a cap left behind would reach later
  // tests.
  SetReadPieceLimitForTesting(0);
  EXPECT_EQ(ReadPieceBytes(65536), 65536u);
}

TEST(SizeLimitText, NamesTheLimitInItsUnit) {
  EXPECT_EQ(SizeLimitText(uint64_t{16} << 20), "larger than 16 MiB");
  EXPECT_EQ(SizeLimitText(uint64_t{256} << 20), "larger than 256 MiB");
  // 65536 is below 1 MiB but a whole number of KiB; 1000 is below 1024 and stays in bytes.
  EXPECT_EQ(SizeLimitText(64 * 1024), "larger than 64 KiB");
  EXPECT_EQ(SizeLimitText(1000), "larger than 1000 bytes");
}

}  // namespace
}  // namespace platform
