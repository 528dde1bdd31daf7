// The checks a field and an entry must pass before the device or the
// PC-fax file can take them: the device counts its texts in UTF-8 bytes,
// fax numbers and e-mail addresses hold only certain characters, numbers
// are slots of the list, and groups name entries that exist. Each fault is
// said for people, beside the field it belongs to.
#pragma once
#include <QList>
#include <QString>

#include "address_book.h"

namespace editor {

// How many entries each list can hold: the device's report for device
// lists, the library's limits for the PC-fax file.
struct CCapacities {
  CCapacities();  // the library's default limits
  int of[kListCount];
  int Of(ListId id) const { return of[Index(id)]; }
};

// Why `text` cannot stand in `field` of `list`; empty when it can.
QString TextFault(const ListSpec& list, const FieldSpec& field, const QString& text);

struct CFieldFault {
  const FieldSpec* field = nullptr;  // null: the entry as a whole
  QString reason;
};

// Everything wrong with record `row` of `list` in `book`.
QList<CFieldFault> RecordFaults(const CAddressBook& book, ListId list, int row, const CCapacities& capacities);

// Why the list as a whole cannot be written (more entries than slots); empty
// when it can.
QString ListFault(const CAddressBook& book, ListId list, const CCapacities& capacities);

// Why the number `number` cannot be given to record `row`; empty when free.
QString NumberFault(const CAddressBook& book, ListId list, int row, int number, const CCapacities& capacities);

}  // namespace editor
