// What a write that failed left on the device, told from the device's book
// read back afterwards: nothing of it, all of it, only whole lists of it
// (each list either as it was or as the person made it), or lists that are
// neither (a list cut off half-way, or someone else's change meanwhile).
#pragma once
#include "address_book.h"

namespace editor {

enum class WriteOutcome {
  Nothing,  // the device holds the base: nothing was written
  All,      // the device holds the person's lists: the write reached it whole
  Part,     // every list is the base's or the person's: some reached it
  Mixed,    // a list is neither: the device's book is not what either side made
};

// `base`: the device's book before the write; `mine`: what was written;
// `now`: the device's book read back; `lists`: the list bits compared.
WriteOutcome JudgeWrite(const CAddressBook& base, const CAddressBook& mine, const CAddressBook& now, unsigned lists);

}  // namespace editor
