#include "trellis/import/record_list.h"

#include <QPainter>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "trellis/import/import_slots.h"
#include "dialogkit/dialog_builder.h"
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

// The sort column while a list sorts; rows compare their cells in it.
thread_local int t_nSortColumn = 0;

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
  const CImportDestination* d = FindImportDestination(m_nDestination);
  if (!d || !m_pBook) return 0;
  switch (d->list) {
    case Kind::MyFax: return m_pBook->m_MyFax.GetCount();
    case Kind::Fax: return m_pBook->m_Fax.GetCount();
    case Kind::EMail: return m_pBook->m_EMail.GetCount();
    default: return 0;
  }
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

CRecordItem::CRecordItem(const CRecordSource* source, int32_t index)
    : QTreeWidgetItem(UserType), m_pSource(source), m_nIndex(index) {}

QVariant CRecordItem::data(int column, int role) const {
  switch (role) {
    case Qt::DisplayRole: return m_pSource->CellText(m_nIndex, column);
    case Qt::DecorationRole:
      if (column == 0 && !m_pSource->RowIcon().isNull()) return m_pSource->RowIcon();
      return {};
    case Qt::UserRole: return m_nIndex;
    default: return QTreeWidgetItem::data(column, role);
  }
}

bool CRecordItem::operator<(const QTreeWidgetItem& other) const {
  if (other.type() != UserType) return QTreeWidgetItem::operator<(other);
  const auto& o = static_cast<const CRecordItem&>(other);
  return CompareNoCaseAscii(m_pSource->Cell(m_nIndex, t_nSortColumn), o.m_pSource->Cell(o.m_nIndex, t_nSortColumn)) <
         0;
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

CRecordListView::CRecordListView(QTreeWidget* view, int uniformWidth)
    : m_pView(view), m_pHeader(new CSortHeader(view)), m_nUniformWidth(uniformWidth) {
  // The list sorts itself on header clicks, never by the view's own
  // sorting: that would sort again on every insertion, where moved rows must
  // stay at the end. Turning the view's sorting off also turns its header's
  // clicks off, so the header is made clickable after it, not before.
  view->setSortingEnabled(false);
  view->setHeader(m_pHeader);
  m_pHeader->setSectionsClickable(true);
  view->setIconSize(QSize(kImageSize, kImageSize));
  view->setUniformRowHeights(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pHeader->SetImages(SmallIcon(IDI_SORT_ASCENDING), SmallIcon(IDI_SORT_DESCENDING));
  connect(m_pHeader, &QHeaderView::sectionClicked, this, &CRecordListView::HeaderClicked);
}

void CRecordListView::Reset(const CRecordSource* source) {
  m_pView->clear();
  m_pSource = source;
  QStringList titles;
  for (const CRecordColumn& c : m_pSource->Columns()) titles << QString::fromStdU16String(LoadL10nString(c.stringId));
  m_pView->setColumnCount(static_cast<int>(titles.size()));
  m_pView->setHeaderLabels(titles);
  for (int c = 0; c < titles.size(); ++c) {
    const int wanted = m_nUniformWidth > 0 ? m_nUniformWidth : m_pSource->Columns()[static_cast<size_t>(c)].width;
    m_pHeader->resizeSection(c, std::max(wanted, m_pHeader->SectionWidthFor(titles[c])));
  }
  m_pHeader->SetMark(-1, 0);
  m_nSortColumn = -1;
  m_bSortAscending = true;
}

void CRecordListView::AddRows(std::span<const int32_t> indexes) {
  if (!m_pSource) return;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(indexes.size()));
  for (const int32_t i : indexes) rows.append(new CRecordItem(m_pSource, i));
  m_pView->addTopLevelItems(rows);
}

std::vector<int32_t> CRecordListView::RowIndexes() const {
  std::vector<int32_t> out;
  const int n = m_pView->topLevelItemCount();
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(static_cast<CRecordItem*>(m_pView->topLevelItem(i))->Index());
  return out;
}

std::vector<CRecordItem*> CRecordListView::SelectedRows() const {
  const QModelIndexList selected = m_pView->selectionModel()->selectedRows();
  std::vector<int> rows;
  rows.reserve(static_cast<size_t>(selected.size()));
  for (const QModelIndex& index : selected) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  std::vector<CRecordItem*> out;
  out.reserve(rows.size());
  for (const int row : rows) out.push_back(static_cast<CRecordItem*>(m_pView->topLevelItem(row)));
  return out;
}

void CRecordListView::SortBy(int column) {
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

}  // namespace trellis
