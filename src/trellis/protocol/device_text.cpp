#include "trellis/protocol/device_text.h"

#include <algorithm>
#include <cstring>

#include "platform/text.h"

namespace trellis {

std::string CutUtf8(std::u16string_view text, size_t maxBytes) {
  std::string utf8 = platform::Utf16ToUtf8(text);
  if (utf8.size() <= maxBytes) return utf8;
  size_t cut = maxBytes;
  // Step back over continuation bytes to the start of the character that
  // does not fit.
  while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
  utf8.resize(cut);
  return utf8;
}

void PutDeviceText(uint8_t* field, size_t fieldSize, size_t maxTextBytes, std::u16string_view text) {
  const std::string utf8 = CutUtf8(text, std::min(maxTextBytes, fieldSize));
  // The field is padded with NULs, not terminated: a text may fill it.
  std::memcpy(field, utf8.data(), utf8.size());  // NOLINT(bugprone-not-null-terminated-result)
  std::memset(field + utf8.size(), 0, fieldSize - utf8.size());
}

void GetDeviceText(const uint8_t* field, size_t fieldSize, MutableTextField out) {
  const void* nul = std::memchr(field, 0, fieldSize);
  const size_t length = nul != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - field) : fieldSize;
  std::u16string text = platform::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(field), length));
  if (text.size() > out.units) {
    size_t keep = out.units;
    // Never keep the first half of a surrogate pair without its second.
    if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
    text.resize(keep);
  }
  if (!text.empty()) std::memcpy(out.p, text.data(), 2 * text.size());
  std::memset(out.p + 2 * text.size(), 0, 2 * (out.units - text.size()));
}

}  // namespace trellis
