// Test helpers: hand-made packets, byte by byte, and records to put in
// books. Nothing here uses the packet code under test.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(&r, 0, sizeof r);
  return r;
}

inline CAbifEMailData EMail(uint16_t number, std::u16string_view name, std::u16string_view address) {
  auto r = Zeroed<CAbifEMailData>();
  SetNumber(r, number);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szEMailAddress), address);
  return r;
}

inline CAbifFaxData Fax(uint16_t number, std::u16string_view name, std::u16string_view phone) {
  auto r = Zeroed<CAbifFaxData>();
  SetNumber(r, number);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), phone);
  return r;
}

template <typename Group>
Group MakeGroup(uint16_t number, std::u16string_view name, std::initializer_list<uint16_t> members) {
  auto r = Zeroed<Group>();
  SetNumber(r, number);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  StoreField<uint16_t>(reinterpret_cast<char*>(&r) + offsetof(Group, wMemberCount),
                       static_cast<uint16_t>(members.size()));
  int i = 0;
  for (uint16_t m : members) SetMember(r, i++, m);
  return r;
}

// A group whose member count claims `count` (the array holds what fits).
template <typename Group>
Group GroupClaiming(uint16_t number, uint16_t count) {
  auto r = Zeroed<Group>();
  SetNumber(r, number);
  StoreField<uint16_t>(reinterpret_cast<char*>(&r) + offsetof(Group, wMemberCount), count);
  for (int i = 0; i < count && i < RecordTraits<Group>::kMemberCapacity; ++i) SetMember(r, i, static_cast<uint16_t>(i + 1));
  return r;
}

inline CAbifServerAddressData Server(uint16_t number, uint8_t type, std::u16string_view name,
                                     std::u16string_view server, uint16_t port, std::u16string_view d1,
                                     std::u16string_view d2, std::u16string_view d3, std::u16string_view d4) {
  using R = CAbifServerAddressData;
  auto r = Zeroed<R>();
  SetNumber(r, number);
  StoreField<uint8_t>(reinterpret_cast<char*>(&r) + offsetof(R, byServerType), type);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szServerName), server);
  StoreField<uint16_t>(reinterpret_cast<char*>(&r) + offsetof(R, wPortNumber), port);
  SetText(TRELLIS_MUTABLE_TEXT(r, szDetail1), d1);
  SetText(TRELLIS_MUTABLE_TEXT(r, szDetail2), d2);
  SetText(TRELLIS_MUTABLE_TEXT(r, szDetail3), d3);
  SetText(TRELLIS_MUTABLE_TEXT(r, szDetail4), d4);
  return r;
}

inline CAbifEMailSubjectData Subject(std::u16string_view text) {
  auto r = Zeroed<CAbifEMailSubjectData>();
  SetText(TRELLIS_MUTABLE_TEXT(r, szSubject), text);
  return r;
}

inline CAbifEMailBodyData Body(std::u16string_view text) {
  auto r = Zeroed<CAbifEMailBodyData>();
  SetText(TRELLIS_MUTABLE_TEXT(r, szBody), text);
  return r;
}

}  // namespace trellis::testing
