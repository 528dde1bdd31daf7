#include "source_kind.h"

#include <filesystem>
#include <string_view>

#include "platform/ascii.h"

namespace cli {

bool EndsWithVcf(const std::string& path) {
  return platform::EqualsNoCase(std::filesystem::path(path).extension().string(), ".vcf");
}

bool LooksLikeVcard(const std::vector<uint8_t>& bytes) {
  size_t i = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
  constexpr std::string_view kBegin = "BEGIN:VCARD";
  const std::string_view rest(reinterpret_cast<const char*>(bytes.data()) + i, bytes.size() - i);
  return platform::StartsWithNoCase(rest, kBegin);
}

}  // namespace cli
