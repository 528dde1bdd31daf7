// Subcommands of the trellis command. Each lives in its own file and
// registers itself with the options it takes, so adding one touches nothing
// else, and every command parses its arguments the same way: options may
// stand anywhere, "--name value" or "--name=value", "--" ends the options,
// -h and --help print the command's help, and an option the command does
// not take is refused by name.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>;

struct Option {
  std::string name;         // "--from-json"
  std::string value;        // what follows it ("JSON"); empty for a flag
  std::string help;         // one line
  bool repeatable = false;  // may be given more than once ("--map A=B --map C=D")
};

// The arguments of one run, options taken out.
class Parsed {
 public:
  std::vector<std::string> positional;

  bool Has(const std::string& name) const { return m_values.count(name) != 0; }
  // The option's value, or `fallback` when it was not given; of a
  // repeatable option, the last one given.
  std::string Value(const std::string& name, const std::string& fallback = {}) const {
    const auto it = m_values.find(name);
    return it != m_values.end() ? it->second.back() : fallback;
  }
  // Every value of the option, in the order given.
  std::vector<std::string> Values(const std::string& name) const {
    const auto it = m_values.find(name);
    return it != m_values.end() ? it->second : std::vector<std::string>{};
  }
  void Set(const std::string& name, const std::string& value) { m_values[name] = {value}; }
  void Add(const std::string& name, const std::string& value) { m_values[name].push_back(value); }

 private:
  std::map<std::string, std::vector<std::string>> m_values;  // flags hold ""
};

struct Command {
  std::string name;
  std::string usage;    // one line: arguments after the name
  std::string summary;  // one line: what it does
  std::vector<Option> options;
  std::function<int(const Parsed&)> run;  // exit status
};

// Registers at static-initialisation time; returns true for use in an initializer.
bool RegisterCommand(Command command);
const std::vector<Command>& Commands();
const Command* FindCommand(const std::string& name);

// Parses `args` for `command`. Nothing when the command should run; else
// the exit status: 0 after printing the help, 2 after a usage error.
std::optional<int> ParseArgs(const Command& command, const Args& args, Parsed* parsed);

void PrintCommandHelp(const Command& command);

// Reports a usage error for `command` and returns the status for it (2).
int UsageError(const std::string& command, const std::string& message);

}  // namespace cli
