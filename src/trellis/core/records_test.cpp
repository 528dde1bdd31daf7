#include "trellis/core/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/test_records.h"

namespace trellis {
namespace {

using testing::Fax;
using testing::MakeGroup;
using testing::Subject;
using testing::Zeroed;

template <typename R>
int Cmp(const R& a, const R& b) {
  return RecordTraits<R>::Compare(a, b);
}

TEST(RecordOrder, NumberDecidesFirstThenFieldsInSequence) {
  EXPECT_LT(Cmp(Fax(1, u"Zed", u"9"), Fax(2, u"Abe", u"1")), 0);
  EXPECT_LT(Cmp(Fax(1, u"Abe", u"9"), Fax(1, u"Abf", u"1")), 0);
  EXPECT_GT(Cmp(Fax(1, u"Abe", u"9"), Fax(1, u"Abe", u"1")), 0);
  EXPECT_EQ(Cmp(Fax(1, u"Abe", u"1"), Fax(1, u"Abe", u"1")), 0);
}

TEST(RecordOrder, TextIsOrdinalAndStopsAtNul) {
  // Ordinal: upper case sorts before lower case.
  EXPECT_LT(Cmp(Subject(u"Abc"), Subject(u"abc")), 0);
  // A prefix sorts first (its NUL is smaller than any unit).
  EXPECT_LT(Cmp(Subject(u"Ab"), Subject(u"Abc")), 0);
  // Units beyond the NUL do not count.
  auto a = Subject(u"x");
  auto b = Subject(u"x");
  StoreField<char16_t>(reinterpret_cast<char*>(&b) + 10, u'Q');
  EXPECT_EQ(Cmp(a, b), 0);
  // Units above 0x7FFF compare unsigned.
  EXPECT_LT(Cmp(Subject(u"a"), Subject(u"\uFFFD")), 0);
}

TEST(RecordOrder, FullFieldWithoutNulComparedOnlyToItsEnd) {
  auto a = Zeroed<CAbifFaxData>();
  auto b = Zeroed<CAbifFaxData>();
  for (int i = 0; i < 33; ++i) {
    StoreField<char16_t>(reinterpret_cast<char*>(&a) + offsetof(CAbifFaxData, szName) + 2 * i, u'N');
    StoreField<char16_t>(reinterpret_cast<char*>(&b) + offsetof(CAbifFaxData, szName) + 2 * i, u'N');
  }
  // The phone field right after differs: comparison must move on to it, not
  // run the name comparison into it.
  SetText(TRELLIS_MUTABLE_TEXT(b, szPhoneNumber), u"1");
  EXPECT_LT(Cmp(a, b), 0);
  SetText(TRELLIS_MUTABLE_TEXT(a, szPhoneNumber), u"1");
  EXPECT_EQ(Cmp(a, b), 0);
}

TEST(RecordOrder, GroupsIgnoreMembersBeyondCount) {
  auto a = MakeGroup<CAbifFaxGroupData>(1, u"G", {3, 4});
  auto b = MakeGroup<CAbifFaxGroupData>(1, u"G", {3, 4});
  SetMember(b, 2, 99);
  EXPECT_EQ(Cmp(a, b), 0);
  auto c = MakeGroup<CAbifFaxGroupData>(1, u"G", {3, 5});
  EXPECT_LT(Cmp(a, c), 0);
  auto d = MakeGroup<CAbifFaxGroupData>(1, u"G", {3});
  EXPECT_GT(Cmp(a, d), 0);  // the count decides before the members
}

TEST(RecordOrder, MyFaxDiffersInOptionalAndRegistrationTime) {
  auto a = testing::MyFax(1, u"A", u"1");
  auto b = a;
  SetText(TRELLIS_MUTABLE_TEXT(b, szOptional), u"x");
  EXPECT_NE(Cmp(a, b), 0);
  auto c = a;
  StoreField<int64_t>(reinterpret_cast<char*>(&c) + offsetof(CAbifMyFaxData, tRegistered), -5);
  EXPECT_GT(Cmp(a, c), 0);  // signed: -5 sorts before 0
}

TEST(RecordOrder, MyFaxGroupComparesRegistrationTimeAfterMembers) {
  auto a = MakeGroup<CAbifMyFaxGroupData>(1, u"G", {2});
  auto b = MakeGroup<CAbifMyFaxGroupData>(1, u"G", {3});
  StoreField<int64_t>(reinterpret_cast<char*>(&a) + offsetof(CAbifMyFaxGroupData, tRegistered), 100);
  // a has the later time but the smaller member: members decide first.
  EXPECT_LT(Cmp(a, b), 0);
}

TEST(RecordOrder, GroupClaimingMoreMembersThanItsArrayIsComparedSafely) {
  auto a = MakeGroup<CAbifEMailGroupData>(1, u"G", {1, 2});
  StoreField<uint16_t>(reinterpret_cast<char*>(&a) + offsetof(CAbifEMailGroupData, wMemberCount), 60000);
  auto b = a;
  EXPECT_EQ(Cmp(a, b), 0);
  SortMembers(a);  // must not walk past the ten-element array
  EXPECT_EQ(GetMember(a, 0), 0);
}

// Members in order are left as they are; one out of place anywhere (the
// order is looked at eight pairs at a time) is sorted, and only the counted
// members are.
TEST(RecordOrder, MembersAreSortedWhereverOneIsOutOfPlace) {
  for (int n = 0; n <= 30; ++n) {
    for (int swap = -1; swap + 1 < n; ++swap) {
      std::vector<uint16_t> members;
      for (int i = 0; i < n; ++i) members.push_back(static_cast<uint16_t>(1000 + 7 * i));
      if (swap >= 0) std::swap(members[static_cast<size_t>(swap)], members[static_cast<size_t>(swap) + 1]);
      auto g = Zeroed<CAbifMyFaxGroupData>();
      StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, wMemberCount),
                           static_cast<uint16_t>(n));
      for (int i = 0; i < n; ++i) SetMember(g, i, members[static_cast<size_t>(i)]);
      for (int i = n; i < 30; ++i) SetMember(g, i, static_cast<uint16_t>(30 - i));  // beyond the count
      SortMembers(g);
      std::sort(members.begin(), members.end());
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(GetMember(g, i), members[static_cast<size_t>(i)]) << n << " members, pair " << swap;
      }
      for (int i = n; i < 30; ++i) ASSERT_EQ(GetMember(g, i), 30 - i) << n << " members, pair " << swap;
    }
  }
  // Equal neighbours are in order; numbers above 0x7FFF compare unsigned.
  auto g = MakeGroup<CAbifMyFaxGroupData>(1, u"G", {5, 5, 9, 0x8000, 0xFFFF, 0xFFFF, 1, 2, 3, 4, 6});
  SortMembers(g);
  const uint16_t sorted[] = {1, 2, 3, 4, 5, 5, 6, 9, 0x8000, 0xFFFF, 0xFFFF};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(GetMember(g, i), sorted[i]);
}

TEST(RecordText, SetTextCutsToFieldAndClearsTheRest) {
  auto r = Zeroed<CAbifFaxData>();
  std::memset(static_cast<void*>(&r), 0xAB, sizeof r);
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), std::u16string(40, u'x'));
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szName)), std::u16string(32, u'x'));
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), u"ab");
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szName)), u"ab");
  for (int i = 2; i < 33; ++i)
    EXPECT_EQ(LoadField<char16_t>(reinterpret_cast<char*>(&r) + offsetof(CAbifFaxData, szName) + 2 * i), 0);
}

}  // namespace
}  // namespace trellis
