// The fax speed-dial sheet: the device's fax entries and fax groups on
// paper (or in a PDF file), to keep beside the device, in two columns of
// numbers and names per page, with the groups and their members after them.
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include "address_book.h"

class QPagedPaintDevice;
class QPainter;

namespace editor {

class CSpeedDialSheet {
 public:
  // `unwritten`: the book holds changes not yet on the device (the sheet
  // says so, so that nobody dials from numbers the device does not have).
  CSpeedDialSheet(const CAddressBook& book, bool unwritten, const QDateTime& printedAt);

  // Paints every page on `device`; false when it could not be painted on.
  bool Print(QPagedPaintDevice* device) const;

  // One line of the sheet: an entry or a group, or a group's heading.
  struct CLine {
    enum Kind { Entry, GroupsHeading, Group } kind;
    QString number, name, detail;
  };
  // The lines in the order they are laid out (entries by number, then the
  // groups by number).
  QList<CLine> Lines() const { return m_lines; }

 private:
  void PaintPage(QPainter& p, qreal u, const QRectF& page, int pageNumber, int pageCount) const;

  QList<CLine> m_lines;
  bool m_bUnwritten;
  QDateTime m_printedAt;
};

}  // namespace editor
