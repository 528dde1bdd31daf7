// What differs between two versions of a list, entry by entry: what a
// write would add, change and remove, and which lists someone else changed.
#pragma once
#include <QList>
#include <QPair>
#include <QStringList>

#include "address_book.h"

namespace editor {

struct CListDiff {
  ListId list = ListId::Fax;
  QList<Record> added;
  QList<Record> removed;
  QList<QPair<Record, Record>> changed;  // before, after
  bool IsEmpty() const { return added.isEmpty() && removed.isEmpty() && changed.isEmpty(); }
};

// From `before` to `after`, matched by entry number (subject and body: the
// one record each).
CListDiff DiffList(ListId list, const RecordList& before, const RecordList& after);
// The lists of `which` (list bits) that differ, each with its diff.
QList<CListDiff> DiffBooks(const CAddressBook& before, const CAddressBook& after, unsigned which);

// One line for an entry: "5  Ann  0123".
QString DescribeRecord(const CAddressBook& book, ListId list, const Record& r);
// The fields that differ: "Fax number: 0123 → 0456".
QStringList DescribeChange(const CAddressBook& before, const CAddressBook& after, ListId list, const Record& a,
                           const Record& b);

}  // namespace editor
