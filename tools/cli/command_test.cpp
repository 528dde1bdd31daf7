// Arguments of the trellis command's subcommands: options anywhere, values
// after a space or "=", "--" ending the options, help on -h and --help, and
// every fault named.
#include "command.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

const Command kCommand{
    "sample",
    "FILE [--from-json JSON] [--json] [--map F=C]...",
    "a command for the test",
    {{"--from-json", "JSON", "the book"}, {"--json", "", "print JSON"}, {"--map", "F=C", "a field's column", true}},
    [](const Parsed&) { return 0; }};

TEST(CommandArgs, ParsesOptionsAndFileNames) {
  struct Case {
    Args args;
    std::vector<std::string> positional;
    std::string fromJson;  // "-" when not given
    bool json;
  } cases[] = {
      {{"a.gad"}, {"a.gad"}, "-", false},
      {{"--json", "a.gad", "--from-json", "b.json"}, {"a.gad"}, "b.json", true},
      {{"a.gad", "--from-json=b=c.json"}, {"a.gad"}, "b=c.json", false},
      {{"--", "--help", "-h"}, {"--help", "-h"}, "-", false},
      {{"-", "--json", "--", "--json"}, {"-", "--json"}, "-", true},
      {{"--from-json", "--json"}, {}, "--json", false},  // a value is taken as it stands
  };
  for (const Case& c : cases) {
    Parsed parsed;
    EXPECT_EQ(ParseArgs(kCommand, c.args, &parsed), std::nullopt);
    EXPECT_EQ(parsed.positional, c.positional);
    EXPECT_EQ(parsed.Has("--from-json") ? parsed.Value("--from-json") : "-", c.fromJson);
    EXPECT_EQ(parsed.Has("--json"), c.json);
  }
}

TEST(CommandArgs, ARepeatableOptionKeepsEveryValueInOrder) {
  Parsed parsed;
  EXPECT_EQ(ParseArgs(kCommand, {"--map", "name=A", "a.csv", "--map=fax=B|C", "--map", "note="}, &parsed),
            std::nullopt);
  EXPECT_EQ(parsed.Values("--map"), (std::vector<std::string>{"name=A", "fax=B|C", "note="}));
  EXPECT_EQ(parsed.Value("--map"), "note=");
  EXPECT_EQ(parsed.positional, std::vector<std::string>{"a.csv"});
  EXPECT_TRUE(parsed.Values("--json").empty());
}

TEST(CommandArgs, HelpAndFaults) {
  struct Case {
    Args args;
    int status;
    std::string output;  // on standard error for faults, standard output for help
  } cases[] = {
      {{"--help"}, 0, "usage: trellis sample FILE [--from-json JSON] [--json] [--map F=C]..."},
      {{"a.gad", "-h"}, 0, "--from-json JSON       the book"},
      {{"--bogus"}, 2, "trellis sample: unknown option '--bogus'"},
      {{"-x"}, 2, "trellis sample: unknown option '-x'"},
      {{"--from-json"}, 2, "trellis sample: --from-json needs JSON"},
      {{"--json=yes"}, 2, "trellis sample: --json takes no value"},
      {{"--json", "--json"}, 2, "trellis sample: --json is given more than once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    Parsed parsed;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const auto status = ParseArgs(kCommand, c.args, &parsed);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_NE((c.status == 0 ? out : err).find(c.output), std::string::npos) << out << err;
  }
}

}  // namespace
}  // namespace cli
