#include <cstdio>

#include "command.h"

#ifndef TRELLIS_VERSION
#define TRELLIS_VERSION "unknown"
#endif

namespace {

int RunVersion(const cli::Parsed& args) {
  if (!args.positional.empty()) return cli::UsageError("version", "takes no arguments");
  std::printf("trellis %s (Varno Quorin 2950MFP desktop software)\n", TRELLIS_VERSION);
  return 0;
}

const bool registered = cli::RegisterCommand({"version", "", "print the version", {}, RunVersion});

}  // namespace
