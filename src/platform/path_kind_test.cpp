#include "platform/path_kind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testing/test_folder.h"

namespace platform {
namespace {

TEST(PathKindTest, OnlyRegularFilesCount) {
  trellis::testing::CTestFolder folder;
  folder.Write("a.csv", "x\n");
  std::filesystem::create_directory(folder.Path() / "sub.csv");
  std::filesystem::create_symlink(folder.File("a.csv"), folder.Path() / "link.csv");
  std::filesystem::create_symlink(folder.File("gone.csv"), folder.Path() / "dangling.csv");
  ASSERT_EQ(::mkfifo(folder.File("pipe.csv").c_str(), 0600), 0);

  const struct {
    const char* name;
    bool expected;
  } kCases[] = {
      {"a.csv", true},    {"link.csv", true},      {"sub.csv", false}, {"dangling.csv", false},
      {"gone.csv", false}, {"pipe.csv", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsExistingRegularFile(folder.File(c.name)), c.expected) << c.name;
  EXPECT_FALSE(IsExistingRegularFile(""));
}

}  // namespace
}  // namespace platform
