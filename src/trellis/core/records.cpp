#include "trellis/core/records.h"

#include <algorithm>
#include <vector>

namespace trellis {

size_t CopyText(TextField field, char16_t* out) {
  size_t n = 0;
  while (n < field.units && field.At(n) != 0) ++n;
  if (n) std::memcpy(out, field.p, 2 * n);
  return n;
}

std::u16string GetText(TextField field) {
  size_t n = 0;
  while (n < field.units && field.At(n) != 0) ++n;
  std::u16string out(n, u'\0');
  if (n) std::memcpy(out.data(), field.p, 2 * n);
  return out;
}

void SetText(MutableTextField field, std::u16string_view text) {
  if (field.units == 0) return;
  const size_t n = std::min(text.size(), field.units - 1);
  if (n) std::memcpy(field.p, text.data(), 2 * n);
  std::memset(field.p + 2 * n, 0, 2 * (field.units - n));
}

namespace {

// Compares the counted members of two groups whose counts are equal.
template <typename Record>
int CompareMembers(const Record& a, const Record& b) {
  const int n = MemberCountInArray(a);
  for (int i = 0; i < n; ++i) {
    if (int c = CompareNumber(GetMember(a, i), GetMember(b, i))) return c;
  }
  return 0;
}

template <typename Record>
int CompareGroupTail(const Record& a, const Record& b) {
  if (int c = CompareNumber(GetMemberCount(a), GetMemberCount(b))) return c;
  return CompareMembers(a, b);
}

#define FIELD_NUM(f)                                                                                       \
  if (int c = CompareNumber(LoadField<decltype(a.f)>(reinterpret_cast<const char*>(&a) + offsetof(R, f)),  \
                            LoadField<decltype(a.f)>(reinterpret_cast<const char*>(&b) + offsetof(R, f)))) \
  return c
#define FIELD_TEXT(f) \
  if (int c = CompareText(TRELLIS_TEXT(a, f), TRELLIS_TEXT(b, f))) return c

}  // namespace

int RecordTraits<CAbifMyFaxData>::Compare(const CAbifMyFaxData& a, const CAbifMyFaxData& b) {
  using R = CAbifMyFaxData;
  FIELD_NUM(wNumber);
  FIELD_TEXT(szName);
  FIELD_TEXT(szPhoneNumber);
  FIELD_TEXT(szCompanyName);
  FIELD_TEXT(szNote);
  FIELD_NUM(byCommMode);
  FIELD_NUM(tRegistered);
  FIELD_TEXT(szOptional);
  return 0;
}

int RecordTraits<CAbifMyFaxGroupData>::Compare(const CAbifMyFaxGroupData& a, const CAbifMyFaxGroupData& b) {
  using R = CAbifMyFaxGroupData;
  FIELD_NUM(wNumber);
  FIELD_TEXT(szName);
  if (int c = CompareGroupTail(a, b)) return c;
  // The registration time comes last although it stands before the members.
  FIELD_NUM(tRegistered);
  return 0;
}

int RecordTraits<CAbifFaxData>::Compare(const CAbifFaxData& a, const CAbifFaxData& b) {
  using R = CAbifFaxData;
  FIELD_NUM(wNumber);
  FIELD_TEXT(szName);
  FIELD_TEXT(szPhoneNumber);
  return 0;
}

int RecordTraits<CAbifFaxGroupData>::Compare(const CAbifFaxGroupData& a, const CAbifFaxGroupData& b) {
  using R = CAbifFaxGroupData;
  FIELD_NUM(wNumber);
  FIELD_TEXT(szName);
  return CompareGroupTail(a, b);
}

int RecordTraits<CAbifEMailData>::Compare(const CAbifEMailData& a, const CAbifEMailData& b) {
  using R = CAbifEMailData;
  FIELD_NUM(wNumber);
  FIELD_TEXT(szName);
  FIELD_TEXT(szEMailAddress);
  return 0;
}

int RecordTraits<CAbifEMailGroupData>::Compare(const CAbifEMailGroupData& a, const CAbifEMailGroupData& b) {
  using R = CAbifEMailGroupData;
  FIELD_NUM(wNumber);
  FIELD_TEXT(szName);
  return CompareGroupTail(a, b);
}

int RecordTraits<CAbifServerAddressData>::Compare(const CAbifServerAddressData& a, const CAbifServerAddressData& b) {
  using R = CAbifServerAddressData;
  FIELD_NUM(wNumber);
  FIELD_NUM(byServerType);
  FIELD_TEXT(szName);
  FIELD_TEXT(szServerName);
  FIELD_NUM(wPortNumber);
  FIELD_TEXT(szDetail1);
  FIELD_TEXT(szDetail2);
  FIELD_TEXT(szDetail3);
  FIELD_TEXT(szDetail4);
  return 0;
}

int RecordTraits<CAbifEMailSubjectData>::Compare(const CAbifEMailSubjectData& a, const CAbifEMailSubjectData& b) {
  return CompareText(TRELLIS_TEXT(a, szSubject), TRELLIS_TEXT(b, szSubject));
}

int RecordTraits<CAbifEMailBodyData>::Compare(const CAbifEMailBodyData& a, const CAbifEMailBodyData& b) {
  return CompareText(TRELLIS_TEXT(a, szBody), TRELLIS_TEXT(b, szBody));
}

template <typename Record>
void SortMembers(Record& r) {
  const int n = MemberCountInArray(r);
  uint16_t members[RecordTraits<Record>::kMemberCapacity];
  for (int i = 0; i < n; ++i) members[i] = GetMember(r, i);
  if (std::is_sorted(members, members + n)) return;
  std::sort(members, members + n);
  for (int i = 0; i < n; ++i) SetMember(r, i, members[i]);
}

template void SortMembers(CAbifMyFaxGroupData&);
template void SortMembers(CAbifFaxGroupData&);
template void SortMembers(CAbifEMailGroupData&);

}  // namespace trellis
