#include "command.h"

#include <cstdio>

#include "messages.h"
#include "terminal_text.h"

namespace cli {

static std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

bool RegisterCommand(Command command) {
  Registry().push_back(std::move(command));
  return true;
}

const std::vector<Command>& Commands() { return Registry(); }

const Command* FindCommand(const std::string& name) {
  for (const Command& c : Registry()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::optional<int> ParseArgs(const Command& command, const Args& args, Parsed* parsed) {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "-" alone names standard input or output, like any file name.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed->positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      PrintCommandHelp(command);
      return 0;
    }
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const Option* option = nullptr;
    for (const Option& o : command.options) {
      if (o.name == name) option = &o;
    }
    if (option == nullptr) return UsageError(command.name, "unknown option '" + Printable(name) + "'");
    if (parsed->Has(name)) return UsageError(command.name, name + " is given more than once");
    if (option->value.empty()) {
      if (equals != std::string::npos) return UsageError(command.name, name + " takes no value");
      parsed->Set(name, "");
    } else if (equals != std::string::npos) {
      parsed->Set(name, arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      parsed->Set(name, args[++i]);
    } else {
      return UsageError(command.name, name + " needs " + option->value);
    }
  }
  return std::nullopt;
}

void PrintCommandHelp(const Command& command) {
  std::printf("usage: trellis %s %s\n\n%s\n", command.name.c_str(), command.usage.c_str(), command.summary.c_str());
  if (!command.options.empty()) std::printf("\noptions:\n");
  for (const Option& o : command.options) {
    const std::string left = o.value.empty() ? o.name : o.name + " " + o.value;
    std::printf("  %-22s %s\n", left.c_str(), o.help.c_str());
  }
  std::printf("  %-22s %s\n  %-22s %s\n", "-h, --help", "show this help", "--", "end of the options");
}

int UsageError(const std::string& command, const std::string& message) {
  Failure failure = Saying(message);
  if (const Command* c = FindCommand(command)) {
    failure.AddLine("usage: trellis " + c->name + " " + c->usage + "\n(trellis " + c->name + " --help tells more)");
  }
  Fail(command, std::move(failure));
  return 2;
}

}  // namespace cli
