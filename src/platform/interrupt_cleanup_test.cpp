#include "platform/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/private_folder.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

// A program interrupted while it writes removes the files it remembered,
// keeps the ones it forgot (they are complete) and dies of the signal, so
// its caller sees why it ended.
TEST(InterruptCleanup, RemovesRememberedFilesAndEndsByTheSignal) {
  trellis::testing::CTestFolder dir;
  const std::string temp = dir.File(".out.partial"), kept = dir.File("out.done");
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    trellis::testing::WriteFile(temp, "half");
    trellis::testing::WriteFile(kept, "whole");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      InstallInterruptCleanup();
      RememberTemporaryFile(kept);
      RememberTemporaryFile(temp);
      ForgetTemporaryFile(kept);
      if (write(ready[1], "r", 1) != 1) _exit(3);
      for (;;) pause();
    }
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(child, sig);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_TRUE(std::filesystem::exists(kept));
  }
}

// A private folder goes with its files, whether the program ends or is
// interrupted; only its user can enter it meanwhile.
TEST(InterruptCleanup, PrivateFolderGoesWithItsFiles) {
  trellis::testing::CTestFolder dir;
  dir.Env().Set("TMPDIR", dir.Path().string());
  std::string made;
  {
    CPrivateFolder folder;
    ASSERT_EQ(folder.Create(), 0u);
    made = folder.Path();
    EXPECT_EQ(made.rfind(dir.Path().string() + "/trellis-", 0), 0u) << made;
    EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    trellis::testing::WriteFile(folder.FileName("standard-input.gad"), "x");
  }
  EXPECT_FALSE(std::filesystem::exists(made));

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    InstallInterruptCleanup();
    static CPrivateFolder folder;
    if (folder.Create() != 0) _exit(3);
    trellis::testing::WriteFile(folder.FileName("a"), "a");
    trellis::testing::WriteFile(folder.FileName("b"), "b");
    const std::string path = folder.Path() + "\n";
    if (write(ready[1], path.data(), path.size()) != static_cast<ssize_t>(path.size())) _exit(3);
    for (;;) pause();
  }
  close(ready[1]);
  std::string path;
  char c;
  while (read(ready[0], &c, 1) == 1 && c != '\n') path += c;
  close(ready[0]);
  ASSERT_TRUE(std::filesystem::exists(path + "/b"));
  kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(std::filesystem::exists(path)) << "left behind: " << path;
}

}  // namespace
}  // namespace platform
