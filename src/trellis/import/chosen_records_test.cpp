// The chosen records reach a book whole, in the order chosen, with the
// entry numbers they were read with; moving them gives the same book as
// copying them, without a second copy.
#include "trellis/import/chosen_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testing/test_records.h"

namespace trellis {
namespace {

using namespace trellis::testing;

// PC-fax entries numbered 11, 12, ... with every field filled.
CAbifData FilledPcFaxBook(int n) {
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  for (int i = 0; i < n; ++i) {
    const std::u16string tag(1, static_cast<char16_t>(u'a' + i));
    CAbifMyFaxData r = MyFax(static_cast<uint16_t>(11 + i), u"name " + tag, u"55" + tag);
    SetText(TRELLIS_MUTABLE_TEXT(r, szCompanyName), u"company " + tag);
    SetText(TRELLIS_MUTABLE_TEXT(r, szNote), u"note " + tag);
    book.m_MyFax.Add(r);
  }
  return book;
}

bool SameRecordBytes(const CAbifMyFaxData& a, const CAbifMyFaxData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ChosenRecordsTest, MovingGivesWhatCopyingGives) {
  const struct {
    const char* what;
    std::vector<int32_t> order;
    int32_t limit;
    std::vector<int32_t> expected;  // source indexes of the records placed
  } kCases[] = {
      {"a reordered choice", {4, 0, 2}, kNoLimit, {4, 0, 2}},
      {"every record backwards", {5, 4, 3, 2, 1, 0}, kNoLimit, {5, 4, 3, 2, 1, 0}},
      {"every record in order", {0, 1, 2, 3, 4, 5}, kNoLimit, {0, 1, 2, 3, 4, 5}},
      {"indexes out of range and repeated are passed over", {3, -1, 6, 3, 1}, kNoLimit, {3, 1}},
      {"the target's limit stops it", {5, 3, 1, 0}, 2, {5, 3}},
      {"no room at all", {1, 2}, 0, {}},
      {"nothing chosen", {}, kNoLimit, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const CAbifData original = FilledPcFaxBook(6);
    CAbifData copied, moved;
    copied.m_MyFax.m_nLimit = moved.m_MyFax.m_nLimit = c.limit;
    EXPECT_EQ(CopyChosenRecords(original, IMPORT_DEST_PCFAX, c.order, copied), static_cast<int32_t>(c.expected.size()));
    CAbifData source = original;
    source.m_MyFax.m_nLimit = 500;
    EXPECT_EQ(MoveChosenRecords(source, IMPORT_DEST_PCFAX, c.order, moved), static_cast<int32_t>(c.expected.size()));

    ASSERT_EQ(moved.m_MyFax.GetCount(), static_cast<int32_t>(c.expected.size()));
    ASSERT_EQ(copied.m_MyFax.GetCount(), moved.m_MyFax.GetCount());
    for (size_t k = 0; k < c.expected.size(); ++k) {
      const CAbifMyFaxData& want = original.m_MyFax.GetAt(c.expected[k]);
      EXPECT_TRUE(SameRecordBytes(moved.m_MyFax.GetAt(static_cast<int32_t>(k)), want)) << k;
      EXPECT_TRUE(SameRecordBytes(copied.m_MyFax.GetAt(static_cast<int32_t>(k)), want)) << k;
    }
    // Limits stay; the target is marked unsorted as an append leaves it;
    // the source gave up its list.
    EXPECT_EQ(moved.m_MyFax.m_nLimit, c.limit);
    EXPECT_EQ(moved.m_MyFax.m_bSorted, copied.m_MyFax.m_bSorted);
    EXPECT_EQ(source.m_MyFax.GetCount(), 0);
    EXPECT_EQ(source.m_MyFax.m_nLimit, 500);
    EXPECT_EQ(moved.m_Fax.GetCount() + moved.m_EMail.GetCount(), 0);
  }
}

TEST(ChosenRecordsTest, EachDestinationTakesItsOwnListAndAFilledTargetIsAppendedTo) {
  CAbifData source;
  source.m_Fax.m_nLimit = source.m_EMail.m_nLimit = kNoLimit;
  source.m_Fax.Add(Fax(1, u"fax one", u"1"));
  source.m_Fax.Add(Fax(2, u"fax two", u"2"));
  source.m_EMail.Add(EMail(3, u"mail", u"m@x.org"));
  for (const uint32_t destination : {IMPORT_DEST_FAX, IMPORT_DEST_FAX_ONLY}) {
    CAbifData from = source, into;
    into.m_Fax.m_nLimit = kNoLimit;
    into.m_Fax.Add(Fax(9, u"there before", u"9"));
    EXPECT_EQ(MoveChosenRecords(from, destination, std::vector<int32_t>{1, 0}, into), 2);
    ASSERT_EQ(into.m_Fax.GetCount(), 3);
    EXPECT_EQ(GetText(TRELLIS_TEXT(into.m_Fax.GetAt(0), szName)), u"there before");
    EXPECT_EQ(GetText(TRELLIS_TEXT(into.m_Fax.GetAt(1), szName)), u"fax two");
    EXPECT_EQ(GetNumber(into.m_Fax.GetAt(2)), 1);
    EXPECT_EQ(from.m_Fax.GetCount(), 0);
    EXPECT_EQ(from.m_EMail.GetCount(), 1);  // other lists are not touched
  }
  CAbifData from = source, into;
  into.m_EMail.m_nLimit = kNoLimit;
  EXPECT_EQ(MoveChosenRecords(from, IMPORT_DEST_EMAIL, std::vector<int32_t>{0}, into), 1);
  EXPECT_EQ(GetText(TRELLIS_TEXT(into.m_EMail.GetAt(0), szEMailAddress)), u"m@x.org");
  EXPECT_EQ(from.m_Fax.GetCount(), 2);
  // A value that is no destination places nothing and changes nothing.
  CAbifData untouched = source, target;
  EXPECT_EQ(MoveChosenRecords(untouched, 3, std::vector<int32_t>{0}, target), 0);
  EXPECT_EQ(untouched.m_Fax.GetCount(), 2);
}

}  // namespace
}  // namespace trellis
