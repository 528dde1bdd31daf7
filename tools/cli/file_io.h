// Whole-file reads and writes for the command's own inputs and outputs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cli {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

// UTF-8 <-> UTF-16 for arguments and output.
std::u16string ToUtf16(const std::string& text);
std::string ToUtf8(const std::u16string& text);

}  // namespace cli
