// One CSV record as the reader splits it: its fields as UTF-8 bytes, before
// any of them is converted. A field is a piece of the line it was read from
// where it can be (most are), or its own copy where the reader had to
// rebuild it (a doubled quote, a line break inside quotes, text after the
// closing quote). Either way the bytes live until the next record is read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trellis {

class CCsvFields {
 public:
  // The fields held: the count the reader returned, and after a trailing
  // separator one more, empty field.
  int32_t GetSize() const { return static_cast<int32_t>(m_fields.size()); }
  bool IsEmpty() const { return m_fields.empty(); }
  std::string_view GetAt(int32_t i) const {
    const CField& f = m_fields[static_cast<size_t>(i)];
    switch (f.where) {
      case Where::line: return {f.pData, f.nSize};
      case Where::own: return {m_own.data() + f.nOffset, f.nSize};
      case Where::kept: break;
    }
    return {m_kept.data() + f.nOffset, f.nSize};
  }
  // The field of a column, or nothing when the record has no such column.
  std::string_view Column(int32_t column) const {
    return column >= 0 && column < GetSize() ? GetAt(column) : std::string_view();
  }

 private:
  friend class CCSVFile;

  enum class Where : uint8_t {
    line,  // at pData, in the line read
    own,   // rebuilt, in m_own at nOffset
    kept,  // copied from a line read before, in m_kept at nOffset
  };
  struct CField {
    Where where;
    const char* pData;
    size_t nOffset;
    size_t nSize;
  };

  void Clear() {
    m_fields.clear();
    m_own.clear();
    m_kept.clear();
  }
  void AddView(std::string_view bytes) { m_fields.push_back({Where::line, bytes.data(), 0, bytes.size()}); }
  // Starts a rebuilt field, the last of the record so far; OwnAppend then
  // adds to it.
  void BeginOwn(std::string_view bytes) {
    m_fields.push_back({Where::own, nullptr, m_own.size(), 0});
    OwnAppend(bytes);
  }
  void OwnAppend(std::string_view bytes) {
    m_own.append(bytes);
    m_fields.back().nSize += bytes.size();
  }
  void OwnAppend(char c) {
    m_own.push_back(c);
    ++m_fields.back().nSize;
  }
  // Copies the fields that are pieces of the line: the line is about to be
  // replaced by the next one.
  void KeepViews() {
    for (CField& f : m_fields) {
      if (f.where != Where::line) continue;
      const size_t offset = m_kept.size();
      m_kept.append(f.pData, f.nSize);
      f = {Where::kept, nullptr, offset, f.nSize};
    }
  }

  std::vector<CField> m_fields;
  std::string m_own;  // the rebuilt fields, one after another
  std::string m_kept;
};

}  // namespace trellis
