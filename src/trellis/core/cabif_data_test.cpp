#include "trellis/core/cabif_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/test_records.h"

namespace trellis {
namespace {

using testing::EMail;
using testing::Fax;
using testing::MakeGroup;
using testing::MyFax;
using testing::Subject;

std::vector<CAbifMyFaxData> MyFaxes(int n, int firstNumber = 1) {
  std::vector<CAbifMyFaxData> v;
  for (int i = 0; i < n; ++i) v.push_back(MyFax(static_cast<uint16_t>(firstNumber + i), u"N", u"1"));
  return v;
}

template <typename Record>
std::vector<uint16_t> Numbers(const CArray2<Record>& list) {
  std::vector<uint16_t> v;
  for (int i = 0; i < list.GetCount(); ++i) v.push_back(GetNumber(list.GetAt(i)));
  return v;
}

TEST(CAbifData, NewBookIsEmptySortedWithDefaultLimits) {
  CAbifData book;
  struct Expect {
    int32_t limit;
    int32_t count;
    bool sorted;
  };
  std::vector<Expect> got;
  book.ForEachList([&](auto& l) { got.push_back({l.m_nLimit, l.GetCount(), l.m_bSorted}); });
  const int32_t limits[] = {500, 500, 200, 6, 100, 10, 32, 1, 1};
  ASSERT_EQ(got.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(got[i].limit, limits[i]) << i;
    EXPECT_EQ(got[i].count, 0);
    EXPECT_TRUE(got[i].sorted);
  }
}

TEST(CAbifData, AddStopsAtLimitKeepingEarlierRecords) {
  CAbifData book;
  auto v = MyFaxes(500);
  EXPECT_EQ(book.AddMyFax(500, v.data()), 0u);
  EXPECT_FALSE(book.m_MyFax.m_bSorted);
  EXPECT_EQ(book.AddMyFax(1, v.data()), ABIF_E_LIMIT);

  CAbifData other;
  auto w = MyFaxes(499);
  ASSERT_EQ(other.AddMyFax(499, w.data()), 0u);
  auto three = MyFaxes(3, 600);
  EXPECT_EQ(other.AddMyFax(3, three.data()), ABIF_E_LIMIT);
  EXPECT_EQ(other.m_MyFax.GetCount(), 500);
  EXPECT_EQ(GetNumber(other.m_MyFax.GetAt(499)), 600);
}

TEST(CAbifData, AddArgumentRules) {
  CAbifData book;
  EXPECT_EQ(book.AddFax(1, nullptr), ABIF_E_NULL);
  auto f = Fax(1, u"A", u"1");
  EXPECT_EQ(book.AddFax(0, &f), 0u);
  EXPECT_EQ(book.AddFax(-3, &f), 0u);
  EXPECT_EQ(book.m_Fax.GetCount(), 0);
  EXPECT_TRUE(book.m_Fax.m_bSorted);
  auto s = Subject(u"Hi");
  EXPECT_EQ(book.AddEMailSubject(1, &s), 0u);
  EXPECT_EQ(book.AddEMailSubject(1, &s), ABIF_E_LIMIT);
}

TEST(CAbifData, RecordsKeepBytesAfterTheirNul) {
  CAbifData book;
  auto f = Fax(1, u"A", u"1");
  StoreField<char16_t>(reinterpret_cast<char*>(&f) + offsetof(CAbifFaxData, szName) + 20, u'!');
  book.AddFax(1, &f);
  EXPECT_EQ(std::memcmp(&book.m_Fax.GetAt(0), &f, sizeof f), 0);
}

TEST(CAbifData, RemoveAllKeepsLimits) {
  CAbifData book;
  book.m_Fax.m_nLimit = 3;
  auto f = Fax(1, u"A", u"1");
  book.AddFax(1, &f);
  book.RemoveAll();
  EXPECT_EQ(book.m_Fax.GetCount(), 0);
  EXPECT_TRUE(book.m_Fax.m_bSorted);
  EXPECT_EQ(book.m_Fax.m_nLimit, 3);
}

TEST(CAbifData, AppendRunsEveryListAndReportsLimit) {
  CAbifData src;
  std::vector<CAbifFaxData> faxes = {Fax(1, u"A", u"1"), Fax(2, u"B", u"2"), Fax(3, u"C", u"3")};
  src.AddFax(3, faxes.data());
  auto e = EMail(1, u"E", u"e@x");
  src.AddEMail(1, &e);
  CAbifData dst;
  dst.m_Fax.m_nLimit = 2;
  EXPECT_EQ(dst.Append(src), ABIF_E_LIMIT);
  EXPECT_EQ(dst.m_Fax.GetCount(), 2);
  EXPECT_EQ(dst.m_EMail.GetCount(), 1);  // later lists still ran
  CAbifData dst2;
  EXPECT_EQ(dst2.Append(src), 0u);
}

TEST(CAbifData, RenumberingAppendFillsGapsThenAbove) {
  CAbifData dst;
  dst.m_Fax.m_nLimit = 6;
  std::vector<CAbifFaxData> have = {Fax(5, u"E", u"5"), Fax(1, u"A", u"1"), Fax(2, u"B", u"2")};
  dst.AddFax(3, have.data());
  CAbifData src;
  std::vector<CAbifFaxData> add = {Fax(1, u"X", u"9"), Fax(1, u"Y", u"9"), Fax(1, u"Z", u"9"), Fax(1, u"W", u"9")};
  src.AddFax(4, add.data());
  EXPECT_EQ(dst.AppendRenumbered(src), ABIF_E_LIMIT);
  EXPECT_EQ(Numbers(dst.m_Fax), (std::vector<uint16_t>{5, 1, 2, 3, 4, 6}));
  EXPECT_EQ(GetText(TRELLIS_TEXT(dst.m_Fax.GetAt(5), szName)), u"Z");
}

TEST(CAbifData, RenumberingAppendIntoFullListAppendsNothing) {
  CAbifData dst;
  dst.m_Fax.m_nLimit = 1;
  auto f = Fax(1, u"A", u"1");
  dst.AddFax(1, &f);
  CAbifData src;
  src.AddFax(1, &f);
  EXPECT_EQ(dst.AppendRenumbered(src), ABIF_E_LIMIT);
  EXPECT_EQ(dst.m_Fax.GetCount(), 1);
}

TEST(CAbifData, RenumberingAppendKeepsGroupMembers) {
  CAbifData dst;
  auto g1 = MakeGroup<CAbifFaxGroupData>(1, u"G1", {1, 2});
  dst.AddFaxGroup(1, &g1);
  CAbifData src;
  auto g2 = MakeGroup<CAbifFaxGroupData>(1, u"G2", {7, 8});
  src.AddFaxGroup(1, &g2);
  EXPECT_EQ(dst.AppendRenumbered(src), 0u);
  const auto& added = dst.m_FaxGroup.GetAt(1);
  EXPECT_EQ(GetNumber(added), 2);
  EXPECT_EQ(GetMember(added, 0), 7);
  EXPECT_EQ(GetMember(added, 1), 8);
}

// Groups appended with their entries follow the entries' new numbers, in
// each of the three kinds; numbers that name nothing of the appended book
// stay, and a member whose entry did not fit is left out.
TEST(CAbifData, RenumberingAppendMovesMembersWithTheirEntries) {
  CAbifData dst;
  std::vector<CAbifMyFaxData> have = {MyFax(1, u"In file", u"1"), MyFax(2, u"Also", u"2"), MyFax(3, u"Too", u"3")};
  dst.AddMyFax(3, have.data());
  auto fileGroup = MakeGroup<CAbifMyFaxGroupData>(1, u"File", {1, 2});
  dst.AddMyFaxGroup(1, &fileGroup);
  auto f = Fax(1, u"Device", u"9");
  dst.AddFax(1, &f);

  CAbifData src;
  std::vector<CAbifMyFaxData> add = {MyFax(1, u"New one", u"7"), MyFax(5, u"New five", u"8")};
  src.AddMyFax(2, add.data());
  // Member 1 and 5 name entries of this book; 3 names none of it (it may
  // mean the file's entry 3) and stays.
  auto group = MakeGroup<CAbifMyFaxGroupData>(1, u"Added", {5, 1, 3});
  src.AddMyFaxGroup(1, &group);
  auto fax = Fax(1, u"Fax", u"1");
  src.AddFax(1, &fax);
  auto faxGroup = MakeGroup<CAbifFaxGroupData>(1, u"Faxes", {1});
  src.AddFaxGroup(1, &faxGroup);
  auto mail = EMail(4, u"Mail", u"m@example.org");
  src.AddEMail(1, &mail);
  auto mailGroup = MakeGroup<CAbifEMailGroupData>(2, u"Mails", {4, 9});
  src.AddEMailGroup(1, &mailGroup);

  EXPECT_EQ(dst.AppendRenumbered(src), 0u);
  EXPECT_EQ(Numbers(dst.m_MyFax), (std::vector<uint16_t>{1, 2, 3, 4, 5}));
  const auto& added = dst.m_MyFaxGroup.GetAt(1);
  EXPECT_EQ(GetNumber(added), 2);
  ASSERT_EQ(GetMemberCount(added), 3);
  EXPECT_EQ(GetMember(added, 0), 5);  // "New five" became 5
  EXPECT_EQ(GetMember(added, 1), 4);  // "New one" became 4
  EXPECT_EQ(GetMember(added, 2), 3);
  // The file's own group is untouched.
  EXPECT_EQ(GetMember(dst.m_MyFaxGroup.GetAt(0), 0), 1);
  EXPECT_EQ(GetMember(dst.m_MyFaxGroup.GetAt(0), 1), 2);
  EXPECT_EQ(GetMember(dst.m_FaxGroup.GetAt(0), 0), 2);  // the fax entry became 2
  EXPECT_EQ(GetMember(dst.m_EMailGroup.GetAt(0), 0), 1);
  EXPECT_EQ(GetMember(dst.m_EMailGroup.GetAt(0), 1), 9);

  // Entry 5 of the appended book does not fit: its member is left out.
  CAbifData full;
  full.m_MyFax.m_nLimit = 4;
  full.AddMyFax(3, have.data());
  EXPECT_EQ(full.AppendRenumbered(src), ABIF_E_LIMIT);
  const auto& partial = full.m_MyFaxGroup.GetAt(0);
  ASSERT_EQ(GetMemberCount(partial), 2);
  EXPECT_EQ(GetMember(partial, 0), 4);  // "New one"; "New five" (5) is gone
  EXPECT_EQ(GetMember(partial, 1), 3);
}

TEST(CAbifData, RenumberingWithoutLimitNeverExceeds16Bits) {
  CArray2<CAbifFaxData> dst;
  dst.m_nLimit = kNoLimit;
  CArray2<CAbifFaxData> src;
  src.m_nLimit = kNoLimit;
  auto f = Fax(1, u"A", u"1");
  for (int i = 0; i < 3; ++i) src.Add(f);
  EXPECT_EQ(dst.AppendRenumbered(src), 0u);
  EXPECT_EQ(Numbers(dst), (std::vector<uint16_t>{1, 2, 3}));
}

TEST(CAbifData, FreeNumbersStopAtHighestAllowed) {
  CArray2<CAbifFaxData> list;
  list.Add(Fax(2, u"", u""));
  list.Add(Fax(4, u"", u""));
  std::vector<uint16_t> free;
  list.GetFreeNumbers(free, 10, 5);
  EXPECT_EQ(free, (std::vector<uint16_t>{1, 3, 5}));
  list.GetFreeNumbers(free, 2, 100);
  EXPECT_EQ(free, (std::vector<uint16_t>{1, 3}));
}

TEST(CAbifData, SortOrdersRecordsAndMembers) {
  CAbifData book;
  std::vector<CAbifFaxData> faxes = {Fax(3, u"C", u"3"), Fax(1, u"A", u"1"), Fax(2, u"B", u"2")};
  book.AddFax(3, faxes.data());
  auto g = MakeGroup<CAbifFaxGroupData>(1, u"G", {9, 3, 5});
  book.AddFaxGroup(1, &g);
  book.Sort();
  EXPECT_EQ(Numbers(book.m_Fax), (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_TRUE(book.m_Fax.m_bSorted);
  const auto& sorted = book.m_FaxGroup.GetAt(0);
  EXPECT_EQ(GetMember(sorted, 0), 3);
  EXPECT_EQ(GetMember(sorted, 1), 5);
  EXPECT_EQ(GetMember(sorted, 2), 9);
}

TEST(CAbifData, SortLeavesListsMarkedSorted) {
  CAbifData book;
  std::vector<CAbifFaxData> faxes = {Fax(3, u"C", u"3"), Fax(1, u"A", u"1")};
  book.AddFax(2, faxes.data());
  book.m_Fax.m_bSorted = true;  // written by other means without clearing the mark
  book.Sort();
  EXPECT_EQ(Numbers(book.m_Fax), (std::vector<uint16_t>{3, 1}));
}

TEST(CAbifData, IsEqualIgnoresOrderOfRecordsAndMembers) {
  CAbifData a, b;
  std::vector<CAbifFaxData> fa = {Fax(1, u"A", u"1"), Fax(2, u"B", u"2")};
  std::vector<CAbifFaxData> fb = {Fax(2, u"B", u"2"), Fax(1, u"A", u"1")};
  a.AddFax(2, fa.data());
  b.AddFax(2, fb.data());
  auto ga = MakeGroup<CAbifFaxGroupData>(1, u"G", {1, 2});
  auto gb = MakeGroup<CAbifFaxGroupData>(1, u"G", {2, 1});
  a.AddFaxGroup(1, &ga);
  b.AddFaxGroup(1, &gb);
  EXPECT_TRUE(a.IsEqual(b, ABIF_CAT_FAX));
  // The callers' books are not changed.
  EXPECT_EQ(Numbers(b.m_Fax), (std::vector<uint16_t>{2, 1}));
  EXPECT_FALSE(b.m_Fax.m_bSorted);
  EXPECT_EQ(GetMember(b.m_FaxGroup.GetAt(0), 0), 2);
}

TEST(CAbifData, IsEqualByCategory) {
  CAbifData a, b;
  auto e = EMail(1, u"E", u"e@x");
  a.AddEMail(1, &e);
  b.AddEMail(1, &e);
  auto g = MakeGroup<CAbifEMailGroupData>(1, u"G", {1});
  a.AddEMailGroup(1, &g);
  auto f = Fax(1, u"A", u"1");
  a.AddFax(1, &f);
  EXPECT_TRUE(a.IsEqual(b, 0));
  EXPECT_TRUE(a.IsEqual(b, 0x80000000u));      // bits outside the categories are ignored
  EXPECT_FALSE(a.IsEqual(b, ABIF_CAT_EMAIL));  // groups differ
  EXPECT_FALSE(a.IsEqual(b, ABIF_CAT_FAX));
  EXPECT_TRUE(a.IsEqual(b, ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY | ABIF_CAT_PCFAX));
}

TEST(CAbifData, IsEqualKeepsEveryRecordOfARaisedLimit) {
  CAbifData a, b;
  a.m_Fax.m_nLimit = b.m_Fax.m_nLimit = kNoLimit;
  std::vector<CAbifFaxData> fa, fb;
  for (int i = 0; i < 250; ++i) fa.push_back(Fax(static_cast<uint16_t>(i + 1), u"A", u"1"));
  fb = fa;
  fb.back() = Fax(250, u"B", u"1");  // differs only in the 250th record
  a.AddFax(250, fa.data());
  b.AddFax(250, fb.data());
  EXPECT_FALSE(a.IsEqual(b, ABIF_CAT_FAX));
}

}  // namespace
}  // namespace trellis
