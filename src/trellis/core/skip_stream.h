// The entries of a skip list one after the other, in blocks of bytes that
// never move: a byte of flags, what differs from the entry before (its
// position when it is not the next one, its reason when it changed), the
// two lengths and the texts, a byte a unit where every unit of both fits
// in one. A full list may leave out hundreds of thousands of rows; each
// then takes some thirty bytes, where a fixed item with UTF-16 texts took
// ninety, and fresh memory costs an import more than the copying.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trellis {

struct CSkippedView;

class CSkipStream {
 public:
  CSkipStream();
  ~CSkipStream();
  CSkipStream(const CSkipStream&) = delete;
  CSkipStream& operator=(const CSkipStream&) = delete;

  size_t Count() const { return m_nCount; }
  void Add(const CSkippedView& entry);
  void Clear();

  // Entry `i` (below Count()). Its texts end with a NUL and live until the
  // next At or ForEach.
  CSkippedView At(size_t i) const;
  // Each entry in order; the texts of the view, each ending with a NUL,
  // live during the call.
  void ForEach(const std::function<void(const CSkippedView&)>& visit) const;

 private:
  // Where an entry begins, and what the entry before it left behind.
  struct CCursor {
    size_t block = 0;
    size_t offset = 0;
    int64_t position = 0;
    uint32_t reason = 0;
  };
  // Decodes the entry at `at` and moves `at` past it.
  CSkippedView Decode(CCursor& at) const;
  unsigned char* Room(size_t bytes);

  std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
  std::vector<size_t> m_used;  // bytes written in each block
  size_t m_nLastSize = 0;      // bytes of the last block
  // Every kMarkEvery-th entry's cursor, for At.
  std::vector<CCursor> m_marks;
  size_t m_nCount = 0;
  int64_t m_nPosition = 0;  // of the last entry added
  uint32_t m_nReason = 0;
  mutable std::u16string m_name, m_value;  // the texts At and ForEach hand out
  // Where At ended: the entry m_nAtNext begins at m_atCursor.
  mutable CCursor m_atCursor;
  mutable size_t m_nAtNext = 0;
  mutable bool m_bAtValid = false;
};

}  // namespace trellis
