/*
 * Works out how two versions of an address book differ and puts the differences into words.
 * DiffBooks runs DiffList on the selected lists, and the records in its result can then be passed
 * to DescribeRecord or DescribeChange. Both of these turn fields into text through FieldValue, so
 * an entry and a change to it read alike.
 */
#include "book_diff.h"

#include <QCoreApplication>
#include <QDateTime>
#include <map>

#include "list_model.h"

namespace editor {

namespace {

QString FieldValue(const CAddressBook& book, ListId list, const Record& r, const FieldSpec& f) {
  switch (f.type) {
    // A line break becomes a visible return sign, so that the value stays on one line.
    case FieldType::Text: return GetText(r, f).replace(QLatin1Char('\n'), QChar(0x21B5));
    case FieldType::Members: return CListModel::MemberNames(book, list, r);
    case FieldType::Time: return QDateTime::fromSecsSinceEpoch(GetTime(r, f)).toString(Qt::ISODate);
    default: return QString::number(GetUnsigned(r, f));
  }
}

}  // namespace

CListDiff DiffList(ListId list, const RecordList& before, const RecordList& after) {
  const ListSpec& spec = Spec(list);
  CListDiff diff;
  diff.list = list;
  // Without numbers there is nothing to match by, so the first record of one side is paired with
  // the first of the other.
  if (!spec.hasNumber) {
    if (before.isEmpty() && !after.isEmpty()) diff.added = after;
    else if (!before.isEmpty() && after.isEmpty()) diff.removed = before;
    else if (!before.isEmpty() && !SameList(spec, before, after)) diff.changed.append({before[0], after[0]});
    return diff;
  }
  // The maps point into the two lists, and their order makes the results ascend by number. Before
  // 1, 2, 3 and after 2 (edited), 3, 5 gives added 5, changed 2, removed 1. A renumbered entry
  // therefore shows as one removed and one added.
  std::map<uint16_t, const Record*> old, now;
  for (const Record& r : before) old[NumberOf(r, spec)] = &r;
  for (const Record& r : after) now[NumberOf(r, spec)] = &r;
  for (const auto& [n, r] : now) {
    auto it = old.find(n);
    if (it == old.end()) diff.added.append(*r);
    else if (!SameContent(spec, *it->second, *r)) diff.changed.append({*it->second, *r});
  }
  for (const auto& [n, r] : old) {
    if (!now.count(n)) diff.removed.append(*r);
  }
  return diff;
}

QList<CListDiff> DiffBooks(const CAddressBook& before, const CAddressBook& after, unsigned which) {
  QList<CListDiff> out;
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    if (!(which & CAddressBook::Bit(id))) continue;
    CListDiff d = DiffList(id, before.List(id), after.List(id));
    if (!d.IsEmpty()) out.append(d);
  }
  return out;
}

QString DescribeRecord(const CAddressBook& book, ListId list, const Record& r) {
  const ListSpec& spec = Spec(list);
  QStringList parts;
  for (int i = 0; i < spec.fieldCount; ++i) {
    const FieldSpec& f = spec.fields[static_cast<size_t>(i)];
    if (!f.inTable) continue;
    const QString v = FieldValue(book, list, r, f);
    // Empty values are left out, so the separator does not appear twice in a row.
    if (!v.isEmpty()) parts.append(v);
  }
  return parts.join(QStringLiteral("  "));
}

QStringList DescribeChange(const CAddressBook& before, const CAddressBook& after, ListId list, const Record& a,
                           const Record& b) {
  const ListSpec& spec = Spec(list);
  QStringList lines;
  for (int i = 0; i < spec.fieldCount; ++i) {
    const FieldSpec& f = spec.fields[static_cast<size_t>(i)];
    // Member names are looked up in the book each record comes from. All fields are compared here,
    // not only those shown in the table, and by their displayed text.
    const QString va = FieldValue(before, list, a, f), vb = FieldValue(after, list, b, f);
    if (va != vb) {
      // One arg() call fills all three places in a single pass, so a "%1" inside a value is not
      // replaced in turn.
      lines.append(
          QStringLiteral("%1: %2 \u2192 %3").arg(QCoreApplication::translate("editor::Fields", f.label), va, vb));
    }
  }
  return lines;
}

}  // namespace editor
