// trellis: command-line front end over libtrellis, for scripting and for
// users without the companion editor.
#include <algorithm>
#include <cstdio>
#include <string>

#include "command.h"

namespace {

void PrintHelp() {
  std::printf("usage: trellis <command> [arguments]\n\ncommands:\n");
  std::vector<cli::Command> sorted = cli::Commands();
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const cli::Command& c : sorted) {
    std::printf("  %-10s %s\n             %s\n", c.name.c_str(), c.usage.c_str(), c.summary.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help" ||
      std::string(argv[1]) == "-h") {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  const std::string name = argv[1];
  for (const cli::Command& c : cli::Commands()) {
    if (c.name == name) return c.run(cli::Args(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "trellis: unknown command '%s' (try 'trellis help')\n", name.c_str());
  return 2;
}
