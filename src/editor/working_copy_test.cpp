/*
 * Checks how edits, undo and reads act on a working copy, how two lists are compared, and how
 * entries are sorted and packed for dragging. Records come from MakeRecord() and no device or
 * window is involved. The comparison cases are a table run through one parameterised test, which
 * also holds DiffList() and SameList() to the same verdict.
 */
#include "working_copy.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "book_diff.h"
#include "book_edits.h"
#include "list_model.h"
#include "testing/editor_test_support.h"
#include "trellis/trellis.h"

namespace editor {
namespace {

using testing::MakeRecord;

QString NameOf(const CWorkingCopy& copy, int row) {
  return GetText(copy.Book().List(ListId::Fax)[row], *Spec(ListId::Fax).Field("name"));
}

// Three edits with one merge key must leave one undo step, which goes from "Bob" straight back to
// "A".
TEST(WorkingCopyTest, TypingInOneFieldIsOneStepAndReadingStartsAfresh) {
  CWorkingCopy copy(CAddressBook::kDeviceLists);
  CAddressBook book;
  book.List(ListId::Fax) = {MakeRecord(ListId::Fax, {{"number", 1}, {"name", "A"}, {"phone", "1"}})};
  copy.SetRead(book);
  EXPECT_TRUE(copy.IsLoaded());
  // The spy is attached after SetRead(), so the signals of the read itself are not counted.
  QSignalSpy changed(&copy, &CWorkingCopy::ListChanged);
  for (const char* typed : {"B", "Bo", "Bob"}) {
    Record r = copy.Book().List(ListId::Fax)[0];
    SetText(r, *Spec(ListId::Fax).Field("name"), typed);
    // The same nonzero key each time is what lets the steps merge; with the default 0 there would
    // be three.
    copy.Apply("Edit", SetRecord(copy.Book(), ListId::Fax, 0, r), 42);
  }
  EXPECT_EQ(copy.UndoStack()->count(), 1);
  // Merging joins the steps on the stack, yet each push still runs its own redo, so the views hear
  // of every keystroke.
  EXPECT_EQ(changed.count(), 3);
  EXPECT_TRUE(copy.IsModified());
  copy.UndoStack()->undo();
  EXPECT_EQ(NameOf(copy, 0), "A");
  // Undoing the merged step brings the stack back to its clean index, which is where the read left
  // it.
  EXPECT_FALSE(copy.IsModified());
  copy.UndoStack()->redo();
  EXPECT_EQ(NameOf(copy, 0), "Bob");
  // The base is the book as read; a new read is the base and the working copy.
  EXPECT_EQ(DiffBooks(copy.Base(), copy.Book(), CAddressBook::kDeviceLists).size(), 1);
  // Reading drops the edit and its history: the name is "A" again in both books.
  copy.SetRead(book);
  EXPECT_EQ(copy.UndoStack()->count(), 0);
  EXPECT_TRUE(DiffBooks(copy.Base(), copy.Book(), CAddressBook::kDeviceLists).isEmpty());
}

// The book read holds a fax entry and a PC-fax entry, but only the list within the copy's own bits
// may arrive.
TEST(WorkingCopyTest, ACopyTakesOnlyItsOwnLists) {
  CWorkingCopy pc(CAddressBook::kPcFaxLists);
  CAddressBook book;
  book.List(ListId::Fax) = {MakeRecord(ListId::Fax, {{"number", 1}})};
  book.List(ListId::PcFax) = {MakeRecord(ListId::PcFax, {{"number", 1}, {"name", "A"}, {"phone", "1"}})};
  pc.SetRead(book);
  EXPECT_TRUE(pc.Book().List(ListId::Fax).isEmpty());
  EXPECT_EQ(pc.Book().List(ListId::PcFax).size(), 1);
}

// One row of the comparison table: the numbers on either side and how many entries should count as
// added, changed and removed.
struct DiffCase {
  const char* what;
  QList<int> before;  // fax numbers; the name is "N<number>"
  QList<int> after;
  int renamed;  // a number whose name differs after, or 0
  int added, changed, removed;
};

class DiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DiffTest, EntriesMatchByNumber) {
  const DiffCase& c = GetParam();
  RecordList before, after;
  for (int n : c.before) before.append(MakeRecord(ListId::Fax, {{"number", n}, {"name", QString("N%1").arg(n)}}));
  for (int n : c.after) {
    // The renamed number gets an "X" name. For {1, 2} with 2 renamed, "N1", "N2" stands against
    // "N1", "X2": one changed, none added or removed.
    after.append(MakeRecord(ListId::Fax, {{"number", n}, {"name", QString(n == c.renamed ? "X%1" : "N%1").arg(n)}}));
  }
  const CListDiff d = DiffList(ListId::Fax, before, after);
  EXPECT_EQ(d.added.size(), c.added) << c.what;
  EXPECT_EQ(d.changed.size(), c.changed) << c.what;
  EXPECT_EQ(d.removed.size(), c.removed) << c.what;
  // The quick equality test must agree with the full comparison, also for records that only
  // changed places.
  EXPECT_EQ(SameList(Spec(ListId::Fax), before, after), d.IsEmpty()) << c.what;
}

// In the second case 1 is on both sides, 3 is new and 2 is gone, so a different number is an
// addition and a removal, not a change.
INSTANTIATE_TEST_SUITE_P(Lists, DiffTest,
                         ::testing::Values(DiffCase{"same records in another order", {1, 2, 3}, {3, 1, 2}, 0, 0, 0, 0},
                                           DiffCase{"one added, one removed", {1, 2}, {1, 3}, 0, 1, 0, 1},
                                           DiffCase{"one renamed", {1, 2}, {1, 2}, 2, 0, 1, 0},
                                           DiffCase{"everything new", {}, {4, 5}, 0, 2, 0, 0}));

// The subject records are made without a number, so a new text must show as a change of the same
// record.
TEST(BookDiffTest, SubjectAndMembersCompareByContent) {
  RecordList a = {MakeRecord(ListId::EMailSubject, {{"subject", "Scan"}})};
  RecordList b = {MakeRecord(ListId::EMailSubject, {{"subject", "Scan 2"}})};
  EXPECT_EQ(DiffList(ListId::EMailSubject, a, b).changed.size(), 1);
  EXPECT_EQ(DiffList(ListId::EMailSubject, {}, b).added.size(), 1);
  // Members in another order, and bytes after a text's end, change nothing.
  Record g1 = MakeRecord(ListId::FaxGroup, {{"number", 1}, {"name", "T"}, {"members", QVariantList{1, 2}}});
  Record g2 = MakeRecord(ListId::FaxGroup, {{"number", 1}, {"name", "T"}, {"members", QVariantList{2, 1}}});
  // The name "T" ends well before this byte, so the two records differ in memory but not in what
  // they say.
  g2[static_cast<int>(offsetof(CAbifFaxGroupData, szName)) + 10] = 'x';
  EXPECT_TRUE(DiffList(ListId::FaxGroup, {g1}, {g2}).IsEmpty());
}

TEST(ListModelTest, NumbersSortAsNumbersAndDraggedEntriesComeBackWhole) {
  CWorkingCopy copy(CAddressBook::kDeviceLists);
  CAddressBook book;
  for (int n : {10, 9, 100}) book.List(ListId::Fax).append(MakeRecord(ListId::Fax, {{"number", n}, {"name", "a"}}));
  copy.SetRead(book);
  CListModel model(&copy, ListId::Fax);
  QList<qulonglong> keys;
  // The keys come in row order, 10, 9, 100, so the model itself does not sort. As numbers they
  // sort 9, 10, 100; as text 10 and 100 would come before 9.
  for (int r = 0; r < 3; ++r) keys.append(model.index(r, 0).data(CListModel::kSortRole).toULongLong());
  EXPECT_EQ(keys, QList<qulonglong>({10, 9, 100}));
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Fax number");

  ListId from;
  QList<Record> records;
  ASSERT_TRUE(DecodeEntries(EncodeEntries(ListId::Fax, book.List(ListId::Fax)), &from, &records));
  EXPECT_EQ(from, ListId::Fax);
  EXPECT_EQ(records, book.List(ListId::Fax));
  // A record of another size, or a list that does not exist, is refused.
  QByteArray wrong = EncodeEntries(ListId::PcFax, book.List(ListId::Fax));
  // Fax records were packed under the PC-fax list here, so their size does not fit the list they
  // claim.
  EXPECT_FALSE(DecodeEntries(wrong, &from, &records));
  QByteArray bad = EncodeEntries(ListId::Fax, {});
  bad[3] = 42;
  EXPECT_FALSE(DecodeEntries(bad, &from, &records));
  // Two bytes end before the byte changed above, so cut-off data must be refused as well.
  EXPECT_FALSE(DecodeEntries(QByteArray("\0\0", 2), &from, &records));
}

}  // namespace
}  // namespace editor
