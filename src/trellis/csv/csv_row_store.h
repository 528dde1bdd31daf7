// The records of a CSV file kept compactly until something is made of them:
// of each record its position in the file and the bytes of the columns
// asked for, nothing else. A reader that needs to know how many records
// there are before it builds anything (the import, which makes room for all
// its address records at once) reads the file once into the store.
//
// The bytes are kept in blocks that are never moved, so the store takes
// little more than the fields themselves and never holds two copies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "trellis/csv/csv_fields.h"

namespace trellis {

class CCsvRowStore {
 public:
  // The columns kept of each record, in the order ForEach gives them; -1
  // keeps nothing for that place. At most kMaxColumns.
  static constexpr size_t kMaxColumns = 8;
  explicit CCsvRowStore(std::span<const int32_t> columns);

  // Keeps a record read at `position` (positions rise). Raises
  // std::bad_alloc when memory runs out; what was kept before stays.
  void Add(int64_t position, const CCsvFields& fields);
  int64_t GetCount() const { return m_nCount; }

  // Calls f(position, fields) for every record kept, in order; fields[k]
  // holds the bytes of the k-th column asked for, empty when the record has
  // no such column.
  template <typename F>
  void ForEach(F&& f) const {
    std::string_view fields[kMaxColumns];
    int64_t position = 0;
    for (const CBlock& block : m_blocks) {
      const unsigned char* p = block.data.get();
      const unsigned char* end = p + block.nUsed;
      while (p < end) {
        position += static_cast<int64_t>(ReadNumber(p));
        for (size_t k = 0; k < m_columns.size(); ++k) {
          const size_t size = static_cast<size_t>(ReadNumber(p));
          fields[k] = std::string_view(reinterpret_cast<const char*>(p), size);
          p += size;
        }
        f(position, static_cast<const std::string_view*>(fields));
      }
    }
  }

 private:
  struct CBlock {
    std::unique_ptr<unsigned char[]> data;
    size_t nSize = 0;
    size_t nUsed = 0;
  };

  // Numbers are kept seven bits to a byte, most of them in one byte.
  static uint64_t ReadNumber(const unsigned char*& p) {
    uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char b = *p++;
      value |= static_cast<uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return value;
    }
  }
  static unsigned char* WriteNumber(unsigned char* p, uint64_t value) {
    while (value >= 0x80) {
      *p++ = static_cast<unsigned char>(value | 0x80);
      value >>= 7;
    }
    *p++ = static_cast<unsigned char>(value);
    return p;
  }

  std::vector<int32_t> m_columns;
  std::vector<CBlock> m_blocks;
  int64_t m_nCount = 0;
  int64_t m_nLastPosition = 0;
};

}  // namespace trellis
