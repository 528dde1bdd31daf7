// The PC-fax address book file: read, and saved through the library's
// update with the book as last read as its base, so that a change another
// program made to the file meanwhile is never overwritten unseen. A file
// that another program holds for a moment is waited for, briefly.
#pragma once
#include <QString>

#include "address_book.h"

namespace editor {

class CPcFaxFile {
 public:
  // $XDG_DATA_HOME/varno/pcfax.gad
  static QString DefaultPath();

  // The file's entries and groups; 2 when it does not exist.
  static uint32_t Read(const QString& path, CAddressBook* book);

  // Stores `mine` if the file still holds `base`. 0 with `result` holding
  // the file's content afterwards; ABIF_E_CANCELED when the file changed
  // meanwhile (nothing written), with its content now in `current`;
  // ABIF_E_FORMAT when the file is no address book the library reads
  // (nothing written); else the file's error.
  static uint32_t Save(const QString& path, const CAddressBook& base, const CAddressBook& mine, CAddressBook* result,
                       CAddressBook* current);

  static QString Describe(uint32_t result);

  // How long a read or save waits for another program to let go of the
  // file before it says that the file is in use.
  static constexpr int kHeldWaitMs = 2000;
};

}  // namespace editor
