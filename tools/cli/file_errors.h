// One way of naming results for every command: the reason in words and the
// number in the form people look it up by. Windows error codes read as
// "error 32", the library's codes and device status codes as "0x20000008".
#pragma once
#include <cstdint>
#include <string>

namespace cli {

// "the file is in use by another program (error 32)",
// "not an address book file (0x20000008)",
// "the device is busy (0x22000083)".
std::string DescribeResult(uint32_t rc);

// The file and CSV functions' results.
inline std::string DescribeFileResult(uint32_t rc) { return DescribeResult(rc); }

// The code DescribeResult was last asked about on this thread, for the
// "code" of a JSON error; 0 when none since the last ForgetDescribedResult.
uint32_t LastDescribedResult();
void ForgetDescribedResult();

}  // namespace cli
