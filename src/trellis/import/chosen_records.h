// The records a user chose from a CSV file, named by their indexes in the
// source book's destination list in the order the user last saw them. The
// wizard keeps only these names until Finish, so a choice of tens of
// thousands of records is never held twice; Finish moves the records
// themselves into the caller's book.
//
// Both functions take the records in `order`, pass over indexes that are
// out of range or repeated, and stop when the target list is full; each
// returns the number of records it placed.
#pragma once
#include <cstdint>
#include <span>

#include "trellis/core/cabif_data.h"

namespace trellis {

// Appends copies of the chosen records to `into`'s destination list.
int32_t CopyChosenRecords(const CAbifData& source, uint32_t destination, std::span<const int32_t> order,
                          CAbifData& into);

// Gives `into`'s destination list the same records as CopyChosenRecords
// would, without copying them when that list is empty; the source's
// destination list is empty afterwards (the records not chosen are dropped).
// Both lists keep their limits.
int32_t MoveChosenRecords(CAbifData& source, uint32_t destination, std::span<const int32_t> order, CAbifData& into);

}  // namespace trellis
