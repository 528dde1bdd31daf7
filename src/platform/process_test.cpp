#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

// Waits for a file that a started program writes when it is done.
std::string WaitForFile(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    if (access((path + ".done").c_str(), F_OK) == 0) return trellis::testing::ReadFile(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "(never written)";
}

TEST(ProcessTest, ArgumentsArriveOneByOneAsTheyAre) {
  CTestFolder dir;
  const std::string out = dir.File("args");
  // The shell here is only the started program that records its arguments;
  // the names themselves never pass through one.
  const std::vector<std::string> names = {
      "with space.txt", "\"quoted\" name", "it's $(not run) `either`; *", "Grüße ñ 日本.vcf", "", "-dash", "a\nline"};
  std::vector<std::string> args = {"-c", "printf '%s\\0' \"$@\" > \"$0\"; : > \"$0.done\"", out};
  args.insert(args.end(), names.begin(), names.end());
  ASSERT_EQ(StartProgram("/bin/sh", args), 0);
  std::string expected;
  for (const std::string& n : names) expected += n + '\0';
  EXPECT_EQ(WaitForFile(out), expected);
}

TEST(ProcessTest, OnlyTheStandardDescriptorsAreInherited) {
  CTestFolder dir;
  const std::string out = dir.File("fds");
  const int opened = open("/dev/null", O_RDONLY);
  const int leaky = dup2(opened, 42);  // no close-on-exec
  close(opened);
  ASSERT_EQ(leaky, 42);
  ASSERT_EQ(StartProgram("/bin/sh", {"-c", "ls /proc/$$/fd > \"$0\"; : > \"$0.done\"", out}), 0);
  const std::string fds = WaitForFile(out);
  close(leaky);
  // The shell's own redirection may add descriptors of its own; ours is not there.
  EXPECT_EQ(fds.find("\n42\n"), std::string::npos) << fds;
  EXPECT_EQ(fds.rfind("0\n1\n", 0), 0u) << fds;
}

TEST(ProcessTest, FailuresAreReportedAtOnce) {
  CTestFolder dir;
  const std::string notExecutable = dir.File("plain.txt");
  trellis::testing::WriteFile(notExecutable, "text");
  chmod(notExecutable.c_str(), 0644);
  struct Case {
    std::string program;
    int error;
  };
  const Case cases[] = {
      {"", ENOENT},
      {dir.File("moved-away"), ENOENT},
      {dir.File("no-folder/program"), ENOENT},
      {dir.Path().string(), EACCES},
  };
  for (const Case& c : cases) EXPECT_EQ(StartProgram(c.program, {}), c.error) << c.program;
  if (geteuid() != 0) {
    EXPECT_EQ(StartProgram(notExecutable, {}), EACCES);
  }
}

TEST(ProcessTest, FindOnPathTakesTheFirstExecutableFile) {
  CTestFolder dir;
  for (const char* folder : {"a", "b", "c", "d"}) std::filesystem::create_directory(dir.Path() / folder);
  trellis::testing::WriteFile(dir.File("a/tool"), "text");  // not executable
  chmod(dir.File("a/tool").c_str(), 0644);
  std::filesystem::create_directory(dir.Path() / "b" / "tool");  // a folder
  for (const char* file : {"c/tool", "d/tool"}) {
    trellis::testing::WriteFile(dir.File(file), "#!/bin/sh\n");
    chmod(dir.File(file).c_str(), 0755);
  }
  const std::string folders = dir.File("a") + ":" + dir.File("b") + ":" + dir.File("c") + ":" + dir.File("d");
  EXPECT_EQ(FindOnPath("tool", folders), dir.File("c/tool"));
  EXPECT_EQ(FindOnPath("tool", dir.File("d") + ":" + dir.File("c")), dir.File("d/tool"));
  EXPECT_EQ(FindOnPath("tool", dir.File("b")), "");
  EXPECT_EQ(FindOnPath("tool", ""), "");
  EXPECT_EQ(FindOnPath("c/tool", dir.Path().string()), "") << "names with a folder are no search";
  EXPECT_EQ(FindOnPath("", folders), "");
}

TEST(ProcessTest, BecomeProgramRunsItInThisProcess) {
  CTestFolder dir;
  const std::string out = dir.File("pid");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    BecomeProgram("/bin/sh", {"-c", "echo $$ > \"$0\"; exit 7", out});
    _exit(99);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(trellis::testing::ReadFile(out), std::to_string(child) + "\n");
  EXPECT_EQ(BecomeProgram(dir.File("moved-away"), {}), ENOENT);
}

TEST(ProcessTest, ExecutablePathIsThisProgram) {
  const std::string path = ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.substr(path.find_last_of('/') + 1), "platform_test");
}

TEST(ProcessTest, ThreadsAreCountedUntilTheyHaveGone) {
  const int before = RunningThreadCount();
  ASSERT_GT(before, 0);
  std::atomic<bool> go{false};
  std::thread worker([&] {
    while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_EQ(RunningThreadCount(), before + 1);
  // A thread still running is waited for until the limit.
  EXPECT_FALSE(AwaitThreadCount(before, std::chrono::milliseconds(20)));
  go = true;
  worker.join();
  EXPECT_TRUE(AwaitThreadCount(before, std::chrono::seconds(5)));
}

}  // namespace
}  // namespace platform
