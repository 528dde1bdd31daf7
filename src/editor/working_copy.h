// One of the editor's two books as the person edits it: the lists as they
// are now, the lists as last read (the base of the next write), and every
// change since on an undo stack until it is written.
#pragma once
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QUndoStack>

#include "address_book.h"
#include "field_rules.h"

namespace editor {

// The lists a change replaces, each with its new records.
using ListChange = QMap<ListId, RecordList>;

class CWorkingCopy : public QObject {
  Q_OBJECT
 public:
  // `lists`: the list bits this copy holds (the device's or the PC-fax file's).
  explicit CWorkingCopy(unsigned lists, QObject* parent = nullptr);

  const CAddressBook& Book() const { return m_book; }
  const CAddressBook& Base() const { return m_base; }
  unsigned Lists() const { return m_lists; }
  bool Holds(ListId id) const { return m_lists & CAddressBook::Bit(id); }
  QUndoStack* UndoStack() { return &m_undo; }
  bool IsModified() const { return !m_undo.isClean(); }
  // True once a book was read (or the file opened); until then nothing
  // can be written.
  bool IsLoaded() const { return m_bLoaded; }
  QDateTime ReadAt() const { return m_readAt; }

  const CCapacities& Capacities() const { return m_capacities; }
  void SetCapacities(const CCapacities& capacities);

  // A new book as read: it is the base and the working copy, and the undo
  // history starts afresh.
  void SetRead(const CAddressBook& book);
  // Nothing read (the device went away): empty, not loaded.
  void Clear();
  // Replaces the base only (the device's current book after a conflict was
  // settled), leaving the working copy and its history as they are.
  void SetBase(const CAddressBook& base);

  // Records `change` as one step that undo takes back. Steps with the same
  // nonzero `mergeKey` that follow each other become one (typing in one
  // field).
  void Apply(const QString& text, const ListChange& change, quint64 mergeKey = 0);

  // Entries that break a rule, as (list, row) pairs, in list order.
  QList<QPair<ListId, int>> Faults() const;

  // Used by the undo commands.
  void Replace(const ListChange& change);

 signals:
  void ListChanged(editor::ListId id);
  void Loaded();

 private:
  unsigned m_lists;
  CAddressBook m_book;
  CAddressBook m_base;
  CCapacities m_capacities;
  QUndoStack m_undo;
  bool m_bLoaded = false;
  QDateTime m_readAt;
};

}  // namespace editor
