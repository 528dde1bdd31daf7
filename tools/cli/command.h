// Subcommands of the trellis command. Each lives in its own file and
// registers itself, so adding one touches nothing else.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>;

struct Command {
  std::string name;
  std::string usage;    // one line: arguments after the name
  std::string summary;  // one line: what it does
  std::function<int(const Args&)> run;  // exit status
};

// Registers at static-initialisation time; returns true for use in an initializer.
bool RegisterCommand(Command command);
const std::vector<Command>& Commands();

// Option helpers: "--name value" pairs and flags anywhere in the arguments.
bool TakeOption(Args& args, const std::string& name, std::string* value);
bool TakeFlag(Args& args, const std::string& name);

// Reports a usage error for `command` and returns the status for it (2).
int UsageError(const std::string& command, const std::string& message);

}  // namespace cli
