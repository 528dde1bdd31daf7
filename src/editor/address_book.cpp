/*
 * Moves address lists between the library's books and the editor's own records, and answers
 * questions about entry numbers and equality of lists. Both directions walk the lists in the same
 * order and go through the function pointers in each list's spec, with a bit mask choosing which
 * lists take part. A library book lives exactly as long as the handle that owns it.
 */
#include "address_book.h"

#include <algorithm>
#include <set>

#include "trellis/trellis.h"

namespace editor {

CBookHandle::CBookHandle() : m_pBook(ABIFData_Create()) {}

CBookHandle::~CBookHandle() { ABIFData_Delete(m_pBook); }

// Clearing the source leaves one owner, so the book is not deleted a second time when the source
// goes.
CBookHandle::CBookHandle(CBookHandle&& other) noexcept : m_pBook(other.m_pBook) { other.m_pBook = nullptr; }

CBookHandle& CBookHandle::operator=(CBookHandle&& other) noexcept {
  if (this != &other) {
    ABIFData_Delete(m_pBook);
    m_pBook = other.m_pBook;
    other.m_pBook = nullptr;
  }
  return *this;
}

CAddressBook CAddressBook::FromLibrary(void* book, unsigned which) {
  CAddressBook out;
  for (int i = 0; i < kListCount; ++i) {
    const ListSpec& spec = Spec(ListAt(i));
    if (!(which & Bit(spec.id))) continue;
    const uint32_t count = spec.count(book);
    // A list that the book cannot count is left empty, and the other lists are still read.
    if (count == ABIF_E_HANDLE) continue;
    RecordList& list = out.List(spec.id);
    list.reserve(static_cast<qsizetype>(count));
    for (uint32_t k = 0; k < count; ++k) {
      Record r = NewRecord(spec.id);
      // A record that cannot be read is dropped, so the result may be shorter than the count.
      if (spec.getAt(book, static_cast<int32_t>(k), r.data()) == 0) list.append(r);
    }
  }
  return out;
}

CBookHandle CAddressBook::ToLibrary(unsigned which) const {
  CBookHandle handle;
  // Callers must check Get() for null before they use the result.
  if (handle.Get() == nullptr) return handle;
  for (int i = 0; i < kListCount; ++i) {
    const ListSpec& spec = Spec(ListAt(i));
    if (!(which & Bit(spec.id))) continue;
    // The limit has to go before the first add, or the library's default would apply to the
    // records added.
    spec.setLimit(handle.Get(), -1);
    for (const Record& r : List(spec.id)) spec.add(handle.Get(), 1, r.constData());
  }
  return handle;
}

void CAddressBook::TakeLists(const CAddressBook& other, unsigned which) {
  for (int i = 0; i < kListCount; ++i) {
    // Selected lists are replaced whole, not merged; an empty one in the other book empties this
    // one.
    if (which & Bit(ListAt(i))) m_lists[static_cast<size_t>(i)] = other.m_lists[static_cast<size_t>(i)];
  }
}

int IndexOfNumber(const RecordList& list, const ListSpec& spec, uint16_t number) {
  for (int i = 0; i < list.size(); ++i) {
    if (NumberOf(list[i], spec) == number) return i;
  }
  return -1;
}

QList<uint16_t> FreeNumbers(const RecordList& list, const ListSpec& spec, int highest, int wanted) {
  std::set<uint16_t> used;
  for (const Record& r : list) used.insert(NumberOf(r, spec));
  QList<uint16_t> out;
  // Numbers are 16 bits wide, hence the cap at 65535. With 1, 2 and 4 used, highest 6 and two
  // wanted, the result is 3 and 5. It is shorter than wanted when the range runs out, so callers
  // compare sizes.
  for (int n = 1; n <= std::min(highest, 65535) && out.size() < wanted; ++n) {
    if (!used.count(static_cast<uint16_t>(n))) out.append(static_cast<uint16_t>(n));
  }
  return out;
}

bool SameList(const ListSpec& spec, const RecordList& a, const RecordList& b) {
  if (a.size() != b.size()) return false;
  // Marks records of b already matched, so duplicates count: {X, X} against {X, Y} fails on the
  // second X. With equal sizes, matching every record of a is enough.
  std::vector<bool> taken(static_cast<size_t>(b.size()), false);
  for (const Record& ra : a) {
    bool found = false;
    // Numbers are unique within a list, so the matching record is usually
    // the one with the same number; the walk also serves subject and body.
    for (int j = 0; j < b.size(); ++j) {
      if (taken[static_cast<size_t>(j)] || NumberOf(b[j], spec) != NumberOf(ra, spec)) continue;
      if (SameContent(spec, ra, b[j])) {
        taken[static_cast<size_t>(j)] = true;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace editor
