/*
 * Keeps the rows of a report list as a vector of record indexes and reads the cell texts from the
 * source when a view asks for them. Appending, taking and sorting change that vector alone, never
 * the records. Each change is announced to the views before and after it is made. Sorting, and
 * taking scattered rows, go through Rearrange, which also moves the persistent indexes so that
 * selection and focus stay with their records.
 */
#include "trellis/import/record_list_model.h"

#include <algorithm>
#include <numeric>

#include "trellis/import/folded_sort_keys.h"
#include "trellis/import/record_list.h"
#include "trellis/l10n/string_table.h"

namespace trellis {

CRecordListModel::CRecordListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The titles are loaded here once and also define the column count, so a null source leaves the
// model without columns.
void CRecordListModel::Reset(const CRecordSource* source, std::vector<int32_t> rows) {
  beginResetModel();
  m_pSource = source;
  m_rows = std::move(rows);
  m_titles.clear();
  if (m_pSource) {
    for (const CRecordColumn& c : m_pSource->Columns()) {
      m_titles << QString::fromStdU16String(LoadL10nString(c.stringId));
    }
  }
  endResetModel();
}

void CRecordListModel::Append(std::span<const int32_t> rows) {
  // An empty insertion has to stop here, as its last row would come before its first, a range that
  // beginInsertRows doesn't accept.
  if (rows.empty()) return;
  const int first = static_cast<int>(m_rows.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  m_rows.insert(m_rows.end(), rows.begin(), rows.end());
  endInsertRows();
}

// Rows 10 11 12 13 with the first and third marked give the order 1 3 0 2, so the list becomes 11
// 13 10 12; the last two rows are then removed and 10 12 returned. Marks beyond the last row are
// ignored, and rows without a mark are kept.
std::vector<int32_t> CRecordListModel::Take(const std::vector<bool>& marked) {
  const size_t n = std::min(marked.size(), m_rows.size());
  std::vector<int32_t> taken;
  taken.reserve(static_cast<size_t>(std::count(marked.begin(), marked.begin() + static_cast<ptrdiff_t>(n), true)));
  // New positions: the rows kept in their order, then the rows taken.
  std::vector<int32_t> order;
  order.reserve(m_rows.size());
  size_t first = m_rows.size(), last = 0;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    if (i < n && marked[i]) {
      taken.push_back(m_rows[i]);
      first = std::min(first, i);
      last = i;
    } else {
      order.push_back(static_cast<int32_t>(i));
    }
  }
  if (taken.empty()) return taken;
  if (last - first + 1 != taken.size()) {
    // Scattered rows: gathered at the end first, so that the views see one
    // removal instead of one per stretch of rows.
    for (size_t i = first; i <= last; ++i) {
      if (i < n && marked[i]) order.push_back(static_cast<int32_t>(i));
    }
    Rearrange(order, QAbstractItemModel::NoLayoutChangeHint);
    first = m_rows.size() - taken.size();
    last = m_rows.size() - 1;
  }
  beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
  m_rows.erase(m_rows.begin() + static_cast<ptrdiff_t>(first), m_rows.begin() + static_cast<ptrdiff_t>(last) + 1);
  endRemoveRows();
  return taken;
}

int32_t CRecordListModel::RecordAt(int row) const {
  return row >= 0 && static_cast<size_t>(row) < m_rows.size() ? m_rows[static_cast<size_t>(row)] : -1;
}

void CRecordListModel::sort(int column, Qt::SortOrder order) {
  if (!m_pSource || column < 0 || column >= columnCount() || m_rows.size() < 2) return;
  // The cells of the column folded once, not once per comparison.
  CFoldedSortKeys keys;
  keys.Reserve(m_rows.size());
  for (const int32_t record : m_rows) keys.Add(m_pSource->Cell(record, column));
  std::vector<int32_t> positions(m_rows.size());
  std::iota(positions.begin(), positions.end(), 0);
  const bool ascending = order == Qt::AscendingOrder;
  // Positions are sorted, not records, because the keys were added in row order. The comparison is
  // strict in both directions, so rows with equal cells keep their present order even when
  // descending.
  std::stable_sort(positions.begin(), positions.end(), [&](int32_t a, int32_t b) {
    const int c = keys.Compare(static_cast<size_t>(a), static_cast<size_t>(b));
    return ascending ? c < 0 : c > 0;
  });
  Rearrange(positions, QAbstractItemModel::VerticalSortHint);
}

// `newOrder` must name each present row exactly once: newOrder[k] is the old position of the row
// that goes to k. newPosition is the inverse; for the order 1 3 0 2 it is 2 0 3 1.
void CRecordListModel::Rearrange(const std::vector<int32_t>& newOrder, QAbstractItemModel::LayoutChangeHint hint) {
  Q_EMIT layoutAboutToBeChanged({}, hint);
  std::vector<int32_t> rows(m_rows.size());
  std::vector<int32_t> newPosition(m_rows.size());
  for (size_t k = 0; k < newOrder.size(); ++k) {
    const auto old = static_cast<size_t>(newOrder[k]);
    rows[k] = m_rows[old];
    newPosition[old] = static_cast<int32_t>(k);
  }
  // Read after layoutAboutToBeChanged, since selection models and views may create persistent
  // indexes in answer to that signal.
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& index : from)
    to.append(this->index(newPosition[static_cast<size_t>(index.row())], index.column()));
  changePersistentIndexList(from, to);
  m_rows.swap(rows);
  Q_EMIT layoutChanged({}, hint);
}

int CRecordListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CRecordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant CRecordListModel::data(const QModelIndex& index, int role) const {
  if (!m_pSource || !index.isValid() || index.row() >= rowCount()) return {};
  const int32_t record = m_rows[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return m_pSource->CellText(record, index.column());
    case Qt::DecorationRole:
      if (index.column() == 0 && !m_pSource->RowIcon().isNull()) return m_pSource->RowIcon();
      return {};
    case Qt::UserRole: return record;
    default: return {};
  }
}

QVariant CRecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_titles.size()) return {};
  return m_titles[section];
}

Qt::ItemFlags CRecordListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Drag-enabled rows keep a multiple selection when a press on one of
  // them may begin a drag of all of them.
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

}  // namespace trellis
