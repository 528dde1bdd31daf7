// trellis: command-line front end over libtrellis, for scripting and for
// users without the companion editor.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "command.h"
#include "file_io.h"
#include "messages.h"
#include "platform/interrupt_cleanup.h"
#include "terminal_text.h"

#ifndef TRELLIS_VERSION
#define TRELLIS_VERSION "unknown"
#endif

namespace {

void PrintHelp() {
  std::printf("usage: trellis <command> [arguments]\n       trellis --version\n\ncommands:\n");
  std::vector<cli::Command> sorted = cli::Commands();
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const cli::Command& c : sorted) {
    std::printf("  %-10s %s\n             %s\n", c.name.c_str(), c.usage.c_str(), c.summary.c_str());
  }
  std::printf(
      "\n'trellis help <command>' or 'trellis <command> --help' tells more about one command.\n"
      "Exit status: 0 success, 1 failure, 2 usage error. '-' is standard input or output (binary files\n"
      "never go to a terminal); file add and import --gad change a file in place and take no '-'.\n");
}

int UnknownCommand(const std::string& name) {
  cli::Fail("", cli::Saying("unknown command '" + cli::Printable(name) + "' (try 'trellis help')"));
  return 2;
}

int Run(int argc, char** argv) {
  const std::string first = argc < 2 ? std::string() : argv[1];
  if (first == "--version" || first == "-V") {
    if (argc > 2) {
      cli::Fail("", cli::Saying(first + " takes no arguments"));
      return 2;
    }
    std::printf("trellis %s\n", TRELLIS_VERSION);
    return 0;
  }
  if (argc < 2 || first == "--help" || first == "-h" || (first == "help" && argc == 2)) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  if (first == "help") {
    if (argc > 3) {
      cli::Fail("", cli::Saying("help takes one command"));
      return 2;
    }
    const cli::Command* c = cli::FindCommand(argv[2]);
    if (c == nullptr) return UnknownCommand(argv[2]);
    cli::PrintCommandHelp(*c);
    return 0;
  }
  const cli::Command* c = cli::FindCommand(first);
  if (c == nullptr) return UnknownCommand(first);
  cli::Parsed parsed;
  if (const auto status = cli::ParseArgs(*c, cli::Args(argv + 2, argv + argc), &parsed)) return *status;
  return c->run(parsed);
}

// Errors are JSON as soon as --json stands among the options, so that
// even a usage error reaches a script in the form it reads: "--json=1"
// (which the command refuses) and a --json where the command should be.
bool AsksForJson(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--" && i > 1) return false;
    if (arg == "--json" || arg.rfind("--json=", 0) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C or a hang-up in the middle of writing a file leaves no part of it.
  platform::InstallInterruptCleanup();
  cli::SetJsonMessages(AsksForJson(argc, argv));
  int status = Run(argc, argv);
  if (std::optional<cli::Failure> failure = cli::FinishOutput()) status = cli::Fail("", std::move(*failure));
  cli::FinishMessages(status);
  return status;
}
