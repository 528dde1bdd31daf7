// Where the library finds its driver, settings and address sources, as it
// tells through its companion interface: the command names those places in
// its messages exactly as the library looks for them.
#pragma once
#include <cstdint>
#include <string>

namespace cli {

// The path TRELLIS_PATH_* names, in UTF-8; empty when the library has none.
std::string LibraryPath(uint32_t which);

}  // namespace cli
