/*
 * Presents one list of a working copy to Qt's views and packs chosen entries for a drag. The model
 * keeps no records of its own: rows, cells and warnings are read from the working copy at each
 * call, so views must be reset whenever the copy reports a change. The map from columns to fields
 * is made once, in the constructor, and serves both cells and headers. A drag's payload is written
 * by EncodeEntries and checked and read back by DecodeEntries.
 */
#include "list_model.h"

#include <QApplication>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMimeData>
#include <QStyle>

namespace editor {

CListModel::CListModel(CWorkingCopy* copy, ListId list, QObject* parent)
    : QAbstractTableModel(parent), m_copy(copy), m_list(list) {
  const ListSpec& spec = Spec(list);
  for (int i = 0; i < spec.fieldCount; ++i) {
    // Maps table columns to field indexes: if of fields 0, 1 and 2 only field 1 is not inTable,
    // m_columns is {0, 2} and column 1 shows field 2.
    if (spec.fields[static_cast<size_t>(i)].inTable) m_columns.append(i);
  }
  connect(copy, &CWorkingCopy::ListChanged, this, &CListModel::OnListChanged);
}

const FieldSpec& CListModel::ColumnField(int column) const {
  return Spec(m_list).fields[static_cast<size_t>(m_columns[column])];
}

void CListModel::OnListChanged(ListId id) {
  // A group's member names come from the entries' list.
  const ListSpec& spec = Spec(m_list);
  if (id == m_list || (spec.IsGroup() && spec.memberList == id)) {
    // A full reset makes a view drop its selection and current row, so whoever shows the model has
    // to choose a row again.
    beginResetModel();
    endResetModel();
  }
}

int CListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_copy->Book().List(m_list).size());
}

int CListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString CListModel::MemberNames(const CAddressBook& book, ListId groupList, const Record& group) {
  const ListSpec& spec = Spec(groupList);
  const ListSpec& entries = Spec(spec.memberList);
  QStringList parts;
  // A member number with no entry behind it still shows: for members 1 and 4, with no entry 4, the
  // result is "1 Ann, 4 (missing)".
  for (uint16_t m : GetMembers(group, spec)) {
    const int at = IndexOfNumber(book.List(spec.memberList), entries, m);
    parts.append(at >= 0
                     ? QStringLiteral("%1 %2").arg(m).arg(GetText(book.List(spec.memberList)[at], entries.NameField()))
                     : QCoreApplication::translate("editor::CListModel", "%1 (missing)").arg(m));
  }
  return parts.join(QStringLiteral(", "));
}

QVariant CListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const CAddressBook& book = m_copy->Book();
  const Record& r = book.List(m_list)[index.row()];
  const FieldSpec& f = ColumnField(index.column());
  const ListSpec& spec = Spec(m_list);
  if (role == Qt::DisplayRole || role == kSortRole || role == Qt::AccessibleTextRole) {
    switch (f.type) {
      case FieldType::Text: {
        QString text = GetText(r, f);
        // Only the displayed text trades line breaks for a sign, to keep a cell on one line;
        // sorting and screen readers get the text unchanged.
        if (role == Qt::DisplayRole) text.replace(QLatin1Char('\n'), QChar(0x21B5));
        return text;
      }
      case FieldType::Members: {
        if (role == kSortRole) return static_cast<int>(GetMembers(r, spec).size());
        return MemberNames(book, m_list, r);
      }
      case FieldType::Time:
        return role == kSortRole ? QVariant::fromValue<qlonglong>(GetTime(r, f))
                                 : QVariant(QDateTime::fromSecsSinceEpoch(GetTime(r, f)).toString(Qt::ISODate));
      default:
        return role == kSortRole ? QVariant::fromValue<qulonglong>(GetUnsigned(r, f))
                                 : QVariant(QString::number(GetUnsigned(r, f)));
    }
  }
  if (index.column() == 0 && (role == Qt::DecorationRole || role == Qt::ToolTipRole)) {
    // Faults are worked out anew at each request. A fault that belongs to no field gives its
    // reason without a label in front.
    const QList<CFieldFault> faults = RecordFaults(book, m_list, index.row(), m_copy->Capacities());
    if (faults.isEmpty()) return {};
    if (role == Qt::DecorationRole) return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QStringList reasons;
    for (const CFieldFault& fault : faults) {
      reasons.append(fault.field ? QStringLiteral("%1: %2").arg(
                                       QCoreApplication::translate("editor::Fields", fault.field->label), fault.reason)
                                 : fault.reason);
    }
    return reasons.join(QLatin1Char('\n'));
  }
  return {};
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
    return QCoreApplication::translate("editor::Fields", ColumnField(section).label);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && (m_list == ListId::Fax || m_list == ListId::PcFax)) f |= Qt::ItemIsDragEnabled;
  return f;
}

QStringList CListModel::mimeTypes() const { return {QString::fromLatin1(kEntriesMimeType)}; }

QMimeData* CListModel::mimeData(const QModelIndexList& indexes) const {
  QList<int> rows;
  // A selected row arrives as one index per column, so a row of four columns would be packed four
  // times without this check. Sorting then gives the list's order, whatever order the rows were
  // picked in.
  for (const QModelIndex& i : indexes) {
    if (!rows.contains(i.row())) rows.append(i.row());
  }
  std::sort(rows.begin(), rows.end());
  QList<Record> records;
  QStringList lines;
  const ListSpec& spec = Spec(m_list);
  for (int row : rows) {
    const Record& r = m_copy->Book().List(m_list)[row];
    records.append(r);
    // Plain text for programs that do not know the entries' own format. It needs a list with both
    // fields; flags offers only the two fax lists for dragging.
    lines.append(GetText(r, *spec.Field("name")) + QLatin1Char('\t') + GetText(r, *spec.Field("phone")));
  }
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kEntriesMimeType), EncodeEntries(m_list, records));
  mime->setText(lines.join(QLatin1Char('\n')));
  return mime;
}

QByteArray EncodeEntries(ListId from, const QList<Record>& records) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The list comes first because DecodeEntries takes the expected record size from it, and the
  // count tells it when to stop.
  out << static_cast<qint32>(Index(from)) << static_cast<qint32>(records.size());
  for (const Record& r : records) out << r;
  return bytes;
}

bool DecodeEntries(const QByteArray& bytes, ListId* from, QList<Record>* records) {
  QDataStream in(bytes);
  qint32 list = -1, count = -1;
  in >> list >> count;
  if (in.status() != QDataStream::Ok || list < 0 || list >= kListCount || count < 0 || count > 65535) return false;
  const ListSpec& spec = Spec(ListAt(list));
  records->clear();
  for (qint32 i = 0; i < count; ++i) {
    Record r;
    in >> r;
    // A record must be exactly as long as its list prescribes. On failure `records` may already
    // hold the ones read so far while `from` is untouched, so a caller must go by the return
    // value.
    if (in.status() != QDataStream::Ok || r.size() != spec.recordSize) return false;
    records->append(r);
  }
  *from = ListAt(list);
  return true;
}

}  // namespace editor
