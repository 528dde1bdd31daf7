// The report lists of the confirmation page and of the record selection
// dialog: the destination's columns, one row per record of the book's
// destination list, the destination's icon, sort marks in the header, and
// sorting by a column without regard to ASCII case.
//
// The lists are views on a CRecordListModel: rows are indexes of records,
// and the cells are read from the book when they are shown or compared.
#pragma once
#include <QHeaderView>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTreeView>
#include <cstdint>
#include <span>
#include <vector>

#include "trellis/core/cabif_data.h"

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

class CRecordListModel;

// Drives one report list (a QTreeView built from a template) over its own
// CRecordListModel.
class CRecordListView : public QObject {
  Q_OBJECT

 public:
  // `uniformWidth` > 0 gives every column that width instead of the
  // confirmation page's widths; either is widened to fit its title. The
  // view's header is replaced by a CSortHeader.
  explicit CRecordListView(QTreeView* view, int uniformWidth = 0);
  ~CRecordListView() override;

  QTreeView* View() const { return m_pView; }
  CSortHeader* Header() const { return m_pHeader; }
  CRecordListModel* Model() const { return m_pModel; }

  // Deletes every row and column, then shows `source`'s columns, row image
  // and header marks, without rows; the list is unsorted. The source must
  // outlive the rows.
  void Reset(const CRecordSource* source);
  // Appends one row per index, in order, in one insertion.
  void AddRows(std::span<const int32_t> indexes);
  int RowCount() const;
  // The records' indexes of the rows in display order.
  const std::vector<int32_t>& RowIndexes() const;
  // The selected rows by position, top to bottom.
  std::vector<int> SelectedRows() const;
  int SelectedCount() const;

  // Moves the selected rows to the end of `to`, in their order: `to` then
  // has exactly them selected, the last one focused, and shows it; here the
  // row that took the place of the first one moved becomes the focused and
  // selected row. `to` is not sorted again. Returns the rows moved.
  int MoveSelectedTo(CRecordListView& to);

  // A click on `column`'s header: a new column sorts ascending, the same
  // column the other way than last time.
  void SortBy(int column);
  int SortColumn() const { return m_nSortColumn; }
  bool SortAscending() const { return m_bSortAscending; }

 Q_SIGNALS:
  void HeaderClicked(int column);

 private:
  // One flag per row: fully selected.
  std::vector<bool> SelectionMarks() const;

  QPointer<QTreeView> m_pView;
  CRecordListModel* m_pModel;  // the view's child
  CSortHeader* m_pHeader;
  int m_nUniformWidth;
  int m_nSortColumn = -1;
  bool m_bSortAscending = true;
};

// The row image of a list and the sort marks of its header, 16 by 16.
QPixmap SmallIcon(int id);

}  // namespace trellis
