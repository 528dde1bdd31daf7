// One list of an address book: whole records stored contiguously, with the
// list's limit and the mark that tells whether it is in record order.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/large_block.h"
#include "trellis/core/records.h"

namespace trellis {

constexpr int32_t kNoLimit = 0x7FFFFFFF;
// Entry numbers are 16-bit: no renumbering can hand out more than this.
constexpr int32_t kHighestEntryNumber = 0xFFFF;

template <typename Record>
class CArray2 {
 public:
  using Traits = RecordTraits<Record>;

  int32_t m_nLimit = Traits::kDefaultLimit;
  bool m_bSorted = true;

  int32_t GetCount() const { return static_cast<int32_t>(m_records.size()); }
  const Record& GetAt(int32_t i) const { return m_records[static_cast<size_t>(i)]; }
  Record& ElementAt(int32_t i) { return m_records[static_cast<size_t>(i)]; }
  const Record* GetData() const { return m_records.data(); }
  bool IsFull() const { return GetCount() >= m_nLimit; }

  // Makes room for `count` records at once (never more than the limit), for
  // readers that know how many records may come.
  void Reserve(int64_t count) {
    if (count > m_nLimit) count = m_nLimit;
    if (count > GetCount()) m_records.reserve(static_cast<size_t>(count));
  }

  // Appends one whole record; the caller has checked the limit.
  void Add(const Record& r) {
    m_records.push_back(r);
    m_bSorted = false;
  }

  // Appends a record that `fill` writes in place, every byte of it, and
  // returns what `fill` returned; when that is false, the list holds what it
  // held before. Readers thus write each record once, where it stays.
  template <typename Fill>
  bool AddFilledBy(Fill&& fill) {
    Record& r = m_records.emplace_back();  // not cleared: `fill` writes it whole
    if (!fill(r)) {
      m_records.pop_back();
      return false;
    }
    m_bSorted = false;
    return true;
  }

  // Appends `count` records in turn until the limit is reached.
  uint32_t AddRecords(int32_t count, const Record* records) {
    if (records == nullptr) return ABIF_E_NULL;
    for (int32_t i = 0; i < count; ++i) {
      if (IsFull()) return ABIF_E_LIMIT;
      Record copy;
      std::memcpy(&copy, reinterpret_cast<const unsigned char*>(records) + sizeof(Record) * static_cast<size_t>(i),
                  sizeof(Record));
      Add(copy);
    }
    return 0;
  }

  // Drops the records from position `count` on; the list keeps the rest.
  void Truncate(int32_t count) {
    if (count >= 0 && count < GetCount()) m_records.erase(m_records.begin() + count, m_records.end());
    if (m_records.empty()) m_bSorted = true;
  }

  void RemoveAll() {
    decltype(m_records)().swap(m_records);
    m_bSorted = true;
  }

  // Exchanges records, limit and sorted mark with `other`; never fails.
  void Swap(CArray2& other) noexcept {
    m_records.swap(other.m_records);
    std::swap(m_nLimit, other.m_nLimit);
    std::swap(m_bSorted, other.m_bSorted);
  }

  uint32_t Append(const CArray2& src) {
    if (&src == this) return 0;
    for (const Record& r : src.m_records) {
      if (IsFull()) return ABIF_E_LIMIT;
      Add(r);
    }
    return 0;
  }

  // Writes the `wanted` smallest numbers in 1..highest that no record uses,
  // ascending. Works whatever the list's order.
  uint32_t GetFreeNumbers(std::vector<uint16_t>& out, int32_t wanted, int32_t highest) const {
    out.clear();
    if constexpr (Traits::kHasNumber) {
      highest = std::min(highest, kHighestEntryNumber);
      if (wanted <= 0 || highest <= 0) return 0;
      std::vector<bool> used(static_cast<size_t>(highest) + 1, false);
      for (const Record& r : m_records) {
        const uint16_t n = GetNumber(r);
        if (n <= highest) used[n] = true;
      }
      for (int32_t n = 1; n <= highest && static_cast<int32_t>(out.size()) < wanted; ++n) {
        if (!used[static_cast<size_t>(n)]) out.push_back(static_cast<uint16_t>(n));
      }
    }
    return 0;
  }

  // Appends the source's records under new entry numbers that do not collide
  // with the numbers this list already uses.
  uint32_t AppendRenumbered(const CArray2& src) {
    if (IsFull()) return ABIF_E_LIMIT;
    if constexpr (!Traits::kHasNumber) {
      return Append(src);
    } else {
      std::vector<uint16_t> freeNumbers;
      GetFreeNumbers(freeNumbers, m_nLimit - GetCount(), m_nLimit);
      const decltype(m_records) source = src.m_records;  // the source may be this list
      size_t k = 0;
      for (const Record& r : source) {
        // A list without limit can still run out of 16-bit numbers.
        if (IsFull() || k >= freeNumbers.size()) return ABIF_E_LIMIT;
        Record copy = r;
        SetNumber(copy, freeNumbers[k++]);
        Add(copy);
      }
      return 0;
    }
  }

  void Sort() {
    if (m_bSorted) return;
    if constexpr (kIsGroup<Record>) {
      for (Record& r : m_records) SortMembers(r);
    }
    const auto before = [](const Record& a, const Record& b) { return Traits::Compare(a, b) < 0; };
    // Lists often come in order already (a file this library wrote, a
    // device's reply): one look costs far less than the moves of whole
    // records that sorting an ordered list still makes.
    if (!std::is_sorted(m_records.begin(), m_records.end(), before)) {
      std::sort(m_records.begin(), m_records.end(), before);
    }
    m_bSorted = true;
  }

  bool IsEqualTo(const CArray2& other) const {
    if (GetCount() != other.GetCount()) return false;
    for (size_t i = 0; i < m_records.size(); ++i) {
      if (Traits::Compare(m_records[i], other.m_records[i]) != 0) return false;
    }
    return true;
  }

 private:
  std::vector<Record, platform::CBlockAllocator<Record>> m_records;
};

}  // namespace trellis
