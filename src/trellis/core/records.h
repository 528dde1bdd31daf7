// The nine record kinds and what the container needs to know about each:
// whether it carries an entry number, where its member array is, and the
// record order used by sorting, comparison and the free-number search.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "trellis/trellis.h"

namespace trellis {

// Kinds in kind order, the order in which whole-book operations visit lists.
enum class Kind : int {
  MyFax = 0,
  MyFaxGroup,
  Fax,
  FaxGroup,
  EMail,
  EMailGroup,
  ServerAddress,
  EMailSubject,
  EMailBody,
};
constexpr int kKindCount = 9;

// Records are packed and have odd sizes, so in an array their 16-bit fields
// sit at odd addresses. Every access to a field therefore goes through a
// byte copy; never bind a char16_t or uint16_t reference to a record field.
template <typename Field>
Field LoadField(const void* p) {
  Field v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename Field>
void StoreField(void* p, Field v) {
  std::memcpy(p, &v, sizeof v);
}

// A fixed-width UTF-16 text field of a record: its address and width in units.
struct TextField {
  const unsigned char* p;
  size_t units;
  char16_t At(size_t i) const { return LoadField<char16_t>(p + 2 * i); }
};
struct MutableTextField {
  unsigned char* p;
  size_t units;
};

// The formatter takes the braces of these values for a block.
// clang-format off
#define TRELLIS_TEXT(rec, field)                                                          \
  ::trellis::TextField{reinterpret_cast<const unsigned char*>(&(rec)) +                   \
                           offsetof(std::remove_cvref_t<decltype(rec)>, field),           \
                       sizeof((rec).field) / 2}
#define TRELLIS_MUTABLE_TEXT(rec, field)                                                  \
  ::trellis::MutableTextField{reinterpret_cast<unsigned char*>(&(rec)) +                  \
                                  offsetof(std::remove_cvref_t<decltype(rec)>, field),    \
                              sizeof((rec).field) / 2}
// clang-format on

// Ordinal comparison up to and including the first NUL; a field without NUL
// is compared only up to its end.
inline int CompareText(TextField a, TextField b) {
  for (size_t i = 0; i < a.units; ++i) {
    const char16_t x = a.At(i), y = b.At(i);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

// The text of a field up to its first NUL (or the whole field without one).
std::u16string GetText(TextField field);
// The same into `out`, which has room for the field's units; returns the
// text's length.
size_t CopyText(TextField field, char16_t* out);
// Stores `text` cut to the field's width less one unit, NUL-filling the rest.
void SetText(MutableTextField field, std::u16string_view text);

template <typename T>
int CompareNumber(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

template <typename Record>
struct RecordTraits;

#define TRELLIS_RECORD_TRAITS(Rec, K, HasNumber, Capacity, DefaultLimit) \
  template <>                                                            \
  struct RecordTraits<Rec> {                                             \
    static constexpr Kind kKind = Kind::K;                               \
    static constexpr bool kHasNumber = HasNumber;                        \
    static constexpr int kMemberCapacity = Capacity;                     \
    static constexpr int32_t kDefaultLimit = DefaultLimit;               \
    static constexpr const char* kName = #K;                             \
    static int Compare(const Rec& a, const Rec& b);                      \
  };

TRELLIS_RECORD_TRAITS(CAbifMyFaxData, MyFax, true, 0, 500)
TRELLIS_RECORD_TRAITS(CAbifMyFaxGroupData, MyFaxGroup, true, 30, 500)
TRELLIS_RECORD_TRAITS(CAbifFaxData, Fax, true, 0, 200)
TRELLIS_RECORD_TRAITS(CAbifFaxGroupData, FaxGroup, true, 200, 6)
TRELLIS_RECORD_TRAITS(CAbifEMailData, EMail, true, 0, 100)
TRELLIS_RECORD_TRAITS(CAbifEMailGroupData, EMailGroup, true, 10, 10)
TRELLIS_RECORD_TRAITS(CAbifServerAddressData, ServerAddress, true, 0, 32)
TRELLIS_RECORD_TRAITS(CAbifEMailSubjectData, EMailSubject, false, 0, 1)
TRELLIS_RECORD_TRAITS(CAbifEMailBodyData, EMailBody, false, 0, 1)
#undef TRELLIS_RECORD_TRAITS

template <typename Record>
constexpr bool kIsGroup = RecordTraits<Record>::kMemberCapacity > 0;

template <typename Record>
uint16_t GetNumber(const Record& r) {
  static_assert(RecordTraits<Record>::kHasNumber);
  return LoadField<uint16_t>(reinterpret_cast<const char*>(&r) + offsetof(Record, wNumber));
}
template <typename Record>
void SetNumber(Record& r, uint16_t number) {
  static_assert(RecordTraits<Record>::kHasNumber);
  StoreField<uint16_t>(reinterpret_cast<char*>(&r) + offsetof(Record, wNumber), number);
}

// Member count as stored (it may claim more than the array holds when the
// record came from outside); MemberCountInArray clamps it for safe walks.
template <typename Record>
uint16_t GetMemberCount(const Record& r) {
  static_assert(kIsGroup<Record>);
  return LoadField<uint16_t>(reinterpret_cast<const char*>(&r) + offsetof(Record, wMemberCount));
}
template <typename Record>
int MemberCountInArray(const Record& r) {
  const int n = GetMemberCount(r);
  return n < RecordTraits<Record>::kMemberCapacity ? n : RecordTraits<Record>::kMemberCapacity;
}
template <typename Record>
uint16_t GetMember(const Record& r, int i) {
  return LoadField<uint16_t>(reinterpret_cast<const char*>(&r) + offsetof(Record, awMember) +
                             2 * static_cast<size_t>(i));
}
template <typename Record>
void SetMember(Record& r, int i, uint16_t v) {
  StoreField<uint16_t>(reinterpret_cast<char*>(&r) + offsetof(Record, awMember) + 2 * static_cast<size_t>(i), v);
}

// Sorts the counted part of a group's member array in ascending order.
template <typename Record>
void SortMembers(Record& r);

}  // namespace trellis
