// Thunderbird's address book (abook.sqlite) read into a contact book,
// read-only and without disturbing a Thunderbird that has it open.
#pragma once
#include <string>

#include "trellis/sources/contact_book.h"

namespace trellis {

struct CThunderbirdReadResult {
  bool bOk = false;
  std::string strError;  // why the book could not be read
  int nLayout = 0;       // PRAGMA user_version of the file
  int nCards = 0;
  int nLists = 0;
};

// Reads the cards (a card's _vCard when it has one, else its DisplayName,
// FirstName, LastName, PrimaryEmail, SecondEmail, Company, Notes and
// FaxNumber) and the mailing lists with their members into `book`, in one
// read transaction. Both layouts in use are read: the older one with a
// `cards` table and `localId` columns, and the current one where a card is
// only its rows of `properties`. The file is opened read-only; while
// Thunderbird has it open (its write-ahead log exists) the read shares its
// locks, otherwise the file is read without creating lock files beside it.
CThunderbirdReadResult ReadThunderbirdBook(const std::string& path, CContactBook& book);

// Whether Qt's SQLite driver, which the reader needs, can be loaded.
bool IsThunderbirdReaderAvailable();

}  // namespace trellis
