// An address book held by the editor: the nine lists as records, with the
// conversion to and from the library's books. The library's book handles
// are owned by CBookHandle, released on every path.
#pragma once
#include <QList>
#include <array>

#include "record_kinds.h"

namespace editor {

// Owns one book of the library (ABIFData_Create .. ABIFData_Delete).
class CBookHandle {
 public:
  CBookHandle();  // a new, empty book; Get() is null when memory ran out
  ~CBookHandle();
  CBookHandle(const CBookHandle&) = delete;
  CBookHandle& operator=(const CBookHandle&) = delete;
  CBookHandle(CBookHandle&& other) noexcept;
  CBookHandle& operator=(CBookHandle&& other) noexcept;
  void* Get() const { return m_pBook; }

 private:
  void* m_pBook;
};

using RecordList = QList<Record>;

class CAddressBook {
 public:
  RecordList& List(ListId id) { return m_lists[static_cast<size_t>(Index(id))]; }
  const RecordList& List(ListId id) const { return m_lists[static_cast<size_t>(Index(id))]; }

  // The lists of `book` that `which` selects (a mask of list bits, below).
  static CAddressBook FromLibrary(void* book, unsigned which = kAllLists);
  // A new library book holding these lists, without the library's default
  // limits (the editor checks capacities itself before it writes).
  CBookHandle ToLibrary(unsigned which = kAllLists) const;

  // Takes the lists of `other` that `which` selects.
  void TakeLists(const CAddressBook& other, unsigned which);

  static constexpr unsigned Bit(ListId id) { return 1u << Index(id); }
  static constexpr unsigned kDeviceLists = 0x7F;  // Fax .. EMailBody
  static constexpr unsigned kPcFaxLists = 0x180;  // PcFax, PcFaxGroup
  static constexpr unsigned kAllLists = 0x1FF;

 private:
  std::array<RecordList, kListCount> m_lists;
};

// The record with entry number `number`, or -1.
int IndexOfNumber(const RecordList& list, const ListSpec& spec, uint16_t number);
// The smallest numbers from 1 to `highest` that no record uses, `wanted` of them.
QList<uint16_t> FreeNumbers(const RecordList& list, const ListSpec& spec, int highest, int wanted);
// Equal as sets of records (order does not count).
bool SameList(const ListSpec& spec, const RecordList& a, const RecordList& b);

}  // namespace editor
