/*
 * Compares the book read back with the intended one first, then with the base, so a write that
 * changed nothing counts as whole.
 */
#include "write_outcome.h"

#include "book_diff.h"

namespace editor {

WriteOutcome JudgeWrite(const CAddressBook& base, const CAddressBook& mine, const CAddressBook& now, unsigned lists) {
  if (DiffBooks(now, mine, lists).isEmpty()) return WriteOutcome::All;
  const QList<CListDiff> fromBase = DiffBooks(base, now, lists);
  if (fromBase.isEmpty()) return WriteOutcome::Nothing;
  for (const CListDiff& d : fromBase) {
    // Only lists that moved away from the base are checked; each must equal the person's list.
    if (!DiffList(d.list, now.List(d.list), mine.List(d.list)).IsEmpty()) return WriteOutcome::Mixed;
  }
  return WriteOutcome::Part;
}

}  // namespace editor
