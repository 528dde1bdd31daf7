// Small files read whole: settings files, Thunderbird's profiles.ini. The
// size is checked before anything is read, so that a huge file or a device
// given by mistake costs nothing, and checked again while reading, should
// the file grow meanwhile.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The bytes of the regular file at `path`, opened for reading and shared
// with everyone (a program writing it is not disturbed). Returns 0, the
// Windows code of the open or the read (2 missing, 5 a folder or access
// denied, ...), or kErrorInvalidData when it is no regular file or holds
// more than `maxBytes`; `bytes` is then empty.
uint32_t ReadWholeFile(const std::string& path, size_t maxBytes, std::string* bytes);

}  // namespace platform
