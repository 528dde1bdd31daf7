/*
 * Lays out the fax entries and fax groups of an address book as a printed sheet with two columns a
 * page. The constructor turns the book into one flat list of ready-made text lines, so printing no
 * longer needs the book. Print works out how many pages those lines take and calls PaintPage for
 * each, which finds its share of the lines from the page number alone. Both derive the rows per
 * column by the same formula and must go on doing so. Measures are in points and are scaled to
 * device units just before drawing.
 */
#include "speed_dial_sheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace editor {

namespace {

// Sizes in points (1/72 inch): the painter is scaled to them on every device.
constexpr qreal kHeader = 54;
constexpr qreal kFooter = 20;
// The height of a line and of the column titles alike; the row count follows from it.
constexpr qreal kRow = 12;
constexpr qreal kGap = 18;  // between the two columns

// Qt puts another family in place of one that is not installed, so text widths are measured when
// painting, not assumed.
QFont SheetFont(qreal points, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace

// The time comes from the caller and is kept, so the pages of one sheet show the same one.
CSpeedDialSheet::CSpeedDialSheet(const CAddressBook& book, bool unwritten, const QDateTime& printedAt)
    : m_bUnwritten(unwritten), m_printedAt(printedAt) {
  const ListSpec& fax = Spec(ListId::Fax);
  // A copy, so that sorting does not touch the book's own order.
  RecordList entries = book.List(ListId::Fax);
  std::sort(entries.begin(), entries.end(),
            [&](const Record& a, const Record& b) { return NumberOf(a, fax) < NumberOf(b, fax); });
  for (const Record& r : entries) {
    // Field() is dereferenced unchecked: the keys "name" and "phone" must stay in the table's fax
    // row.
    m_lines.append({CLine::Entry, QString::number(NumberOf(r, fax)), GetText(r, *fax.Field("name")),
                    GetText(r, *fax.Field("phone"))});
  }
  const ListSpec& groups = Spec(ListId::FaxGroup);
  RecordList groupRecords = book.List(ListId::FaxGroup);
  // Without groups there is no heading line either, and the sheet ends with the entries.
  if (groupRecords.isEmpty()) return;
  std::sort(groupRecords.begin(), groupRecords.end(),
            [&](const Record& a, const Record& b) { return NumberOf(a, groups) < NumberOf(b, groups); });
  // The heading is a line like the others and takes a row: 40 entries and 3 groups make 44 lines
  // to divide into pages.
  m_lines.append({CLine::GroupsHeading, QString(), QCoreApplication::translate("editor::CSpeedDialSheet", "Fax groups"),
                  QCoreApplication::translate("editor::CSpeedDialSheet", "Members")});
  for (const Record& g : groupRecords) {
    QStringList members;
    // Members are listed by number, to be looked up among the entries above; a group without
    // members gets an empty text.
    for (uint16_t m : GetMembers(g, groups)) members.append(QString::number(m));
    m_lines.append({CLine::Group, QString::number(NumberOf(g, groups)), GetText(g, *groups.Field("name")),
                    members.join(QStringLiteral(", "))});
  }
}

// Returns false when painting can't start on the device or can't be finished.
bool CSpeedDialSheet::Print(QPagedPaintDevice* device) const {
  QPainter p;
  if (!p.begin(device)) return false;
  // The layout is in points; fonts in points are the device's own size.
  const qreal u = device->logicalDpiY() / 72.0;
  const QRectF page(0, 0, device->width() / u, device->height() / u);
  const qreal body = page.height() - kHeader - kFooter;
  // On a page 842 points high the body is 842 - 54 - 20 = 768 points, or 64 rows; less the titles
  // that leaves 63, so 126 lines a page. The lower bound of 1 keeps the division below from
  // dividing by zero on a tiny page.
  const int rowsPerColumn = std::max(1, static_cast<int>(body / kRow) - 1);  // one row for the titles
  const int perPage = rowsPerColumn * 2;
  // Rounds up: at 126 a page, 126 lines take one page and 127 take two. An empty list still gets a
  // page, for the notice in PaintPage.
  const int pageCount = std::max<int>(1, static_cast<int>((m_lines.size() + perPage - 1) / perPage));
  for (int n = 0; n < pageCount; ++n) {
    // The first page is there once the painter has begun; a call for it would leave a blank sheet
    // in front.
    if (n > 0) device->newPage();
    PaintPage(p, u, page, n, pageCount);
  }
  return p.end();
}

void CSpeedDialSheet::PaintPage(QPainter& p, qreal u, const QRectF& page, int pageNumber, int pageCount) const {
  // Rectangles in points, drawn in the device's units.
  const auto at = [u](qreal x, qreal y, qreal w, qreal h) { return QRectF(x * u, y * u, w * u, h * u); };
  // The page before ended with the footer's grey pen.
  p.setPen(Qt::black);
  // The header: what the sheet is, for which device, and when it was made.
  p.setFont(SheetFont(15, true));
  p.drawText(at(page.left(), page.top(), page.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("editor::CSpeedDialSheet", "Fax speed dials"));
  p.setFont(SheetFont(8));
  p.drawText(at(page.left(), page.top(), page.width(), 22), Qt::AlignRight | Qt::AlignVCenter,
             QCoreApplication::translate("editor::CSpeedDialSheet", "Varno Quorin 2950MFP"));
  QString sub = QCoreApplication::translate("editor::CSpeedDialSheet", "Printed %1")
                    .arg(QLocale().toString(m_printedAt, QLocale::LongFormat));
  if (m_bUnwritten)
    sub += QStringLiteral("  \u2014  ") +
           QCoreApplication::translate("editor::CSpeedDialSheet", "includes changes not yet written to the device");
  p.drawText(at(page.left(), page.top() + 24, page.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, sub);
  // Pen widths are in device units, hence the factor: 0.8 points on any resolution.
  p.setPen(QPen(Qt::black, 0.8 * u));
  p.drawLine(QPointF(page.left() * u, (page.top() + kHeader - 8) * u),
             QPointF(page.right() * u, (page.top() + kHeader - 8) * u));

  const qreal body = page.height() - kHeader - kFooter;
  // Must match Print, or lines would be skipped or repeated between pages.
  const int rowsPerColumn = std::max(1, static_cast<int>(body / kRow) - 1);
  const qreal columnWidth = (page.width() - kGap) / 2;
  const QFont plain = SheetFont(8.5);
  const QFont bold = SheetFont(8.5, true);
  p.setFont(plain);
  // The painter's own measure: it is the one the texts are drawn with.
  const QFontMetricsF fm(p.fontMetrics());
  // Room for three digits and a gap of 6 points. The font's measure is in device units and is
  // brought back to points.
  const qreal numberWidth = fm.horizontalAdvance(QStringLiteral("000")) / u + 6;
  const qreal nameWidth = (columnWidth - numberWidth) * 0.5;
  const int first = pageNumber * rowsPerColumn * 2;
  for (int column = 0; column < 2; ++column) {
    const qreal x = page.left() + column * (columnWidth + kGap);
    qreal y = page.top() + kHeader;
    const int start = first + column * rowsPerColumn;
    // A column without lines gets no titles.
    if (start >= m_lines.size()) break;
    // Column titles: the kind of the lines below.
    const bool groups = m_lines[start].kind != CLine::Entry;
    p.setFont(bold);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(at(x, y, numberWidth - 6, kRow), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("editor::CSpeedDialSheet", "No."));
    p.drawText(at(x + numberWidth, y, nameWidth - 4, kRow), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("editor::CSpeedDialSheet", "Name"));
    p.drawText(at(x + numberWidth + nameWidth, y, columnWidth - numberWidth - nameWidth, kRow),
               Qt::AlignLeft | Qt::AlignVCenter,
               groups ? QCoreApplication::translate("editor::CSpeedDialSheet", "Members")
                      : QCoreApplication::translate("editor::CSpeedDialSheet", "Fax number"));
    y += kRow;
    // y moves on in the loop header, so the `continue` after a heading advances it too.
    for (int i = start; i < std::min<int>(start + rowsPerColumn, static_cast<int>(m_lines.size())); ++i, y += kRow) {
      const CLine& line = m_lines[i];
      const QRectF row = at(x, y, columnWidth, kRow);
      // A column that starts with entries has "Fax number" as its title; this row names the new
      // meaning where the groups begin.
      if (line.kind == CLine::GroupsHeading) {
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(at(x, y, numberWidth + nameWidth, kRow), Qt::AlignLeft | Qt::AlignVCenter, line.name);
        p.drawText(at(x + numberWidth + nameWidth, y, columnWidth - numberWidth - nameWidth, kRow),
                   Qt::AlignLeft | Qt::AlignVCenter, line.detail);
        continue;
      }
      // Counted from the column's start, so both columns begin unshaded. The fill comes before the
      // texts, which it would otherwise cover.
      if ((i - start) % 2 == 1) p.fillRect(row, QColor(0xee, 0xee, 0xee));
      p.setPen(Qt::black);
      p.setFont(bold);
      p.drawText(at(x, y, numberWidth - 6, kRow), Qt::AlignRight | Qt::AlignVCenter, line.number);
      p.setFont(plain);
      const QRectF nameCell = at(x + numberWidth, y, nameWidth - 4, kRow);
      // Cell width and font measure are both in device units here, so they compare directly; a
      // name too long for its cell ends in an ellipsis.
      p.drawText(nameCell, Qt::AlignLeft | Qt::AlignVCenter,
                 fm.elidedText(line.name, Qt::ElideRight, nameCell.width()));
      // A long member list is shortened the same way, as a group has one row.
      const QRectF detailCell = at(x + numberWidth + nameWidth, y, columnWidth - numberWidth - nameWidth, kRow);
      p.drawText(detailCell, Qt::AlignLeft | Qt::AlignVCenter,
                 fm.elidedText(line.detail, Qt::ElideRight, detailCell.width()));
    }
  }
  // The column loop stopped at once in this case, so the notice stands where the titles would be.
  if (m_lines.isEmpty()) {
    p.setFont(plain);
    p.drawText(at(page.left(), page.top() + kHeader, page.width(), kRow), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("editor::CSpeedDialSheet", "The device holds no fax entries."));
  }
  p.setFont(SheetFont(7.5));
  p.setPen(QColor(0x40, 0x40, 0x40));
  // Pages are counted from 0 inside and from 1 on paper.
  p.drawText(
      at(page.left(), page.bottom() - kFooter + 6, page.width(), kFooter - 6), Qt::AlignRight | Qt::AlignVCenter,
      QCoreApplication::translate("editor::CSpeedDialSheet", "Page %1 of %2").arg(pageNumber + 1).arg(pageCount));
}

}  // namespace editor
