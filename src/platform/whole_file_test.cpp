// Small files read whole, their size checked before anything is read: a
// huge file, a device or a pipe given for a settings file costs nothing and
// blocks nothing.
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/errors.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

TEST(WholeFile, ReadsASmallFileWhole) {
  CTestFolder dir;
  dir.Write("a.ini", std::string("[S]\r\nK=1\r\n\0x", 12));
  std::string bytes = "old";
  ASSERT_EQ(ReadWholeFile(dir.File("a.ini"), 12, &bytes), 0u);
  EXPECT_EQ(bytes, std::string("[S]\r\nK=1\r\n\0x", 12));
  dir.Write("empty.ini", "");
  ASSERT_EQ(ReadWholeFile(dir.File("empty.ini"), 12, &bytes), 0u);
  EXPECT_EQ(bytes, "");
}

TEST(WholeFile, RefusesWhatIsNoSmallRegularFile) {
  CTestFolder dir;
  dir.Write("big.ini", std::string(13, 'x'));
  // Sparse: 4 GiB that no read could take, refused by its size alone.
  dir.Write("huge.ini", "");
  std::filesystem::resize_file(dir.File("huge.ini"), uint64_t{4} << 30);
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    uint32_t rc;
  } cases[] = {
      {dir.File("big.ini"), kErrorInvalidData},
      {dir.File("huge.ini"), kErrorInvalidData},
      {dir.File("pipe"), kErrorInvalidData},  // no writer needed: nothing is read
      {"/dev/zero", kErrorInvalidData},
      {dir.Path().string(), kErrorAccessDenied},
      {dir.File("missing.ini"), kErrorFileNotFound},
      {dir.File("no/folder.ini"), kErrorPathNotFound},
  };
  for (const Case& c : cases) {
    std::string bytes = "old";
    EXPECT_EQ(ReadWholeFile(c.path, 12, &bytes), c.rc) << c.path;
    EXPECT_EQ(bytes, "") << c.path;
  }
}

}  // namespace
}  // namespace platform
