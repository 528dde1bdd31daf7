/*
 * Judges one planned write, which renames a fax and an e-mail entry, against different books the
 * device might hold afterwards. A last check adds a group that the write did not touch.
 */
#include "write_outcome.h"

#include <gtest/gtest.h>

#include "testing/editor_test_support.h"

namespace editor {
namespace {

using testing::MakeRecord;

Record Fax(int number, const char* name) {
  return MakeRecord(ListId::Fax, {{"number", number}, {"name", name}, {"phone", "0123"}});
}
Record EMail(int number, const char* name) {
  return MakeRecord(ListId::EMail, {{"number", number}, {"name", name}, {"address", "a@example.org"}});
}

// Before the write: two lists; the person changed both.
CAddressBook Book(const char* fax, const char* email) {
  CAddressBook b;
  if (fax) b.List(ListId::Fax) = {Fax(1, fax)};
  if (email) b.List(ListId::EMail) = {EMail(3, email)};
  return b;
}

TEST(WriteOutcomeTest, TellsWhatOfTheWriteTheDeviceHoldsFromItsBookReadBack) {
  const CAddressBook base = Book("Lab", "Ann");
  const CAddressBook mine = Book("Laboratory", "Annie");
  // With one list new and one old the answer is Part. "Bob" is neither "Ann" nor "Annie", so that
  // list matches no side and the answer is Mixed.
  const struct {
    const char* what;
    CAddressBook now;
    WriteOutcome expected;
  } cases[] = {
      {"as before", Book("Lab", "Ann"), WriteOutcome::Nothing},
      {"all of it", Book("Laboratory", "Annie"), WriteOutcome::All},
      {"the first list only", Book("Laboratory", "Ann"), WriteOutcome::Part},
      {"the second list only", Book("Lab", "Annie"), WriteOutcome::Part},
      {"a list emptied and not rewritten", Book(nullptr, "Ann"), WriteOutcome::Mixed},
      {"someone else's entry", Book("Lab", "Bob"), WriteOutcome::Mixed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JudgeWrite(base, mine, c.now, CAddressBook::kDeviceLists), c.expected) << c.what;
  }
  // A list the person left alone that the device lost is no part of the write.
  CAddressBook lost = Book("Laboratory", "Annie");
  CAddressBook baseWithGroup = base;
  baseWithGroup.List(ListId::FaxGroup) = {
      MakeRecord(ListId::FaxGroup, {{"number", 1}, {"name", "Team"}, {"members", QVariantList{1}}})};
  CAddressBook mineWithGroup = mine;
  mineWithGroup.List(ListId::FaxGroup) = baseWithGroup.List(ListId::FaxGroup);
  // Both edited lists arrived, but the group is in the base and in the person's book and not on
  // the device, so its list equals neither.
  EXPECT_EQ(JudgeWrite(baseWithGroup, mineWithGroup, lost, CAddressBook::kDeviceLists), WriteOutcome::Mixed);
}

}  // namespace
}  // namespace editor
