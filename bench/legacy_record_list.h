// The way the import's record lists were built before they became views on
// a model: a QTreeWidget with one item object per row, sorted by the
// widget's own sort and moved item by item (or by taking all items out and
// putting them back). Kept only as the peer of the record list benchmark,
// so that the two ways meet the same machine in the same run.
#pragma once
#include <QObject>
#include <QTreeWidgetItem>
#include <cstdint>
#include <span>
#include <vector>

#include "trellis/import/record_list.h"

class QTreeWidget;

namespace bench {

class CLegacyRecordItem final : public QTreeWidgetItem {
 public:
  CLegacyRecordItem(const trellis::CRecordSource* source, int32_t index);
  int32_t Index() const { return m_nIndex; }
  QVariant data(int column, int role) const override;
  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  const trellis::CRecordSource* m_pSource;
  int32_t m_nIndex;
};

class CLegacyRecordList : public QObject {
 public:
  CLegacyRecordList(QTreeWidget* view, int uniformWidth);

  QTreeWidget* View() const { return m_pView; }
  void Reset(const trellis::CRecordSource* source);
  void AddRows(std::span<const int32_t> indexes);
  std::vector<CLegacyRecordItem*> SelectedRows() const;
  void SortBy(int column);
  // Moves the selected rows to the end of `to`, as the selection dialog did.
  void MoveSelectedTo(CLegacyRecordList& to);

 private:
  QTreeWidget* m_pView;
  const trellis::CRecordSource* m_pSource = nullptr;
  trellis::CSortHeader* m_pHeader;
  int m_nUniformWidth;
  int m_nSortColumn = -1;
  bool m_bSortAscending = true;
};

}  // namespace bench
