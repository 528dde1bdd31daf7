#include "trellis/csv/csv_row_store.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace trellis {

namespace {

// Large enough that a file of a million rows takes a few dozen blocks,
// small enough that the last one's unused end does not matter. The first
// blocks are smaller, each twice the one before: most files are a few
// rows, and a megabyte taken (and its pages touched) for each reading of
// one costs more than the rows.
constexpr size_t kBlockSize = size_t{1} << 20;
constexpr size_t kFirstBlockSize = size_t{16} << 10;
constexpr size_t kNumberBytes = 10;  // the longest 64-bit number

}  // namespace

CCsvRowStore::CCsvRowStore(std::span<const int32_t> columns)
    : m_columns(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(std::min(columns.size(), kMaxColumns))) {
}

void CCsvRowStore::Add(int64_t position, const CCsvFields& fields) {
  std::string_view kept[kMaxColumns];
  size_t need = kNumberBytes;
  for (size_t k = 0; k < m_columns.size(); ++k) {
    kept[k] = fields.Column(m_columns[k]);
    need += kNumberBytes + kept[k].size();
  }
  if (m_blocks.empty() || m_blocks.back().nSize - m_blocks.back().nUsed < need) {
    // A record larger than a block (one huge line) gets a block of its own.
    CBlock block;
    const size_t usual = m_blocks.empty() ? kFirstBlockSize : std::min(kBlockSize, 2 * m_blocks.back().nSize);
    block.nSize = std::max(usual, need);
    block.data = std::make_unique_for_overwrite<unsigned char[]>(block.nSize);
    m_blocks.push_back(std::move(block));
  }
  CBlock& block = m_blocks.back();
  unsigned char* p = block.data.get() + block.nUsed;
  p = WriteNumber(p, static_cast<uint64_t>(position - m_nLastPosition));
  for (size_t k = 0; k < m_columns.size(); ++k) {
    p = WriteNumber(p, kept[k].size());
    if (!kept[k].empty()) std::memcpy(p, kept[k].data(), kept[k].size());
    p += kept[k].size();
  }
  block.nUsed = static_cast<size_t>(p - block.data.get());
  m_nLastPosition = position;
  ++m_nCount;
}

}  // namespace trellis
