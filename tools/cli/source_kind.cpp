#include "source_kind.h"

#include <filesystem>

namespace cli {

bool EndsWithVcf(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return ext.size() == 4 && (ext[1] | 0x20) == 'v' && (ext[2] | 0x20) == 'c' && (ext[3] | 0x20) == 'f';
}

bool LooksLikeVcard(const std::vector<uint8_t>& bytes) {
  size_t i = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
  static const char kBegin[] = "begin:vcard";
  for (size_t k = 0; kBegin[k] != '\0'; ++k, ++i) {
    if (i >= bytes.size() || (bytes[i] | 0x20) != kBegin[k]) return false;
  }
  return true;
}

}  // namespace cli
