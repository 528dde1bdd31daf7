// The report lists of the confirmation page and of the record selection
// dialog: the destination's columns, one row per record of the book's
// destination list, the destination's icon, sort marks in the header, and
// sorting by a column without regard to ASCII case.
//
// Rows do not copy the records' texts: each row keeps the index of its
// record and reads the cells from the book when they are shown or compared,
// so a list of tens of thousands of records costs one small object a row.
#pragma once
#include <QHeaderView>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QTreeWidgetItem>
#include <cstdint>
#include <span>
#include <vector>

#include "trellis/core/cabif_data.h"

class QTreeWidget;

namespace trellis {

struct CRecordColumn {
  uint32_t stringId;  // header text
  int width;          // width in the confirmation page's list, in pixels
};

// The records of one destination's list in a book, as list cells.
class CRecordSource {
 public:
  CRecordSource(uint32_t destination, const CAbifData* book);

  uint32_t Destination() const { return m_nDestination; }
  std::span<const CRecordColumn> Columns() const { return m_columns; }
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  int32_t RecordCount() const;
  // The field shown in `column` for record `index` of the list.
  TextField Cell(int32_t index, int column) const;
  // The same as shown: every CR LF pair becomes one space.
  QString CellText(int32_t index, int column) const;
  // The destination's row icon (null for the fax-only destination).
  const QIcon& RowIcon() const { return m_rowIcon; }

 private:
  uint32_t m_nDestination;
  const CAbifData* m_pBook;
  std::span<const CRecordColumn> m_columns;
  QIcon m_rowIcon;
};

// The icon resource of a destination's rows; 0 when it has none.
int RecordIconId(uint32_t destination);

// Compares two texts code unit by code unit, ASCII letters without regard to
// case; -1, 0 or 1.
int CompareNoCaseAscii(TextField a, TextField b);

// One row: the record's index in the source's list is its item data.
class CRecordItem final : public QTreeWidgetItem {
 public:
  CRecordItem(const CRecordSource* source, int32_t index);
  int32_t Index() const { return m_nIndex; }
  QVariant data(int column, int role) const override;
  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  const CRecordSource* m_pSource;
  int32_t m_nIndex;
};

// A list header that shows image 0 (ascending) or 1 (descending) of its
// sort marks on the right of one column's title.
class CSortHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit CSortHeader(QWidget* parent = nullptr);
  // The two marks, 16 by 16.
  void SetImages(const QPixmap& ascending, const QPixmap& descending);
  // Shows `image` (0 or 1) in `column`'s header; -1 removes the mark.
  void SetMark(int column, int image);
  int MarkColumn() const { return m_nMarkColumn; }
  int MarkImage() const { return m_nMarkImage; }
  // The narrowest section that shows `title` and a mark uncut.
  int SectionWidthFor(const QString& title) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  QPixmap m_images[2];
  int m_nMarkColumn = -1;
  int m_nMarkImage = 0;
};

// Drives one report list (a QTreeWidget built from a template).
class CRecordListView : public QObject {
  Q_OBJECT

 public:
  // `uniformWidth` > 0 gives every column that width instead of the
  // confirmation page's widths; either is widened to fit its title. The
  // view's header is replaced by a CSortHeader.
  explicit CRecordListView(QTreeWidget* view, int uniformWidth = 0);

  QTreeWidget* View() const { return m_pView; }
  CSortHeader* Header() const { return m_pHeader; }

  // Deletes every row and column, then shows `source`'s records: its
  // columns, row image and header marks; the list is unsorted. The source
  // must outlive the rows.
  void Reset(const CRecordSource* source);
  // Appends one row per index, in order, in one insertion.
  void AddRows(std::span<const int32_t> indexes);
  // Rows in display order, and their records' indexes.
  std::vector<int32_t> RowIndexes() const;
  std::vector<CRecordItem*> SelectedRows() const;  // in display order

  // A click on `column`'s header: a new column sorts ascending, the same
  // column the other way than last time.
  void SortBy(int column);
  int SortColumn() const { return m_nSortColumn; }
  bool SortAscending() const { return m_bSortAscending; }

 Q_SIGNALS:
  void HeaderClicked(int column);

 private:
  QTreeWidget* m_pView;
  const CRecordSource* m_pSource = nullptr;
  CSortHeader* m_pHeader;
  int m_nUniformWidth;
  int m_nSortColumn = -1;
  bool m_bSortAscending = true;
};

// The row image of a list and the sort marks of its header, 16 by 16.
QPixmap SmallIcon(int id);

}  // namespace trellis
