// One CSV record in memory: its fields as UTF-16 strings, in column order.
//
// Emptying the array keeps the strings' storage, so reading a large file
// record by record into the same array allocates only while fields still
// grow beyond every earlier one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace trellis {

class CStringArray {
 public:
  CStringArray() = default;
  CStringArray(std::initializer_list<std::u16string_view> fields) {
    for (std::u16string_view f : fields) Add(f);
  }

  int32_t GetSize() const { return static_cast<int32_t>(m_nSize); }
  bool IsEmpty() const { return m_nSize == 0; }
  const std::u16string& GetAt(int32_t i) const { return m_items[static_cast<size_t>(i)]; }
  const std::u16string& operator[](int32_t i) const { return GetAt(i); }
  std::u16string& ElementAt(int32_t i) { return m_items[static_cast<size_t>(i)]; }

  void RemoveAll() { m_nSize = 0; }

  // Appends a field and returns it, for the reader to fill in place.
  std::u16string& AddEmpty() {
    if (m_nSize == m_items.size()) m_items.emplace_back();
    std::u16string& s = m_items[m_nSize++];
    s.clear();
    return s;
  }
  void Add(std::u16string_view field) { AddEmpty().assign(field); }

  const std::u16string* begin() const { return m_items.data(); }
  const std::u16string* end() const { return m_items.data() + m_nSize; }

  std::vector<std::u16string> ToVector() const { return {begin(), end()}; }

 private:
  std::vector<std::u16string> m_items;  // the first m_nSize are the fields
  size_t m_nSize = 0;
};

}  // namespace trellis
