// The window's edits: new, duplicate, delete and copy between the fax lists.
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "book_edits.h"
#include "entry_form.h"
#include "main_window.h"

namespace editor {

// Carries out the edits of the current list and the copying between the fax lists, and shows the
// faults that block a write. An edit works out a ListChange from the book without touching it,
// applies it to the working copy under a name for the undo history, then selects the affected row.
// An empty change from new, duplicate or copy means it could not be made, and the person is told
// why. The menu copy and the drop both end in CopyEntries.
void CMainWindow::NewEntry() {
  CWorkingCopy* copy = CopyOf(m_current);
  int row = -1;
  // The `::editor::` is needed: inside the class the bare name finds the member function, which
  // hides the free one.
  const ListChange change = ::editor::NewEntry(copy->Book(), m_current, copy->Capacities(), &row);
  if (change.isEmpty()) {
    QMessageBox::information(this, tr("New Entry"),
                             tr("%1 is full: delete an entry to make room.")
                                 .arg(QCoreApplication::translate("editor::Lists", Spec(m_current).name)));
    return;
  }
  // A new entry is found by the find field too: it is cleared so the entry shows.
  m_pFind->clear();
  copy->Apply(tr("New entry"), change);
  SelectNumber(m_current, row);
  if (QWidget* first = m_pForm->FirstEditor()) first->setFocus(Qt::OtherFocusReason);
}

void CMainWindow::DuplicateEntries() {
  CWorkingCopy* copy = CopyOf(m_current);
  const QList<int> rows = SelectedRows();
  const ListChange change = ::editor::DuplicateEntries(copy->Book(), m_current, rows, copy->Capacities());
  if (change.isEmpty()) {
    QMessageBox::information(this, tr("Duplicate Entry"),
                             tr("%1 has no room for %2 more entries.")
                                 .arg(QCoreApplication::translate("editor::Lists", Spec(m_current).name))
                                 .arg(rows.size()));
    return;
  }
  copy->Apply(
      rows.size() == 1 ? tr("Duplicate entry") : tr("Duplicate %n entries", nullptr, static_cast<int>(rows.size())),
      change);
  // The list is measured after Apply, so this is its new last row: a list grown from 12 to 14
  // entries selects row 13.
  SelectNumber(m_current, static_cast<int>(copy->Book().List(m_current).size() - 1));
}

void CMainWindow::DeleteEntries() {
  CWorkingCopy* copy = CopyOf(m_current);
  const QList<int> rows = SelectedRows();
  if (rows.isEmpty()) return;
  // Asked before anything changes, because deleting an entry also takes it out of the groups that
  // list it.
  const QStringList groups = GroupsListing(copy->Book(), m_current, rows);
  if (!groups.isEmpty()) {
    QMessageBox box(QMessageBox::Question, tr("Delete Entry"),
                    (rows.size() == 1 ? tr("The groups %1 list this entry. Deleting takes it out of them.")
                                      : tr("The groups %1 list some of these entries. Deleting takes them out of "
                                           "them."))
                        .arg(groups.join(QStringLiteral(", "))),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("deleteFromGroups"));
    QPushButton* del = box.addButton(tr("&Delete"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(del);
    box.exec();
    // Cancel, Escape and closing the box all end here with the book unchanged.
    if (box.clickedButton() != del) return;
  }
  const int next = rows.first();
  copy->Apply(rows.size() == 1 ? tr("Delete entry") : tr("Delete %n entries", nullptr, static_cast<int>(rows.size())),
              ::editor::DeleteEntries(copy->Book(), m_current, rows));
  const int count = static_cast<int>(copy->Book().List(m_current).size());
  // Selects the row where the first deleted entry stood, or the last row if the list now ends
  // before it. Deleting rows 3 and 4 of 10 selects row 3; deleting row 9 of 10 leaves 9 entries,
  // so min(9, 8) gives row 8. An emptied list passes -1.
  SelectNumber(m_current, count == 0 ? -1 : std::min(next, count - 1));
}

void CMainWindow::CopyToOtherFaxList() {
  const ListId to = m_current == ListId::PcFax ? ListId::Fax : ListId::PcFax;
  QList<Record> records;
  for (int row : SelectedRows()) records.append(CopyOf(m_current)->Book().List(m_current)[row]);
  CopyEntries(m_current, records, to);
}

void CMainWindow::OnEntriesDropped(ListId from, const QByteArray& bytes, ListId to) {
  ListId decodedFrom;
  QList<Record> records;
  // `decodedFrom` is looked at only after decoding succeeded. A drop whose data names another
  // source list than `from` is ignored without a message.
  if (!DecodeEntries(bytes, &decodedFrom, &records) || decodedFrom != from) return;
  CopyEntries(from, records, to);
}

void CMainWindow::CopyEntries(ListId from, const QList<Record>& records, ListId to) {
  if (records.isEmpty()) return;
  CWorkingCopy* target = CopyOf(to);
  // Only a device list has to be loaded first; the PC-fax list takes entries without this check.
  if (!target->IsLoaded() && Spec(to).device) {
    QMessageBox::information(this, tr("Copy Entries"), tr("The device's address book has not been read."));
    return;
  }
  QString why;
  const ListChange change =
      CopyFaxEntries(CopyOf(from)->Book(), from, records, target->Book(), to, target->Capacities(), &why);
  if (change.isEmpty()) {
    QMessageBox::information(this, tr("Copy Entries"), tr("Nothing was copied: %1.").arg(why));
    return;
  }
  // Taken before Apply: the old size is the index just past the existing entries. With 20 entries
  // there, row 20 is selected after the copy.
  const int first = static_cast<int>(target->Book().List(to).size());
  target->Apply(
      records.size() == 1 ? tr("Copy entry") : tr("Copy %n entries", nullptr, static_cast<int>(records.size())),
      change);
  // Text left in the find field could filter out the copied entries.
  m_pFind->clear();
  ShowList(to);
  SelectNumber(to, first);
}

// Returns true when something is wrong, after showing it, so the caller must stop. Faults of whole
// lists are gathered first, then those of single entries; a clean book shows no box.
bool CMainWindow::ShowFaults(CWorkingCopy* copy, const QString& what) {
  QStringList lines;
  QPair<ListId, int> first{ListId::Fax, -1};
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    if (!copy->Holds(id)) continue;
    const QString fault = ListFault(copy->Book(), id, copy->Capacities());
    if (!fault.isEmpty())
      lines.append(QStringLiteral("%1: %2").arg(QCoreApplication::translate("editor::Lists", Spec(id).name), fault));
  }
  // Faults gives the place of each faulty entry and RecordFaults its reasons, so one entry can add
  // several lines. The first place is kept to jump to later.
  for (const auto& [id, row] : copy->Faults()) {
    if (first.second < 0) first = {id, row};
    const Record& r = copy->Book().List(id)[row];
    const ListSpec& spec = Spec(id);
    for (const CFieldFault& f : RecordFaults(copy->Book(), id, row, copy->Capacities())) {
      const QString list = QCoreApplication::translate("editor::Lists", spec.name);
      // Entries of a numbered list are named by list, number and name, as in `list 3 "Lab"`; in
      // other lists the list name has to do.
      const QString entry =
          spec.hasNumber ? tr("%1 %2 \"%3\"").arg(list).arg(NumberOf(r, spec)).arg(GetText(r, spec.NameField())) : list;
      lines.append(tr("%1, %2: %3")
                       .arg(entry, f.field ? QCoreApplication::translate("editor::Fields", f.field->label) : QString(),
                            f.reason));
    }
  }
  if (lines.isEmpty()) return false;
  // Keeps the box to a readable height: 15 faults show 12 lines and "... and 3 more", while
  // exactly 12 show no such line.
  const int shown = 12;
  QString text = tr("%1 until these are put right:").arg(what) + QStringLiteral("\n\n") +
                 QStringList(lines.mid(0, shown)).join(QLatin1Char('\n'));
  if (lines.size() > shown) text += QLatin1Char('\n') + tr("... and %1 more").arg(lines.size() - shown);
  QMessageBox box(QMessageBox::Warning, what, text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("faults"));
  box.exec();
  // Still -1 when only whole lists were at fault; then there is no entry to jump to and the view
  // stays. Otherwise the find field is cleared first, so the faulty entry cannot be filtered out.
  if (first.second >= 0) {
    m_pFind->clear();
    ShowList(first.first);
    SelectNumber(first.first, first.second);
  }
  return true;
}

}  // namespace editor
