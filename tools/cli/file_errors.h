// Readable reasons for the codes the address book file and CSV export
// functions return: Windows file error codes and the library's ABIF_E_ codes.
#pragma once
#include <cstdint>
#include <string>

namespace cli {

// "the file is in use by another program (error 32)",
// "not an address book file (0x20000008)".
std::string DescribeFileResult(uint32_t rc);

}  // namespace cli
