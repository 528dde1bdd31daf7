#include "platform/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace platform
