// The reports of entries left out: the companion interface's list keeps
// every entry in order (those told as last behind all others), with texts
// of any length and content, or only counts them for a caller who asks no
// more; the command's report groups them by reason.
#include "trellis/core/skip_report.h"

#include <gtest/gtest.h>

#include <string>

#include "trellis/companion.h"

namespace trellis {
namespace {

std::u16string Both(const CSkippedView& e) { return std::u16string(e.name) + u"|" + std::u16string(e.value); }

TEST(CSkipListTest, EntriesInOrderTheLastOnesBehind) {
  CSkipList list;
  CSkipReportScope scope(list);
  const std::u16string longText(100000, u'x');  // longer than a block of texts
  const std::u16string withNul(u"a\0b", 3);
  NoteSkipped(CSkippedView{TRELLIS_REASON_NO_NAME, 1, true, u"", u"1"});
  NoteSkippedLast(CSkippedView{TRELLIS_REASON_LIST_FULL, 2, true, u"Full", u"2"});
  NoteSkipped(CSkippedView{TRELLIS_REASON_NAME_NOT_ASCII, 3, true, withNul, longText});
  NoteSkippedLast(CSkippedView{TRELLIS_REASON_LIST_FULL, 4, false, u"Fuller", u""});
  for (int i = 0; i < 5000; ++i) NoteSkipped(CSkippedView{TRELLIS_REASON_NOT_FOUND, 0, false, u"many", u""});
  ASSERT_EQ(list.Count(), 5004u);
  EXPECT_EQ(Both(list.At(0)), u"|1");
  EXPECT_EQ(list.At(1).reason, TRELLIS_REASON_NAME_NOT_ASCII);
  EXPECT_EQ(list.At(1).name, withNul);
  EXPECT_EQ(list.At(1).value, longText);
  EXPECT_EQ(Both(list.At(5001)), u"many|");
  EXPECT_EQ(list.At(5002).position, 2);
  EXPECT_EQ(Both(list.At(5002)), u"Full|2");
  EXPECT_EQ(Both(list.At(5003)), u"Fuller|");
  EXPECT_FALSE(list.At(5003).bRow);
  // Each text ends with its NUL, for callers that take it as a C string.
  EXPECT_EQ(list.At(5002).name.data()[4], u'\0');
  EXPECT_EQ(list.At(5002).value.data()[1], u'\0');

  // A new reading begins afresh.
  NoteMet();
  NoteStored(7);
  RestartSkipReport();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.MetCount(), 0);
  EXPECT_TRUE(list.StoredPositions().empty());
}

TEST(CSkipListTest, CountingOnly) {
  CSkipList list;
  list.CountOnly();
  CSkipReportScope scope(list);
  EXPECT_TRUE(SkipsAreNoted());
  EXPECT_FALSE(SkipTextsAreNoted());
  NoteSkipped(CSkippedView{TRELLIS_REASON_NO_NAME, 1, true, u"a", u"b"});
  NoteSkippedLast(CSkippedView{TRELLIS_REASON_LIST_FULL, 2, true, u"c", u"d"});
  EXPECT_EQ(list.Count(), 2u);
}

TEST(CSkipReportTest, ReasonsInTheOrderTheyCameWithTheirFirstExample) {
  CSkipReport report;
  {
    CSkipReportScope scope(report);
    EXPECT_TRUE(SkipTextsAreNoted());
    NoteSkipped(CSkippedView{TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 3, true, u"Ben", u"030 12"});
    NoteSkippedLast(CSkippedView{TRELLIS_REASON_LIST_FULL, 9, false, u"", u""});
    NoteSkipped(CSkippedView{TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 5, true, u"Cy", u"x"});
  }
  EXPECT_FALSE(SkipsAreNoted());
  ASSERT_EQ(report.Reasons().size(), 2u);
  EXPECT_EQ(report.Reasons()[0].count, 2u);
  EXPECT_EQ(report.Reasons()[0].example, u"row 3: Ben, 030 12");
  EXPECT_EQ(report.Reasons()[1].example, u"(no name)");
  EXPECT_EQ(report.Total(), 3u);
}

}  // namespace
}  // namespace trellis
