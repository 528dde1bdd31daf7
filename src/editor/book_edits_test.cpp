/*
 * Runs the address-book edits on one small fixed fax book and checks the lists they return. Each
 * test calls an edit, then picks the replaced lists out of the returned ListChange by list id.
 * Capacities are narrowed inside a test to reach the case where entries do not fit, which shows as
 * an empty change.
 */
#include "book_edits.h"

#include <gtest/gtest.h>

#include "testing/editor_test_support.h"

namespace editor {
namespace {

using testing::MakeRecord;

// Keeps the order of the rows, so a comparison checks where a record stands as well as its number.
QList<int> Numbers(const RecordList& list, ListId id) {
  QList<int> out;
  for (const Record& r : list) out.append(NumberOf(r, Spec(id)));
  return out;
}

// Numbers 1, 2 and 5 leave a gap, so the first free number is 3 and not 6. Entries 1 and 2 are
// listed in one group and 5 alone in the other.
CAddressBook FaxBook() {
  CAddressBook book;
  for (int n : {1, 2, 5}) {
    book.List(ListId::Fax)
        .append(MakeRecord(ListId::Fax, {{"number", n}, {"name", QString("E%1").arg(n)}, {"phone", "1"}}));
  }
  book.List(ListId::FaxGroup) = {
      MakeRecord(ListId::FaxGroup, {{"number", 1}, {"name", "Team"}, {"members", QVariantList{1, 2}}}),
      MakeRecord(ListId::FaxGroup, {{"number", 2}, {"name", "Solo"}, {"members", QVariantList{5}}})};
  return book;
}

TEST(BookEditsTest, NewEntriesTakeTheFirstFreeSlotUntilTheListIsFull) {
  CAddressBook book = FaxBook();
  CCapacities caps;
  int row = -1;
  // The new record takes number 3 but is appended, so it lands in row 3 after number 5.
  ListChange c = NewEntry(book, ListId::Fax, caps, &row);
  EXPECT_EQ(Numbers(c[ListId::Fax], ListId::Fax), QList<int>({1, 2, 5, 3}));
  EXPECT_EQ(row, 3);
  // Three records in three slots count as full, although number 3 itself is still free.
  caps.of[Index(ListId::Fax)] = 3;
  EXPECT_TRUE(NewEntry(book, ListId::Fax, caps, &row).isEmpty());
  // Subject and body: one record, no number.
  EXPECT_EQ(NewEntry(book, ListId::EMailSubject, caps, &row)[ListId::EMailSubject].size(), 1);
  book.List(ListId::EMailSubject).append(NewRecord(ListId::EMailSubject));
  EXPECT_TRUE(NewEntry(book, ListId::EMailSubject, caps, &row).isEmpty());
  // A new PC-fax entry is registered now.
  const Record pc = NewEntry(book, ListId::PcFax, caps, &row)[ListId::PcFax][0];
  // The clock is read twice, once by the edit and once here, hence the tolerance of five seconds.
  EXPECT_NEAR(GetTime(pc, *Spec(ListId::PcFax).Field("registered")), NowSeconds(), 5);
}

TEST(BookEditsTest, DeletingTakesTheEntriesOutOfEveryGroup) {
  const CAddressBook book = FaxBook();
  EXPECT_EQ(GroupsListing(book, ListId::Fax, {0}), QStringList({"Team"}));
  EXPECT_EQ(GroupsListing(book, ListId::Fax, {0, 2}), QStringList({"Team", "Solo"}));
  // Rows are positions, not numbers, and may come in any order: row 2 holds number 5 and row 0
  // number 1, so only 2 is left.
  const ListChange c = DeleteEntries(book, ListId::Fax, {2, 0});
  EXPECT_EQ(Numbers(c[ListId::Fax], ListId::Fax), QList<int>({2}));
  const ListSpec& groups = Spec(ListId::FaxGroup);
  EXPECT_EQ(GetMembers(c[ListId::FaxGroup][0], groups), QList<uint16_t>({2}));
  // A group that loses its last member stays in the list, empty.
  EXPECT_TRUE(GetMembers(c[ListId::FaxGroup][1], groups).isEmpty());
  // Deleting a group touches no entry.
  EXPECT_FALSE(DeleteEntries(book, ListId::FaxGroup, {0}).contains(ListId::Fax));
}

TEST(BookEditsTest, ANewNumberFollowsIntoTheGroups) {
  // Row 0 goes from 1 to 9 and keeps its place, both in the list and among the group's members.
  const ListChange c = Renumber(FaxBook(), ListId::Fax, 0, 9);
  EXPECT_EQ(Numbers(c[ListId::Fax], ListId::Fax), QList<int>({9, 2, 5}));
  EXPECT_EQ(GetMembers(c[ListId::FaxGroup][0], Spec(ListId::FaxGroup)), QList<uint16_t>({9, 2}));
}

TEST(BookEditsTest, DuplicatesTakeFreeNumbersOrNothing) {
  const CAddressBook book = FaxBook();
  CCapacities caps;
  EXPECT_EQ(Numbers(DuplicateEntries(book, ListId::Fax, {0, 2}, caps)[ListId::Fax], ListId::Fax),
            QList<int>({1, 2, 5, 3, 4}));
  // Four slots leave room for one copy; two were asked for, so none is made.
  caps.of[Index(ListId::Fax)] = 4;
  EXPECT_TRUE(DuplicateEntries(book, ListId::Fax, {0, 2}, caps).isEmpty());
}

TEST(BookEditsTest, FaxEntriesCopyBetweenTheDeviceAndThePcFaxList) {
  const CAddressBook book = FaxBook();
  CAddressBook pc;
  pc.List(ListId::PcFax) = {MakeRecord(ListId::PcFax, {{"number", 1}, {"name", "Old"}, {"phone", "9"}})};
  CCapacities caps;
  QString why;
  // The copied entry had number 5 but gets 2, the first number free in the target list.
  const ListChange c = CopyFaxEntries(book, ListId::Fax, {book.List(ListId::Fax)[2]}, pc, ListId::PcFax, caps, &why);
  ASSERT_EQ(c[ListId::PcFax].size(), 2);
  const Record copied = c[ListId::PcFax][1];
  EXPECT_EQ(NumberOf(copied, Spec(ListId::PcFax)), 2);
  EXPECT_EQ(GetText(copied, *Spec(ListId::PcFax).Field("name")), "E5");
  caps.of[Index(ListId::Fax)] = 3;
  EXPECT_TRUE(CopyFaxEntries(pc, ListId::PcFax, pc.List(ListId::PcFax), book, ListId::Fax, caps, &why).isEmpty());
  EXPECT_EQ(why, "Fax entries has room for 0 more, 1 were chosen");
}

TEST(BookEditsTest, AppendedEntriesKeepFreeNumbersAndTakeNewOnesWhereTaken) {
  CCapacities capacities;
  capacities.of[Index(ListId::Fax)] = 8;
  RecordList imported;
  for (int n : {1, 3, 0, 9, 3, 4}) {  // taken, free, none, beyond the slots, twice, free
    imported.append(MakeRecord(ListId::Fax, {{"number", n}, {"name", QString("I%1").arg(n)}, {"phone", "2"}}));
  }
  QList<QPair<int, uint16_t>> renumbered;
  EXPECT_TRUE(AppendEntries(FaxBook(), ListId::Fax, imported, capacities, &renumbered).isEmpty())
      << "9 entries in 8 slots";
  capacities.of[Index(ListId::Fax)] = 9;
  // Existing entries hold 1, 2 and 5. Imported 3, 9 and 4 keep their numbers; the others get 6, 7
  // and 8. The first import takes 6 and not 3, because 3 and 4 are wanted by later entries of the
  // same import.
  const ListChange change = AppendEntries(FaxBook(), ListId::Fax, imported, capacities, &renumbered);
  ASSERT_EQ(change.size(), 1);
  EXPECT_EQ(Numbers(change[ListId::Fax], ListId::Fax), QList<int>({1, 2, 5, 6, 3, 7, 9, 8, 4}));
  EXPECT_EQ(renumbered, (QList<QPair<int, uint16_t>>{{3, 1}, {5, 0}, {7, 3}}));
}

}  // namespace
}  // namespace editor
