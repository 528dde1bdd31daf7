/*
 * Computes edits to an address book without making them: the book is read, its lists are copied,
 * and the result maps a list to its complete new contents. Deleting or renumbering entries can add
 * the matching group list to the same result, so that entries and memberships change together.
 * Where capacity or free numbers do not suffice, the result is empty and stands for a refused
 * edit.
 */
#include "book_edits.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <set>
#include <vector>

namespace editor {

namespace {

// Stamps a new PC-fax entry or group with the time it was made, as the
// library's import does.
void Stamp(Record& r, ListId list) {
  // Lists without a "registered" field pass through unchanged.
  if (const FieldSpec* f = Spec(list).Field("registered")) SetTime(r, *f, NowSeconds());
}

}  // namespace

int64_t NowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// The capacity limits both the count of records and the highest number given out. `row` receives
// the index of the new record and is written only on success.
ListChange NewEntry(const CAddressBook& book, ListId list, const CCapacities& capacities, int* row) {
  const ListSpec& spec = Spec(list);
  RecordList records = book.List(list);
  Record r = NewRecord(list);
  if (spec.hasNumber) {
    const QList<uint16_t> free = FreeNumbers(records, spec, capacities.Of(list), 1);
    // Both checks are needed: with capacity 3 and numbers 1, 2 and 9, number 3 is free but the
    // list is full.
    if (free.isEmpty() || records.size() >= capacities.Of(list)) return {};
    SetNumber(r, spec, free[0]);
  } else if (records.size() >= capacities.Of(list)) {
    return {};
  }
  Stamp(r, list);
  records.append(r);
  *row = static_cast<int>(records.size() - 1);
  return {{list, records}};
}

ListChange DuplicateEntries(const CAddressBook& book, ListId list, const QList<int>& rows,
                            const CCapacities& capacities) {
  const ListSpec& spec = Spec(list);
  RecordList records = book.List(list);
  const int room = capacities.Of(list) - static_cast<int>(records.size());
  // All or nothing: when the copies do not all fit, none is made.
  if (rows.isEmpty() || room < rows.size()) return {};
  QList<uint16_t> free;
  if (spec.hasNumber) {
    // The numbers are drawn together before the first copy is added. With capacity 5 and 1, 2, 4
    // in use, two copies get 3 and 5.
    free = FreeNumbers(records, spec, capacities.Of(list), static_cast<int>(rows.size()));
    if (free.size() < rows.size()) return {};
  }
  for (int i = 0; i < rows.size(); ++i) {
    // Copies go to the end, so the row indexes keep pointing at the originals.
    Record copy = records[rows[i]];
    if (spec.hasNumber) SetNumber(copy, spec, free[i]);
    Stamp(copy, list);
    records.append(copy);
  }
  return {{list, records}};
}

QStringList GroupsListing(const CAddressBook& book, ListId list, const QList<int>& rows) {
  const ListSpec* groups = GroupListOf(list);
  if (groups == nullptr) return {};
  std::set<uint16_t> numbers;
  for (int row : rows) numbers.insert(NumberOf(book.List(list)[row], Spec(list)));
  QStringList names;
  for (const Record& g : book.List(groups->id)) {
    for (uint16_t m : GetMembers(g, *groups)) {
      if (numbers.count(m)) {
        names.append(GetText(g, groups->NameField()));
        // One listed member is enough; going on could name the group twice.
        break;
      }
    }
  }
  return names;
}

ListChange DeleteEntries(const CAddressBook& book, ListId list, const QList<int>& rows) {
  const ListSpec& spec = Spec(list);
  RecordList records = book.List(list);
  std::set<uint16_t> numbers;
  QList<int> sorted = rows;
  // Rows are removed from the highest down, so a removal does not shift those still to come.
  // Repeated rows are dropped first, as a second removal would hit a neighbour: {1, 3, 1} becomes
  // 3, 1.
  std::sort(sorted.begin(), sorted.end(), std::greater<int>());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (int row : sorted) {
    // The number must be read before the record goes; the groups are cleaned by it below.
    numbers.insert(NumberOf(records[row], spec));
    records.removeAt(row);
  }
  ListChange change{{list, records}};
  const ListSpec* groups = GroupListOf(list);
  if (groups != nullptr && spec.hasNumber) {
    RecordList groupRecords = book.List(groups->id);
    bool touched = false;
    for (Record& g : groupRecords) {
      QList<uint16_t> members = GetMembers(g, *groups);
      const qsizetype before = members.size();
      members.removeIf([&](uint16_t m) { return numbers.count(m) != 0; });
      if (members.size() != before) {
        SetMembers(g, *groups, members);
        touched = true;
      }
    }
    // The group list joins the change only if a membership was really dropped.
    if (touched) change[groups->id] = groupRecords;
  }
  return change;
}

// Groups refer to entries by number, so each membership of the old number is rewritten in place
// and keeps its position. `number` is taken as given: one already in use would leave two records
// sharing it.
ListChange Renumber(const CAddressBook& book, ListId list, int row, uint16_t number) {
  const ListSpec& spec = Spec(list);
  RecordList records = book.List(list);
  // Has to be read before SetNumber overwrites it.
  const uint16_t old = NumberOf(records[row], spec);
  SetNumber(records[row], spec, number);
  ListChange change{{list, records}};
  const ListSpec* groups = GroupListOf(list);
  if (groups != nullptr) {
    RecordList groupRecords = book.List(groups->id);
    bool touched = false;
    for (Record& g : groupRecords) {
      QList<uint16_t> members = GetMembers(g, *groups);
      for (uint16_t& m : members) {
        if (m == old) {
          m = number;
          touched = true;
        }
      }
      SetMembers(g, *groups, members);
    }
    if (touched) change[groups->id] = groupRecords;
  }
  return change;
}

// Groups are not touched, so a record with a different number would leave memberships on the old
// one; Renumber carries them along.
ListChange SetRecord(const CAddressBook& book, ListId list, int row, const Record& record) {
  RecordList records = book.List(list);
  records[row] = record;
  return {{list, records}};
}

ListChange CopyFaxEntries(const CAddressBook& fromBook, ListId from, const QList<Record>& records,
                          const CAddressBook& toBook, ListId to, const CCapacities& capacities, QString* why) {
  Q_UNUSED(fromBook);
  const ListSpec& src = Spec(from);
  const ListSpec& dst = Spec(to);
  RecordList target = toBook.List(to);
  const int room = capacities.Of(to) - static_cast<int>(target.size());
  const QList<uint16_t> free = FreeNumbers(target, dst, capacities.Of(to), static_cast<int>(records.size()));
  // Room can run short by count or by free numbers, and the message gives the smaller of the two:
  // capacity 100 with 98 entries numbered 1 to 98 and 5 chosen reports room for 2.
  if (room < records.size() || free.size() < records.size()) {
    *why = QCoreApplication::translate("editor::BookEdits", "%1 has room for %2 more, %3 were chosen")
               .arg(QCoreApplication::translate("editor::Lists", dst.name))
               .arg(std::max(0, std::min<int>(room, static_cast<int>(free.size()))))
               .arg(records.size());
    return {};
  }
  for (int i = 0; i < records.size(); ++i) {
    // Starts from a fresh record of the target list and carries over only name and phone, since
    // the two lists have their own field specs. Both must have these two fields, as the lookups
    // are dereferenced.
    Record r = NewRecord(to);
    SetNumber(r, dst, free[i]);
    SetText(r, *dst.Field("name"), GetText(records[i], *src.Field("name")));
    SetText(r, *dst.Field("phone"), GetText(records[i], *src.Field("phone")));
    Stamp(r, to);
    target.append(r);
  }
  return {{to, target}};
}

ListChange AppendEntries(const CAddressBook& book, ListId list, const RecordList& records,
                         const CCapacities& capacities, QList<QPair<int, uint16_t>>* renumbered) {
  const ListSpec& spec = Spec(list);
  RecordList target = book.List(list);
  const int capacity = capacities.Of(list);
  if (target.size() + records.size() > capacity) return {};
  std::set<uint16_t> used;
  for (const Record& r : target) used.insert(NumberOf(r, spec));
  // Entries whose number is free keep it; only the others move, so that as
  // many as can keep the numbers they came with.
  std::vector<bool> keeps(static_cast<size_t>(records.size()), !spec.hasNumber);
  if (spec.hasNumber) {
    for (int i = 0; i < records.size(); ++i) {
      const uint16_t number = NumberOf(records[i], spec);
      // insert() fails for a number already taken, by the target or by an earlier record of this
      // batch, so the first of two equal numbers keeps it.
      if (number != 0 && number <= capacity && used.insert(number).second) keeps[static_cast<size_t>(i)] = true;
    }
  }
  // Numbers to be kept are all reserved by now, so this search cannot take one. With 1 and 2
  // present and 2, 5, 5 appended, the result is 1, 2, 3, 5, 4. The total was checked against the
  // capacity, so a free number within it remains for each record that moves.
  uint16_t free = 1;
  for (int i = 0; i < records.size(); ++i) {
    Record copy = records[i];
    if (!keeps[static_cast<size_t>(i)]) {
      while (used.count(free)) ++free;
      // Notes the record's index in the new list and the number it came with, before that is
      // overwritten.
      if (renumbered) renumbered->append({static_cast<int>(target.size()), NumberOf(copy, spec)});
      SetNumber(copy, spec, free);
      used.insert(free);
    }
    target.append(copy);
  }
  return {{list, target}};
}

}  // namespace editor
