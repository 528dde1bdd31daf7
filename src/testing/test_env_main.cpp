// trellis_test_env COMMAND [ARGS...]: runs COMMAND in a fresh test folder with
// every settings location of the library, the launcher and the simulated
// device pointed into it (the same variables as CTestFolder), and removes the
// folder afterwards. TEST_FOLDER names the folder for the command. Shell
// tests run under it so no test reaches the user's own files.
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

#include "testing/test_folder.h"

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: trellis_test_env COMMAND [ARGS...]\n");
    return 2;
  }
  trellis::testing::CTestFolder folder;
  folder.Env().Set("TEST_FOLDER", folder.Path().string());
  // Shell tests show no windows and reach no display.
  folder.Env().Set("QT_QPA_PLATFORM", "offscreen");
  folder.Env().Set("DISPLAY", std::nullopt);
  folder.Env().Set("WAYLAND_DISPLAY", std::nullopt);
  std::vector<char*> args(argv + 1, argv + argc);
  args.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    std::perror(args[0]);
    return 127;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
