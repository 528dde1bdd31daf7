#include "command.h"

#include <cstdio>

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

bool TakeOption(Args& args, const std::string& name, std::string* value) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name && i + 1 < args.size()) {
      *value = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      return true;
    }
    const std::string prefix = name + "=";
    if (args[i].rfind(prefix, 0) == 0) {
      *value = args[i].substr(prefix.size());
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

bool TakeFlag(Args& args, const std::string& name) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

int UsageError(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "trellis %s: %s\n", command.c_str(), message.c_str());
  for (const Command& c : Commands()) {
    if (c.name == command) std::fprintf(stderr, "usage: trellis %s %s\n", c.name.c_str(), c.usage.c_str());
  }
  return 2;
}

}  // namespace cli
