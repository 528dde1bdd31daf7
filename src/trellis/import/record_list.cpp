#include "trellis/import/record_list.h"

#include <QPainter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "dialogkit/dialog_builder.h"
#include "trellis/import/destination_list.h"
#include "trellis/import/import_slots.h"
#include "trellis/import/record_list_model.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

constexpr int kImageSize = 16;
// Room between a header's title and its sort mark.
constexpr int kMarkGap = 4;

constexpr CRecordColumn kFaxOnlyColumns[] = {{IDS_FAX_ONLY_NAME, 200}, {IDS_FAX_ONLY_PHONE, 200}};
constexpr CRecordColumn kPcFaxColumns[] = {
    {IDS_PCFAX_NAME, 150}, {IDS_PCFAX_PHONE, 150}, {IDS_PCFAX_COMPANY, 100}, {IDS_PCFAX_NOTE, 100}};
constexpr CRecordColumn kFaxColumns[] = {{IDS_FAX_NAME, 200}, {IDS_FAX_PHONE, 200}};
constexpr CRecordColumn kEMailColumns[] = {{IDS_EMAIL_NAME, 200}, {IDS_EMAIL_ADDRESS, 200}};

std::span<const CRecordColumn> ColumnsOf(uint32_t destination) {
  switch (destination) {
    case IMPORT_DEST_FAX_ONLY: return kFaxOnlyColumns;
    case IMPORT_DEST_PCFAX: return kPcFaxColumns;
    case IMPORT_DEST_FAX: return kFaxColumns;
    case IMPORT_DEST_EMAIL: return kEMailColumns;
    default: return {};
  }
}

char16_t FoldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

int RecordIconId(uint32_t destination) {
  switch (destination) {
    case IMPORT_DEST_PCFAX: return IDI_PCFAX_ENTRY;
    case IMPORT_DEST_FAX: return IDI_FAX_ENTRY;
    case IMPORT_DEST_EMAIL: return IDI_EMAIL_ENTRY;
    default: return 0;
  }
}

QPixmap SmallIcon(int id) { return L10nIcon(id, kImageSize); }

int CompareNoCaseAscii(TextField a, TextField b) {
  const size_t n = std::max(a.units, b.units);
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = i < a.units ? FoldAscii(a.At(i)) : 0;
    const char16_t y = i < b.units ? FoldAscii(b.At(i)) : 0;
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

CRecordSource::CRecordSource(uint32_t destination, const CAbifData* book)
    : m_nDestination(destination), m_pBook(book), m_columns(ColumnsOf(destination)) {
  if (const int icon = RecordIconId(destination)) m_rowIcon = QIcon(SmallIcon(icon));
}

int32_t CRecordSource::RecordCount() const {
  int32_t count = 0;
  if (m_pBook) WithDestinationList(*m_pBook, m_nDestination, [&](const auto& list) { count = list.GetCount(); });
  return count;
}

TextField CRecordSource::Cell(int32_t index, int column) const {
  if (!m_pBook || index < 0 || index >= RecordCount()) return TextField{nullptr, 0};
  switch (m_nDestination) {
    case IMPORT_DEST_PCFAX: {
      const CAbifMyFaxData& r = m_pBook->m_MyFax.GetAt(index);
      switch (column) {
        case 0: return TRELLIS_TEXT(r, szName);
        case 1: return TRELLIS_TEXT(r, szPhoneNumber);
        case 2: return TRELLIS_TEXT(r, szCompanyName);
        case 3: return TRELLIS_TEXT(r, szNote);
        default: break;
      }
      break;
    }
    case IMPORT_DEST_FAX_ONLY:
    case IMPORT_DEST_FAX: {
      const CAbifFaxData& r = m_pBook->m_Fax.GetAt(index);
      if (column == 0) return TRELLIS_TEXT(r, szName);
      if (column == 1) return TRELLIS_TEXT(r, szPhoneNumber);
      break;
    }
    case IMPORT_DEST_EMAIL: {
      const CAbifEMailData& r = m_pBook->m_EMail.GetAt(index);
      if (column == 0) return TRELLIS_TEXT(r, szName);
      if (column == 1) return TRELLIS_TEXT(r, szEMailAddress);
      break;
    }
    default: break;
  }
  return TextField{nullptr, 0};
}

QString CRecordSource::CellText(int32_t index, int column) const {
  const TextField field = Cell(index, column);
  if (field.units == 0) return {};
  QString text = QString::fromStdU16String(GetText(field));
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  return text;
}

CSortHeader::CSortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
  setStretchLastSection(false);
  setSortIndicatorShown(false);
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Interactive);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CSortHeader::SetImages(const QPixmap& ascending, const QPixmap& descending) {
  m_images[0] = ascending;
  m_images[1] = descending;
  viewport()->update();
}

void CSortHeader::SetMark(int column, int image) {
  m_nMarkColumn = column;
  m_nMarkImage = image == 1 ? 1 : 0;
  viewport()->update();
}

int CSortHeader::SectionWidthFor(const QString& title) const {
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  return 2 * margin + fontMetrics().horizontalAdvance(title) + kMarkGap + kImageSize + margin;
}

void CSortHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  QHeaderView::paintSection(painter, rect, logicalIndex);
  if (logicalIndex != m_nMarkColumn || !rect.isValid()) return;
  const QPixmap& image = m_images[m_nMarkImage];
  if (image.isNull()) return;
  const QString title = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  const int x = std::min(rect.left() + margin + fontMetrics().horizontalAdvance(title) + kMarkGap,
                         rect.right() - margin - kImageSize);
  painter->save();
  painter->setClipRect(rect);
  painter->drawPixmap(x, rect.top() + (rect.height() - kImageSize) / 2, image);
  painter->restore();
}

CRecordListView::CRecordListView(QTreeView* view, int uniformWidth)
    : m_pView(view),
      m_pModel(new CRecordListModel(view)),
      m_pHeader(new CSortHeader(view)),
      m_nUniformWidth(uniformWidth) {
  // The list sorts itself on header clicks, never by the view's own
  // sorting: that would sort again on every insertion, where moved rows must
  // stay at the end. Turning the view's sorting off also turns its header's
  // clicks off, so the header is made clickable after it, not before.
  view->setSortingEnabled(false);
  view->setModel(m_pModel);
  view->setHeader(m_pHeader);
  m_pHeader->setSectionsClickable(true);
  view->setIconSize(QSize(kImageSize, kImageSize));
  view->setUniformRowHeights(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pHeader->SetImages(SmallIcon(IDI_SORT_ASCENDING), SmallIcon(IDI_SORT_DESCENDING));
  connect(m_pHeader, &QHeaderView::sectionClicked, this, &CRecordListView::HeaderClicked);
}

CRecordListView::~CRecordListView() {
  // The rows read from a source that may go before the view does.
  if (m_pView) m_pModel->Reset(nullptr);  // else the model went with it
}

void CRecordListView::Reset(const CRecordSource* source) {
  m_pModel->Reset(source);
  for (int c = 0; c < m_pModel->columnCount(); ++c) {
    const QString title = m_pModel->headerData(c, Qt::Horizontal).toString();
    const int wanted = m_nUniformWidth > 0 ? m_nUniformWidth : source->Columns()[static_cast<size_t>(c)].width;
    m_pHeader->resizeSection(c, std::max(wanted, m_pHeader->SectionWidthFor(title)));
  }
  m_pHeader->SetMark(-1, 0);
  m_nSortColumn = -1;
  m_bSortAscending = true;
}

void CRecordListView::AddRows(std::span<const int32_t> indexes) { m_pModel->Append(indexes); }

int CRecordListView::RowCount() const { return m_pModel->rowCount(); }

const std::vector<int32_t>& CRecordListView::RowIndexes() const { return m_pModel->Rows(); }

std::vector<bool> CRecordListView::SelectionMarks() const {
  std::vector<bool> marks(static_cast<size_t>(m_pModel->rowCount()), false);
  const QItemSelectionModel* selection = m_pView->selectionModel();
  const int lastColumn = m_pModel->columnCount() - 1;
  for (const QItemSelectionRange& range : selection->selection()) {
    const bool wholeRows = range.left() == 0 && range.right() == lastColumn;
    for (int row = range.top(); row <= range.bottom(); ++row) {
      if (row < 0 || static_cast<size_t>(row) >= marks.size()) continue;
      // A row counts when all its cells are selected, as the selection's
      // own "selected rows" say; whole-row ranges need no asking.
      if (wholeRows || selection->isRowSelected(row)) marks[static_cast<size_t>(row)] = true;
    }
  }
  return marks;
}

std::vector<int> CRecordListView::SelectedRows() const {
  const std::vector<bool> marks = SelectionMarks();
  std::vector<int> rows;
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i]) rows.push_back(static_cast<int>(i));
  }
  return rows;
}

int CRecordListView::SelectedCount() const {
  const std::vector<bool> marks = SelectionMarks();
  return static_cast<int>(std::count(marks.begin(), marks.end(), true));
}

int CRecordListView::MoveSelectedTo(CRecordListView& to) {
  const std::vector<bool> marks = SelectionMarks();
  const auto first = std::find(marks.begin(), marks.end(), true);
  if (first == marks.end()) return 0;
  const int firstRow = static_cast<int>(first - marks.begin());
  to.m_pView->clearSelection();

  const std::vector<int32_t> moved = m_pModel->Take(marks);
  const int firstNew = to.RowCount();
  to.AddRows(moved);
  const int lastNew = to.RowCount() - 1;
  QItemSelectionModel* targetSelection = to.m_pView->selectionModel();
  const QAbstractItemModel* target = to.m_pModel;
  targetSelection->select(QItemSelection(target->index(firstNew, 0), target->index(lastNew, 0)),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  targetSelection->setCurrentIndex(target->index(lastNew, 0), QItemSelectionModel::NoUpdate);
  to.m_pView->scrollTo(target->index(lastNew, 0));

  // The row that takes the place of the first one moved is the focused row,
  // and selected, so that Add or Delete can go on row by row.
  const int remaining = RowCount();
  if (remaining > 0) {
    m_pView->selectionModel()->setCurrentIndex(m_pModel->index(std::clamp(firstRow, 0, remaining - 1), 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  return static_cast<int>(moved.size());
}

void CRecordListView::SortBy(int column) {
  if (column < 0 || column >= m_pModel->columnCount()) return;
  if (column != m_nSortColumn) {
    m_bSortAscending = true;
    m_nSortColumn = column;
  }
  m_pHeader->SetMark(column, m_bSortAscending ? 0 : 1);
  const Qt::SortOrder order = m_bSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // The header's own indicator stays hidden (the mark is drawn instead), but
  // says how the list is sorted to whoever asks the header.
  m_pHeader->setSortIndicator(column, order);
  m_pModel->sort(column, order);
  m_bSortAscending = !m_bSortAscending;
}

}  // namespace trellis
