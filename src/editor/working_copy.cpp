/*
 * Holds an edited book next to the one it was read as, and makes each edit an undo command that
 * carries whole lists from before and after. Apply() pushes the command, and redo and undo both go
 * through Replace(), which alters the book and tells the views. A read fills both books and
 * empties the stack.
 */
#include "working_copy.h"

#include <QUndoCommand>

namespace editor {

namespace {

class CListEdit : public QUndoCommand {
 public:
  CListEdit(CWorkingCopy* copy, const QString& text, ListChange before, ListChange after, quint64 mergeKey)
      : QUndoCommand(text), m_copy(copy), m_before(std::move(before)), m_after(std::move(after)), m_key(mergeKey) {}

  void redo() override { m_copy->Replace(m_after); }
  void undo() override { m_copy->Replace(m_before); }
  // Qt tries to merge only commands whose ids are equal and not -1. The 64-bit key does not fit an
  // int, so mergeWith() compares it.
  int id() const override { return m_key != 0 ? 1 : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const CListEdit*>(other);
    if (next->m_key != m_key) return false;
    // m_before stays that of the first step, so one undo goes back to before the whole run.
    for (auto it = next->m_after.begin(); it != next->m_after.end(); ++it) m_after[it.key()] = it.value();
    return true;
  }

 private:
  CWorkingCopy* m_copy;
  ListChange m_before;
  ListChange m_after;
  quint64 m_key;
};

}  // namespace

CWorkingCopy::CWorkingCopy(unsigned lists, QObject* parent) : QObject(parent), m_lists(lists) {}

void CWorkingCopy::SetCapacities(const CCapacities& capacities) {
  m_capacities = capacities;
  for (int i = 0; i < kListCount; ++i) {
    if (Holds(ListAt(i))) emit ListChanged(ListAt(i));
  }
}

void CWorkingCopy::SetRead(const CAddressBook& book) {
  m_book.TakeLists(book, m_lists);
  m_base.TakeLists(book, m_lists);
  m_undo.clear();
  m_bLoaded = true;
  m_readAt = QDateTime::currentDateTime();
  for (int i = 0; i < kListCount; ++i) {
    if (Holds(ListAt(i))) emit ListChanged(ListAt(i));
  }
  emit Loaded();
}

void CWorkingCopy::Clear() {
  SetRead(CAddressBook());
  // Must follow SetRead(), which marks the copy loaded and stamps the time.
  m_bLoaded = false;
  m_readAt = {};
}

void CWorkingCopy::SetBase(const CAddressBook& base) { m_base.TakeLists(base, m_lists); }

void CWorkingCopy::Apply(const QString& text, const ListChange& change, quint64 mergeKey) {
  ListChange before;
  for (auto it = change.begin(); it != change.end(); ++it) {
    Q_ASSERT(Holds(it.key()));
    before[it.key()] = m_book.List(it.key());
  }
  // push() calls redo() at once, and that is what changes the book.
  m_undo.push(new CListEdit(this, text, before, change, mergeKey));
}

void CWorkingCopy::Replace(const ListChange& change) {
  for (auto it = change.begin(); it != change.end(); ++it) m_book.List(it.key()) = it.value();
  // Signals go out only after every list is in place, so a listener never sees half of a change.
  for (auto it = change.begin(); it != change.end(); ++it) emit ListChanged(it.key());
}

QList<QPair<ListId, int>> CWorkingCopy::Faults() const {
  QList<QPair<ListId, int>> out;
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    if (!Holds(id)) continue;
    for (int row = 0; row < m_book.List(id).size(); ++row) {
      if (!RecordFaults(m_book, id, row, m_capacities).isEmpty()) out.append({id, row});
    }
  }
  return out;
}

}  // namespace editor
