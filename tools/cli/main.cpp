// trellis: command-line front end over libtrellis, for scripting and for
// users without the companion editor.
#include <algorithm>
#include <cstdio>
#include <string>

#include "command.h"
#include "file_io.h"
#include "platform/interrupt_cleanup.h"
#include "terminal_text.h"

namespace {

void PrintHelp() {
  std::printf("usage: trellis <command> [arguments]\n\ncommands:\n");
  std::vector<cli::Command> sorted = cli::Commands();
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const cli::Command& c : sorted) {
    std::printf("  %-10s %s\n             %s\n", c.name.c_str(), c.usage.c_str(), c.summary.c_str());
  }
  std::printf("\n'trellis <command> --help' tells more about one command.\n");
}

int Run(int argc, char** argv) {
  const std::string first = argc < 2 ? std::string() : argv[1];
  if (argc < 2 || first == "--help" || first == "-h" || (first == "help" && argc == 2)) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  if (first == "help") {
    const cli::Command* c = cli::FindCommand(argv[2]);
    if (c == nullptr) {
      std::fprintf(stderr, "trellis: unknown command '%s' (try 'trellis help')\n", cli::Printable(argv[2]).c_str());
      return 2;
    }
    cli::PrintCommandHelp(*c);
    return 0;
  }
  const cli::Command* c = cli::FindCommand(first);
  if (c == nullptr) {
    std::fprintf(stderr, "trellis: unknown command '%s' (try 'trellis help')\n", cli::Printable(first).c_str());
    return 2;
  }
  cli::Parsed parsed;
  if (const auto status = cli::ParseArgs(*c, cli::Args(argv + 2, argv + argc), &parsed)) return *status;
  return c->run(parsed);
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C or a hang-up in the middle of writing a file leaves no part of it.
  platform::InstallInterruptCleanup();
  const int status = Run(argc, argv);
  std::string error;
  if (!cli::FinishOutput(&error)) {
    std::fprintf(stderr, "trellis: %s\n", error.c_str());
    return 1;
  }
  return status;
}
