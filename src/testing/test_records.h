// Record builders for tests.
#pragma once
#include <cstring>
#include <initializer_list>
#include <string>

#include "trellis/core/records.h"

namespace trellis::testing {

template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}

inline CAbifFaxData Fax(uint16_t number, std::u16string_view name, std::u16string_view phone) {
  auto r = Zeroed<CAbifFaxData>();
  SetNumber(r, number);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), phone);
  return r;
}

inline CAbifEMailData EMail(uint16_t number, std::u16string_view name, std::u16string_view address) {
  auto r = Zeroed<CAbifEMailData>();
  SetNumber(r, number);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szEMailAddress), address);
  return r;
}

inline CAbifMyFaxData MyFax(uint16_t number, std::u16string_view name, std::u16string_view phone) {
  auto r = Zeroed<CAbifMyFaxData>();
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

inline CAbifEMailSubjectData Subject(std::u16string_view text) {
  auto r = Zeroed<CAbifEMailSubjectData>();
  SetText(TRELLIS_MUTABLE_TEXT(r, szSubject), text);
  return r;
}

// A group whose member count claims `count` (the array holds what fits).
template <typename Group>
Group GroupClaiming(uint16_t number, uint16_t count) {
  auto r = Zeroed<Group>();
  SetNumber(r, number);
  StoreField<uint16_t>(reinterpret_cast<char*>(&r) + offsetof(Group, wMemberCount), count);
  for (int i = 0; i < count && i < RecordTraits<Group>::kMemberCapacity; ++i)
    SetMember(r, i, static_cast<uint16_t>(i + 1));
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

inline CAbifEMailBodyData Body(std::u16string_view text) {
  auto r = Zeroed<CAbifEMailBodyData>();
  SetText(TRELLIS_MUTABLE_TEXT(r, szBody), text);
  return r;
}

}  // namespace trellis::testing
