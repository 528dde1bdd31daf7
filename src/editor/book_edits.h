// The edits a person makes, each as the lists it replaces: the working
// copy records them as one undo step. Nothing here asks or shows anything;
// the window confirms first where an edit reaches beyond the entries chosen.
#pragma once
#include <QString>
#include <QStringList>

#include "field_rules.h"
#include "working_copy.h"

namespace editor {

// A new entry under the first free number (null change when the list is
// full); `row` receives its row.
ListChange NewEntry(const CAddressBook& book, ListId list, const CCapacities& capacities, int* row);
// Copies of the given rows under the next free numbers; empty when they do
// not all fit.
ListChange DuplicateEntries(const CAddressBook& book, ListId list, const QList<int>& rows,
                            const CCapacities& capacities);
// Removes the rows, and their numbers from every group that lists them.
ListChange DeleteEntries(const CAddressBook& book, ListId list, const QList<int>& rows);
// The names of the groups that list any of the rows' entries.
QStringList GroupsListing(const CAddressBook& book, ListId list, const QList<int>& rows);
// Gives record `row` the number `number`; groups that list it follow.
ListChange Renumber(const CAddressBook& book, ListId list, int row, uint16_t number);
ListChange SetRecord(const CAddressBook& book, ListId list, int row, const Record& record);

// Copies fax entries between the device's fax list and the PC-fax list
// (name and number; the PC-fax entry registered now). Into `to`; empty
// when they do not all fit, with the reason in `why`.
ListChange CopyFaxEntries(const CAddressBook& fromBook, ListId from, const QList<Record>& records,
                          const CAddressBook& toBook, ListId to, const CCapacities& capacities, QString* why);

// Appends `records` (made elsewhere: an import) to `list`; an entry whose
// number is taken, or beyond the list's slots, gets the first free one.
// Empty when they do not all fit. `renumbered` receives (row, old number)
// of every entry that got a new number.
ListChange AppendEntries(const CAddressBook& book, ListId list, const RecordList& records,
                         const CCapacities& capacities, QList<QPair<int, uint16_t>>* renumbered);

// Seconds since 1970 now.
int64_t NowSeconds();

}  // namespace editor
