// Test helpers: hand-made packets, byte by byte (records to put in books
// come from the core's test builders). Nothing here uses the packet code
// under test.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "testing/test_records.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/records.h"

namespace trellis::testing {

class Bytes {
 public:
  Bytes& U8(uint8_t v) {
    m_v.push_back(v);
    return *this;
  }
  Bytes& U16(uint16_t v) { return U8(static_cast<uint8_t>(v >> 8)).U8(static_cast<uint8_t>(v)); }
  Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v >> 16)).U16(static_cast<uint16_t>(v)); }
  Bytes& Raw(std::initializer_list<uint8_t> bytes) {
    m_v.insert(m_v.end(), bytes);
    return *this;
  }
  // UTF-8 bytes as given, NUL-padded to the field size.
  Bytes& Text(std::string_view utf8, size_t field) {
    m_v.insert(m_v.end(), utf8.begin(), utf8.end());
    m_v.insert(m_v.end(), field - utf8.size(), 0);
    return *this;
  }
  Bytes& Zeros(size_t n) {
    m_v.insert(m_v.end(), n, 0);
    return *this;
  }
  Bytes& Header(uint16_t items, uint16_t lockKind, std::initializer_list<uint8_t> passwordField) {
    return U16(items).U16(0).U16(lockKind).Raw(passwordField);
  }
  Bytes& Sel(uint8_t category, uint8_t type, uint16_t start, uint16_t count) {
    return U8(category).U8(type).U16(start).U16(count);
  }
  // A reply header: item count and 8 bytes the library does not read.
  Bytes& ReplyHeader(uint16_t items) { return U16(items).Zeros(8); }

  const std::vector<uint8_t>& Get() const { return m_v; }
  std::vector<uint8_t>& Mutable() { return m_v; }
  size_t Size() const { return m_v.size(); }

 private:
  std::vector<uint8_t> m_v;
};

}  // namespace trellis::testing
