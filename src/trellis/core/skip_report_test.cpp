// The reports of entries left out: the companion interface's list keeps
// every entry in order (those told as last behind all others), with texts
// of any length and content, or only counts them for a caller who asks no
// more; the command's report groups them by reason.
#include "trellis/core/skip_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

// Entries as a full list's rows and a contact import make them: positions
// in a row and apart (and at the ends of their range), reasons staying and
// changing, texts of every short length around the eight units compared at
// a time, of bytes only and beyond, and longer than a block.
TEST(CSkipListTest, EveryEntryComesBackAsItWasTold) {
  std::vector<CSkippedEntry> told;
  for (int i = 0; i < 3000; ++i) {
    CSkippedEntry e;
    e.reason = i % 700 < 600 ? TRELLIS_REASON_LIST_FULL : TRELLIS_REASON_NO_NAME + static_cast<uint32_t>(i % 3);
    e.position = i % 500 == 0 ? -static_cast<int64_t>(i) : 100 + i;
    e.bRow = i % 11 != 0;
    e.name = std::u16string(static_cast<size_t>(i % 19), static_cast<char16_t>(u'a' + i % 26));
    e.value = std::u16string(static_cast<size_t>(i % 13), u'0');
    if (i % 17 == 0 && !e.name.empty()) e.name[e.name.size() / 2] = u'\u00E9';  // still a byte
    if (i % 23 == 0) e.value += u"\u20AC";                                      // no longer
    if (i % 29 == 0) e.name += u'\0';
    told.push_back(e);
  }
  told[5].position = INT64_MAX;
  told[6].position = INT64_MIN;
  told[7].position = INT64_MIN + 1;
  told[1500].name = std::u16string(70000, u'y');  // more than a block of its own
  told[1501].value = std::u16string(40000, u'\u4E2D');

  CSkipList list;
  CSkipReportScope scope(list);
  for (size_t i = 0; i < told.size(); ++i) {
    if (i % 4 == 3) {
      NoteSkippedLast(ViewOf(told[i]));
    } else {
      NoteSkipped(told[i]);
    }
  }
  // The order the list hands them out in: those told as last behind.
  std::vector<const CSkippedEntry*> expected;
  for (size_t i = 0; i < told.size(); ++i) {
    if (i % 4 != 3) expected.push_back(&told[i]);
  }
  for (size_t i = 0; i < told.size(); ++i) {
    if (i % 4 == 3) expected.push_back(&told[i]);
  }
  ASSERT_EQ(list.Count(), expected.size());
  auto same = [](const CSkippedView& got, const CSkippedEntry& want) {
    return got.reason == want.reason && got.position == want.position && got.bRow == want.bRow &&
           got.name == want.name && got.value == want.value && got.name.data()[got.name.size()] == u'\0' &&
           got.value.data()[got.value.size()] == u'\0';
  };
  size_t k = 0;
  list.ForEach([&](const CSkippedView& e) {
    ASSERT_LT(k, expected.size());
    EXPECT_TRUE(same(e, *expected[k])) << "entry " << k;
    ++k;
  });
  EXPECT_EQ(k, expected.size());
  // In turn, and here and there, forwards and back.
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_TRUE(same(list.At(i), *expected[i])) << "entry " << i;
  for (const size_t i : {size_t{0}, size_t{5}, size_t{1023}, size_t{1024}, size_t{1025}, size_t{2249}, size_t{2250},
                         size_t{2999}, size_t{1126}, size_t{2625}}) {
    EXPECT_TRUE(same(list.At(i), *expected[i])) << "entry " << i;
  }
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
