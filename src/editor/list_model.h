// The table of one list of a working copy: one row per entry, one column
// per field shown; sorting uses the values themselves (numbers as numbers),
// and entries that break a rule carry a warning and its reason.
#pragma once
#include <QAbstractTableModel>

#include "working_copy.h"

namespace editor {

inline constexpr char kEntriesMimeType[] = "application/x-varno-roster-desk-entries";

class CListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kSortRole = Qt::UserRole + 1;

  CListModel(CWorkingCopy* copy, ListId list, QObject* parent = nullptr);
  ListId List() const { return m_list; }
  CWorkingCopy* Copy() const { return m_copy; }
  // The field shown in column `column`.
  const FieldSpec& ColumnField(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

  // The text shown for group members: "1 Ann, 4 Bob".
  static QString MemberNames(const CAddressBook& book, ListId groupList, const Record& group);

 private:
  void OnListChanged(ListId id);

  CWorkingCopy* m_copy;
  ListId m_list;
  QList<int> m_columns;  // field indexes
};

// Entries carried by a drag: the list they come from and their records.
QByteArray EncodeEntries(ListId from, const QList<Record>& records);
bool DecodeEntries(const QByteArray& bytes, ListId* from, QList<Record>* records);

}  // namespace editor
