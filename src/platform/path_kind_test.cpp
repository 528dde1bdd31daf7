#include "platform/path_kind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/path_info.h"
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
      {"a.csv", true},         {"link.csv", true},  {"sub.csv", false},
      {"dangling.csv", false}, {"gone.csv", false}, {"pipe.csv", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsExistingRegularFile(folder.File(c.name)), c.expected) << c.name;
  EXPECT_FALSE(IsExistingRegularFile(""));
}

// What keeps a path from being a file is named by what it is; a folder
// that takes no new files counts only for writing.
TEST(PathKindTest, TroubleIsNamed) {
  trellis::testing::CTestFolder folder;
  folder.Write("a.csv", "x\n");
  std::filesystem::create_directory(folder.Path() / "sub");
  std::filesystem::create_symlink(folder.File("loop2"), folder.Path() / "loop1");
  std::filesystem::create_symlink(folder.File("loop1"), folder.Path() / "loop2");
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  const struct {
    std::string path;
    PathTrouble reading;
  } kCases[] = {
      {folder.File("a.csv"), PathTrouble::none},    {folder.File("gone.csv"), PathTrouble::none},
      {folder.File("sub"), PathTrouble::directory}, {folder.File("loop1"), PathTrouble::linkLoop},
      {folder.File("pipe"), PathTrouble::fifo},     {"/dev/null", PathTrouble::characterDevice},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FindPathTrouble(c.path, false).kind, c.reading) << c.path;
    EXPECT_EQ(FindPathTrouble(c.path, true).kind, c.reading) << c.path;
  }
}

// Root writes every folder, so there the check runs as another user.
TEST(PathKindTest, AFolderThatTakesNoFilesCountsForWriting) {
  trellis::testing::CTestFolder folder;
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directory(locked);
  folder.Write("locked/a.csv", "x\n");
  const uid_t nobody = 65534;
  if (geteuid() == 0) {
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    ASSERT_EQ(chown(locked.c_str(), nobody, nobody), 0);
  }
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(10);
    const CPathTrouble writing = FindPathTrouble(folder.File("locked/a.csv"), true);
    if (writing.kind != PathTrouble::folderNotWritable) _exit(1);
    if (writing.folder != locked.string()) _exit(2);
    if (FindPathTrouble(folder.File("locked/a.csv"), false).kind != PathTrouble::none) _exit(3);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not named, 2: wrong folder, 3: counted for reading";
  chmod(locked.c_str(), 0755);
}

}  // namespace
}  // namespace platform
