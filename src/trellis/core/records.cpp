#include "trellis/core/records.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trellis {

namespace {

// The units of a field's text: up to its first NUL, or the whole field.
// An import that finds the list full takes the texts of every row it
// leaves out, so eight units are looked at a time.
size_t TextUnits(TextField field) {
  size_t n = 0;
#if defined(__SSE2__)
  for (; n + 8 <= field.units; n += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.p + 2 * n));
    if (const int nul = _mm_movemask_epi8(_mm_cmpeq_epi16(units, _mm_setzero_si128()))) {
      return n + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(nul))) / 2;
    }
  }
#endif
  while (n < field.units && field.At(n) != 0) ++n;
  return n;
}

}  // namespace

size_t CopyText(TextField field, char16_t* out) {
  const size_t n = TextUnits(field);
  if (n) std::memcpy(out, field.p, 2 * n);
  return n;
}

std::u16string GetText(TextField field) {
  const size_t n = TextUnits(field);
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

namespace {

// Whether the `n` 16-bit numbers at `p` (host order, any alignment) ascend.
// A full book has some fifteen thousand members to look at on each read.
bool Ascending(const unsigned char* p, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  if (n > 8) {
    // Eight numbers beside their successors at a time: the saturating
    // difference is nonzero exactly where a number exceeds the next.
    auto descents = [p](size_t at) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * at));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * at + 2));
      return _mm_subs_epu16(here, next);
    };
    __m128i any = _mm_setzero_si128();
    for (; i + 9 <= n; i += 8) any = _mm_or_si128(any, descents(i));
    // The last pairs once more, overlapping those already looked at.
    if (i + 1 < n) any = _mm_or_si128(any, descents(n - 9));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(any, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  for (; i + 1 < n; ++i) {
    if (LoadField<uint16_t>(p + 2 * i) > LoadField<uint16_t>(p + 2 * i + 2)) return false;
  }
  return true;
}

}  // namespace

template <typename Record>
void SortMembers(Record& r) {
  const int n = MemberCountInArray(r);
  auto* array = reinterpret_cast<unsigned char*>(&r) + offsetof(Record, awMember);
  // Groups mostly come with their members in order (every writer of ours
  // sorts them): then a look is all.
  if (Ascending(array, static_cast<size_t>(n))) return;
  uint16_t members[RecordTraits<Record>::kMemberCapacity];
  std::memcpy(members, array, 2 * static_cast<size_t>(n));
  std::sort(members, members + n);
  std::memcpy(array, members, 2 * static_cast<size_t>(n));
}

template void SortMembers(CAbifMyFaxGroupData&);
template void SortMembers(CAbifFaxGroupData&);
template void SortMembers(CAbifEMailGroupData&);

}  // namespace trellis
