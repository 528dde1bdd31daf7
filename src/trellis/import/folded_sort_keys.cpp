#include "trellis/import/folded_sort_keys.h"

#include <algorithm>
#include <cstring>

namespace trellis {

void CFoldedSortKeys::Reserve(size_t texts) {
  m_keys.reserve(texts);
  m_bytes.reserve(texts * 32);
}

void CFoldedSortKeys::Add(TextField text) {
  const size_t offset = m_bytes.size();
  for (size_t i = 0; i < text.units; ++i) {
    char16_t c = text.At(i);
    if (c == 0) break;
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    // Big-endian, so that bytes compare in the order of the code units.
    m_bytes.push_back(static_cast<unsigned char>(c >> 8));
    m_bytes.push_back(static_cast<unsigned char>(c & 0xFF));
  }
  const size_t bytes = m_bytes.size() - offset;
  uint64_t head = 0;
  for (size_t i = 0; i < 8; ++i) head = (head << 8) | (i < bytes ? m_bytes[offset + i] : 0u);
  m_keys.push_back({head, static_cast<uint32_t>(offset), static_cast<uint32_t>(bytes)});
}

int CFoldedSortKeys::Compare(size_t a, size_t b) const {
  const Key& x = m_keys[a];
  const Key& y = m_keys[b];
  // A text ends before any code unit, and no unit is all zero bytes: a
  // shorter text's zero padding is below the longer one's next unit.
  if (x.head != y.head) return x.head < y.head ? -1 : 1;
  const uint32_t shorter = std::min(x.bytes, y.bytes);
  if (shorter > 8) {
    const int c = std::memcmp(m_bytes.data() + x.offset + 8, m_bytes.data() + y.offset + 8, shorter - 8);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  return x.bytes == y.bytes ? 0 : (x.bytes < y.bytes ? -1 : 1);
}

}  // namespace trellis
