// The device's book and its lists in files of other programs, through the
// library: CSV export of a list, backup to a file, restore from one.
//
// The library writes its files in place, cutting an existing file to
// nothing first; a failure half-way would leave neither the old file nor a
// whole new one. Here it writes beside the file and the finished file
// takes the old one's place in one step, so a file a person chose is
// either the old one or the new one, never a part.
#pragma once
#include <QString>

#include "address_book.h"

namespace editor {

class CBookFiles {
 public:
  // The list of `list` (Fax, E-mail or PC fax entries) as CSV.
  static uint32_t Export(const QString& path, ListId list, const CAddressBook& book);
  // The device's lists of `book` as a backup file.
  static uint32_t BackUp(const QString& path, const CAddressBook& book);
  // The device's lists from a backup file; `book` is changed only when the
  // file was read whole.
  static uint32_t Restore(const QString& path, CAddressBook* book);

  // Whether Export can write `list`, and the list it writes for it.
  static bool CanExport(ListId list);
  static ListId ExportedList(ListId list);

  // The result said for people.
  static QString Describe(uint32_t result);
};

}  // namespace editor
