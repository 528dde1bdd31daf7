// The rows of a report list of records: a flat table model over the records
// of one destination's list in a book and the indexes of the records shown,
// in display order. Cells are read from the book when a view asks for them,
// so a list of tens of thousands of records costs one index a row; sorting
// and moving rows rearrange indexes, never records.
#pragma once
#include <QAbstractTableModel>
#include <cstdint>
#include <span>
#include <vector>

namespace trellis {

class CRecordSource;

class CRecordListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CRecordListModel(QObject* parent = nullptr);

  // Shows `rows` (record indexes) of `source`, with the source's columns.
  // The source must outlive the rows, or be replaced before it goes.
  void Reset(const CRecordSource* source, std::vector<int32_t> rows = {});
  // Appends rows at the end, in order.
  void Append(std::span<const int32_t> rows);
  // Takes the rows marked in `marked` (one flag per row) out of the list and
  // returns their record indexes in display order. The other rows keep their
  // order; views keep their selection, current row and scroll position.
  std::vector<int32_t> Take(const std::vector<bool>& marked);

  const std::vector<int32_t>& Rows() const { return m_rows; }
  // The record shown in `row`, -1 for none.
  int32_t RecordAt(int row) const;
  const CRecordSource* Source() const { return m_pSource; }

  // Sorts the rows by the texts of `column`, without regard to ASCII case;
  // rows with equal texts keep their order. Views keep their selection.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Puts the rows in the order `newOrder` (old positions, one per new
  // position) and tells the views, whose persistent indexes follow.
  void Rearrange(const std::vector<int32_t>& newOrder, QAbstractItemModel::LayoutChangeHint hint);

  const CRecordSource* m_pSource = nullptr;
  std::vector<int32_t> m_rows;
  QStringList m_titles;
};

}  // namespace trellis
