// One way of naming results for every command: the reason in words and the
// number in the form people look it up by. Windows error codes read as
// "error 32", the library's codes and device status codes as "0x20000008".
#pragma once
#include <cstdint>
#include <string>

#include "failure.h"

namespace cli {

// "the file is in use by another program (error 32)",
// "not an address book file (0x20000008)",
// "the device is busy (0x22000083)"; the code is `rc`.
Reason DescribeResult(uint32_t rc);

// The same reason in other words: `words` and the number in the form
// DescribeResult gives it ("... (error 5)", "... (0x20000008)").
Reason Reworded(uint32_t rc, const std::string& words);

enum class PathUse { read, write };

// A result of reading or writing the file `path`, with the cause that the
// file system names where the Windows code alone would mislead: a folder,
// a pipe or device, symbolic links in a loop, a folder that takes no new
// files. "is a folder, not a file (error 5)".
Reason DescribePathResult(uint32_t rc, const std::string& path, PathUse use);

}  // namespace cli
