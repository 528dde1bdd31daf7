#include "platform/interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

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

// ThreadSanitizer hands a signal to the program's handler only once the
// thread it reached calls into the C library again, so there the moment a
// signal is seen is not the test's to check; what becomes of it is.
#if defined(__SANITIZE_THREAD__)
constexpr bool kSignalsArriveAtOnce = false;
#else
constexpr bool kSignalsArriveAtOnce = true;
#endif

// A hold lets the work it guards finish whichever thread the signal
// reaches (one started before the hold, which the mask does not cover, or
// the holder's own) and then ends the program by the first signal, with
// the remembered files removed as after any interruption.
TEST(InterruptCleanup, HeldSignalsWaitForTheWorkAndThenEndTheProgram) {
  trellis::testing::CTestFolder dir;
  const std::string temp = dir.File(".out.partial");
  for (const auto& [sig, olderThread] : {std::pair{SIGINT, true}, std::pair{SIGTERM, true}, std::pair{SIGHUP, true},
                                         std::pair{SIGINT, false}, std::pair{SIGTERM, false}}) {
    SCOPED_TRACE(sig);
    SCOPED_TRACE(olderThread ? "a thread from before the hold" : "only the holder's thread");
    trellis::testing::WriteFile(temp, "half");
    int ready[2], go[2], done[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(done), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    if (child == 0) {
      InstallInterruptCleanup();
      RememberTemporaryFile(temp);
      // A thread from before the hold, waiting in a call that the signal
      // may break into: the signal must not end the program there either.
      std::thread older;
      if (olderThread) {
        older = std::thread([&] {
          char c;
          while (read(release[0], &c, 1) < 0) {
          }
        });
      }
      {
        CHeldInterruptions held;
        if (write(ready[1], "r", 1) != 1) _exit(3);
        char c;
        // The parent signals, then lets us go on: the work has seen the
        // signal come and still runs.
        if (read(go[0], &c, 1) != 1) _exit(4);
        if (kSignalsArriveAtOnce && held.Pending() != sig) _exit(5);
        if (write(done[1], "d", 1) != 1) _exit(6);
        if (write(release[1], "x", 1) != 1) _exit(7);  // lets the older thread end
        if (older.joinable()) older.join();
      }
      _exit(0);  // not reached: the held signal ends the program
    }
    close(ready[1]);
    close(done[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(child, sig);
    // Long enough for the signal to be delivered to whichever thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(write(go[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(read(done[0], &c, 1), 1) << "the held work did not finish";
    EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_FALSE(std::filesystem::exists(temp));
    for (int fd : {ready[0], go[0], go[1], done[0], release[0], release[1]}) close(fd);
  }
}

// Without a signal the hold changes nothing: the program goes on after it.
TEST(InterruptCleanup, AHoldWithoutSignalLeavesTheProgramRunning) {
  const pid_t child = fork();
  if (child == 0) {
    InstallInterruptCleanup();
    {
      CHeldInterruptions outer;
      CHeldInterruptions inner;
      if (inner.Pending() != 0) _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Which hold keeps which signal: SIGQUIT only a hold of all but SIGKILL,
// also inside a hold that lets it through, and a signal ends the program
// as soon as the last hold that keeps it goes. The child says how far its
// work came: "w" inside both holds, "m" between the inner and the outer,
// "e" after both; it dies where the signal takes effect.
TEST(InterruptCleanup, EachHoldKeepsItsSignalsUntilItGoes) {
  using Held = std::optional<HeldSignals>;
  const struct {
    Held outer, inner;
    int sig;
    const char* came;  // how far the work came before the signal ended it
  } cases[] = {
      {std::nullopt, HeldSignals::interruptions, SIGQUIT, ""},
      {std::nullopt, HeldSignals::allButKill, SIGQUIT, "w"},
      {std::nullopt, HeldSignals::allButKill, SIGHUP, "w"},
      {HeldSignals::interruptions, HeldSignals::allButKill, SIGQUIT, "w"},
      {HeldSignals::interruptions, HeldSignals::allButKill, SIGTERM, "wm"},
      {HeldSignals::allButKill, HeldSignals::interruptions, SIGQUIT, "wm"},
  };
  trellis::testing::CTestFolder dir;
  const std::string temp = dir.File(".out.partial");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("signal ") + std::to_string(c.sig) + ", expected \"" + c.came + "\"");
    trellis::testing::WriteFile(temp, "half");
    int ready[2], go[2], said[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(said), 0);
    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore{0, 0};  // SIGQUIT would leave a core file
      setrlimit(RLIMIT_CORE, &noCore);
      InstallInterruptCleanup();
      RememberTemporaryFile(temp);
      auto say = [&](const char* what) {
        if (write(said[1], what, 1) != 1) _exit(3);
      };
      {
        std::optional<CHeldInterruptions> outer;
        if (c.outer) outer.emplace(*c.outer);
        {
          CHeldInterruptions inner(*c.inner);
          if (write(ready[1], "r", 1) != 1) _exit(3);
          char x;
          if (read(go[0], &x, 1) != 1) _exit(4);
          say("w");
        }
        say("m");
      }
      say("e");
      _exit(0);  // not reached: the signal ends the program
    }
    close(ready[1]);
    close(said[1]);
    char x;
    ASSERT_EQ(read(ready[0], &x, 1), 1);
    kill(child, c.sig);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(write(go[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::string came;
    while (read(said[0], &x, 1) == 1) came += x;
    if (kSignalsArriveAtOnce || *c.came != '\0') {
      EXPECT_EQ(came, c.came);
    }
    EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.sig);
    EXPECT_FALSE(std::filesystem::exists(temp));
    for (int fd : {ready[0], go[0], go[1], said[0]}) close(fd);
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
