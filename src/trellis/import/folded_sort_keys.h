// Sort keys for texts compared without regard to ASCII case, made once per
// sort: each text is folded into big-endian bytes, so that comparing two of
// them is a comparison of whole words and memcmp instead of a loop over
// code units. The order is exactly that of CompareNoCaseAscii.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "trellis/core/records.h"

namespace trellis {

class CFoldedSortKeys {
 public:
  void Reserve(size_t texts);
  // Appends the key of one text (up to its first NUL).
  void Add(TextField text);
  size_t Count() const { return m_keys.size(); }
  // -1, 0 or 1, as CompareNoCaseAscii compares the two texts.
  int Compare(size_t a, size_t b) const;

 private:
  struct Key {
    uint64_t head;  // the first eight bytes, zeros after the end
    uint32_t offset;
    uint32_t bytes;
  };
  std::vector<Key> m_keys;
  std::vector<unsigned char> m_bytes;
};

}  // namespace trellis
