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

}  // namespace trellis::testing
