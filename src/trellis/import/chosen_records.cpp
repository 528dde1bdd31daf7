#include "trellis/import/chosen_records.h"

#include <numeric>
#include <utility>
#include <vector>

#include "trellis/import/destination_list.h"

namespace trellis {
namespace {

// The list of `book` that holds the same kind of records as `like`.
template <typename Record>
CArray2<Record>& SameList(CAbifData& book, const CArray2<Record>& /*like*/) {
  return book.List<Record>();
}

template <typename Record>
int32_t CopyInto(const CArray2<Record>& source, std::span<const int32_t> order, CArray2<Record>& into) {
  const int32_t n = source.GetCount();
  std::vector<bool> taken(static_cast<size_t>(n), false);
  into.Reserve(int64_t{into.GetCount()} + static_cast<int64_t>(order.size()));
  int32_t placed = 0;
  for (const int32_t i : order) {
    if (into.IsFull()) break;
    if (i < 0 || i >= n || taken[static_cast<size_t>(i)]) continue;
    taken[static_cast<size_t>(i)] = true;
    into.Add(source.GetAt(i));
    ++placed;
  }
  return placed;
}

// Brings the chosen records to the front of `source` in their order by
// exchanging records in place, then hands the whole storage over.
template <typename Record>
int32_t MoveInto(CArray2<Record>& source, std::span<const int32_t> order, CArray2<Record>& into) {
  const int32_t n = source.GetCount();
  // Where each record is now, and which record each position holds.
  std::vector<int32_t> where(static_cast<size_t>(n)), holds(static_cast<size_t>(n));
  std::iota(where.begin(), where.end(), 0);
  std::iota(holds.begin(), holds.end(), 0);
  const int32_t room = std::max(into.m_nLimit, 0);
  int32_t placed = 0;
  for (const int32_t i : order) {
    if (placed >= room) break;
    // Positions before `placed` hold records already placed.
    if (i < 0 || i >= n || where[static_cast<size_t>(i)] < placed) continue;
    const int32_t at = where[static_cast<size_t>(i)];
    if (at != placed) {
      std::swap(source.ElementAt(placed), source.ElementAt(at));
      const int32_t displaced = holds[static_cast<size_t>(placed)];
      holds[static_cast<size_t>(placed)] = i;
      holds[static_cast<size_t>(at)] = displaced;
      where[static_cast<size_t>(i)] = placed;
      where[static_cast<size_t>(displaced)] = at;
    }
    ++placed;
  }
  source.Truncate(placed);
  const int32_t intoLimit = into.m_nLimit, sourceLimit = source.m_nLimit;
  const bool intoSorted = into.m_bSorted;
  std::swap(into, source);
  into.m_nLimit = intoLimit;
  // As an append leaves it: records added make the list unsorted.
  into.m_bSorted = placed == 0 ? intoSorted : false;
  source.m_nLimit = sourceLimit;
  source.RemoveAll();
  return placed;
}

}  // namespace

int32_t CopyChosenRecords(const CAbifData& source, uint32_t destination, std::span<const int32_t> order,
                          CAbifData& into) {
  int32_t placed = 0;
  WithDestinationList(source, destination,
                      [&](const auto& list) { placed = CopyInto(list, order, SameList(into, list)); });
  return placed;
}

int32_t MoveChosenRecords(CAbifData& source, uint32_t destination, std::span<const int32_t> order, CAbifData& into) {
  int32_t placed = 0;
  WithDestinationList(source, destination, [&](auto& list) {
    auto& target = SameList(into, list);
    if (target.GetCount() == 0) {
      placed = MoveInto(list, order, target);
    } else {
      placed = CopyInto(list, order, target);
      list.RemoveAll();
    }
  });
  return placed;
}

}  // namespace trellis
