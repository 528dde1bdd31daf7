/*
 * Keeps a record list in a tree widget with one heap item per row. An item stores just a source
 * pointer and a record index, so cell text is fetched from the source whenever the widget asks to
 * draw or compare it. Reset binds the source and builds the columns, AddRows then appends items,
 * and a header click reaches SortBy, whose sort calls back into the items' comparison. Moving rows
 * hands the item objects themselves from one widget to the other.
 */
#include "bench/legacy_record_list.h"

#include <QTreeWidget>
#include <algorithm>

#include "trellis/l10n/resource_ids.h"
#include "trellis/l10n/string_table.h"

namespace bench {
namespace {

using trellis::CompareNoCaseAscii;

// The sort column while a list sorts; rows compare their cells in it.
thread_local int t_nSortColumn = 0;
// Moving more rows than this rebuilt the lists in one go.
constexpr size_t kRowByRowMoves = 256;

}  // namespace

// The source is borrowed: it has to outlive each item that may still be drawn or sorted, in
// whichever list the item ends up.
CLegacyRecordItem::CLegacyRecordItem(const trellis::CRecordSource* source, int32_t index)
    : QTreeWidgetItem(UserType), m_pSource(source), m_nIndex(index) {}

QVariant CLegacyRecordItem::data(int column, int role) const {
  switch (role) {
    case Qt::DisplayRole: return m_pSource->CellText(m_nIndex, column);
    case Qt::DecorationRole:
      if (column == 0 && !m_pSource->RowIcon().isNull()) return m_pSource->RowIcon();
      return {};
    case Qt::UserRole: return m_nIndex;
    default: return QTreeWidgetItem::data(column, role);
  }
}

// The comparison receives no column, so it reads the one SortBy left in t_nSortColumn.
bool CLegacyRecordItem::operator<(const QTreeWidgetItem& other) const {
  // The cast below is valid only for this class's items, which are built with UserType.
  if (other.type() != UserType) return QTreeWidgetItem::operator<(other);
  const auto& o = static_cast<const CLegacyRecordItem&>(other);
  return CompareNoCaseAscii(m_pSource->Cell(m_nIndex, t_nSortColumn), o.m_pSource->Cell(o.m_nIndex, t_nSortColumn)) < 0;
}

CLegacyRecordList::CLegacyRecordList(QTreeWidget* view, int uniformWidth)
    : m_pView(view), m_pHeader(new trellis::CSortHeader(view)), m_nUniformWidth(uniformWidth) {
  // Keeps the widget from sorting by itself on inserts and header clicks; SortBy alone decides the
  // order.
  view->setSortingEnabled(false);
  view->setHeader(m_pHeader);
  m_pHeader->setSectionsClickable(true);
  view->setIconSize(QSize(16, 16));
  view->setUniformRowHeights(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pHeader->SetImages(trellis::SmallIcon(trellis::IDI_SORT_ASCENDING),
                       trellis::SmallIcon(trellis::IDI_SORT_DESCENDING));
  connect(m_pHeader, &QHeaderView::sectionClicked, this, &CLegacyRecordList::SortBy);
}

void CLegacyRecordList::Reset(const trellis::CRecordSource* source) {
  // The old items point into the previous source, so they go before the source changes.
  m_pView->clear();
  m_pSource = source;
  QStringList titles;
  for (const trellis::CRecordColumn& c : m_pSource->Columns()) {
    titles << QString::fromStdU16String(trellis::LoadL10nString(c.stringId));
  }
  m_pView->setColumnCount(static_cast<int>(titles.size()));
  m_pView->setHeaderLabels(titles);
  for (int c = 0; c < titles.size(); ++c) {
    // A uniform width of 0 or less selects the column's own width. Either is a minimum: 100 wanted
    // and 130 needed by the title gives 130.
    const int wanted = m_nUniformWidth > 0 ? m_nUniformWidth : m_pSource->Columns()[static_cast<size_t>(c)].width;
    m_pHeader->resizeSection(c, std::max(wanted, m_pHeader->SectionWidthFor(titles[c])));
  }
  m_pHeader->SetMark(-1, 0);
  // No column matches -1, so the next SortBy starts ascending.
  m_nSortColumn = -1;
  m_bSortAscending = true;
}

void CLegacyRecordList::AddRows(std::span<const int32_t> indexes) {
  if (!m_pSource) return;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(indexes.size()));
  for (const int32_t i : indexes) rows.append(new CLegacyRecordItem(m_pSource, i));
  m_pView->addTopLevelItems(rows);
}

std::vector<CLegacyRecordItem*> CLegacyRecordList::SelectedRows() const {
  const QModelIndexList selected = m_pView->selectionModel()->selectedRows();
  std::vector<int> rows;
  rows.reserve(static_cast<size_t>(selected.size()));
  for (const QModelIndex& index : selected) rows.push_back(index.row());
  // The selection model promises no row order; MoveSelectedTo depends on ascending rows.
  std::sort(rows.begin(), rows.end());
  std::vector<CLegacyRecordItem*> out;
  out.reserve(rows.size());
  for (const int row : rows) out.push_back(static_cast<CLegacyRecordItem*>(m_pView->topLevelItem(row)));
  return out;
}

// m_bSortAscending is the direction of the next sort, flipped at the end. After Reset, SortBy(0)
// twice sorts ascending, then descending; SortBy(1) then starts ascending again.
void CLegacyRecordList::SortBy(int column) {
  if (column < 0 || column >= m_pView->columnCount()) return;
  if (column != m_nSortColumn) {
    m_bSortAscending = true;
    m_nSortColumn = column;
  }
  m_pHeader->SetMark(column, m_bSortAscending ? 0 : 1);
  const int previous = t_nSortColumn;
  t_nSortColumn = column;
  m_pView->sortItems(column, m_bSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  t_nSortColumn = previous;
  m_bSortAscending = !m_bSortAscending;
}

void CLegacyRecordList::MoveSelectedTo(CLegacyRecordList& to) {
  std::vector<CLegacyRecordItem*> moving = SelectedRows();
  if (moving.empty()) return;
  QTreeWidget* source = m_pView;
  QTreeWidget* target = to.View();
  target->clearSelection();

  const int firstRow = source->indexOfTopLevelItem(moving.front());
  QList<QTreeWidgetItem*> moved;
  moved.reserve(static_cast<qsizetype>(moving.size()));
  if (moving.size() <= kRowByRowMoves) {
    // Going from last to first leaves the rows still to be taken at their places, and prepending
    // restores their order.
    for (auto it = moving.rbegin(); it != moving.rend(); ++it) {
      moved.prepend(source->takeTopLevelItem(source->indexOfTopLevelItem(*it)));
    }
  } else {
    QList<QTreeWidgetItem*> all = source->invisibleRootItem()->takeChildren();
    std::vector<bool> isMoving(static_cast<size_t>(all.size()), false);
    size_t k = 0;
    // One pass suffices because both lists are in row order: with A B C D and B D moving, k
    // advances at i = 1 and i = 3, leaving A C as kept.
    for (qsizetype i = 0; i < all.size() && k < moving.size(); ++i) {
      if (all[i] == moving[k]) {
        isMoving[static_cast<size_t>(i)] = true;
        ++k;
      }
    }
    QList<QTreeWidgetItem*> kept;
    kept.reserve(all.size() - static_cast<qsizetype>(moving.size()));
    for (qsizetype i = 0; i < all.size(); ++i) (isMoving[static_cast<size_t>(i)] ? moved : kept).append(all[i]);
    source->addTopLevelItems(kept);
  }

  // The moved rows are appended unsorted: 3 rows added to 5 occupy 5 to 7.
  const int firstNew = target->topLevelItemCount();
  target->addTopLevelItems(moved);
  const int lastNew = target->topLevelItemCount() - 1;
  QItemSelectionModel* targetSelection = target->selectionModel();
  const QAbstractItemModel* model = target->model();
  targetSelection->select(QItemSelection(model->index(firstNew, 0), model->index(lastNew, 0)),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // NoUpdate makes the last row current without disturbing the range just selected.
  targetSelection->setCurrentIndex(model->index(lastNew, 0), QItemSelectionModel::NoUpdate);
  target->scrollToItem(target->topLevelItem(lastNew));

  const int remaining = source->topLevelItemCount();
  if (remaining > 0) {
    // Selects the row that slid into the first gap, or the last one left: moving rows 7 to 9 of 10
    // leaves 7, so 7 is clamped to 6.
    QTreeWidgetItem* focus = source->topLevelItem(std::clamp(firstRow, 0, remaining - 1));
    source->setCurrentItem(focus, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
}

}  // namespace bench
