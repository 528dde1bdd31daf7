/*
 * Shows one item per list and turns a choice or a drop on an item into a signal that carries the
 * list's id. Each item stores its list's index under kListRole, and the methods find items and
 * lists through that rather than through row positions. A drag passes three stages: entering
 * checks only the format, moving checks the item under the pointer, and dropping checks again
 * before the entries are sent on.
 */
#include "list_nav.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStyle>
#include <algorithm>

#include "list_model.h"

namespace editor {

CListNav::CListNav(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("lists"));
  setAccessibleName(QCoreApplication::translate("editor::CListNav", "Lists"));
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setSpacing(1);
  setIconSize(QSize(16, 16));
  for (int i = 0; i < kListCount; ++i) {
    const ListSpec& spec = Spec(ListAt(i));
    auto* item = new QListWidgetItem(this);
    const QString name = QCoreApplication::translate("editor::Lists", spec.name);
    item->setText(name);
    item->setData(kListRole, i);
    // Screen readers get the bare name here; SetCount later adds a second line to the visible text
    // and gives the counts as the description instead.
    item->setData(Qt::AccessibleTextRole, name);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled);
  }
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when no item is current, and there is then no list to announce.
    if (row >= 0) emit ListChosen(ListAt(item(row)->data(kListRole).toInt()));
  });
}

ListId CListNav::Current() const {
  const QListWidgetItem* i = currentItem();
  // With no current item the answer is Fax, so a caller cannot tell that case from Fax being
  // chosen.
  return i ? ListAt(i->data(kListRole).toInt()) : ListId::Fax;
}

QListWidgetItem* CListNav::ItemOf(ListId id) const {
  for (int i = 0; i < count(); ++i) {
    if (item(i)->data(kListRole).toInt() == Index(id)) return item(i);
  }
  return nullptr;
}

// This also emits ListChosen when the current row changes, just as a click does.
void CListNav::Select(ListId id) { setCurrentItem(ItemOf(id)); }

void CListNav::SetCount(ListId id, const QString& counts, bool warn, const QString& tip) {
  QListWidgetItem* i = ItemOf(id);
  const QString name = QCoreApplication::translate("editor::Lists", Spec(id).name);
  i->setText(counts.isEmpty() ? name : name + QLatin1Char('\n') + counts);
  i->setData(Qt::AccessibleDescriptionRole, counts);
  i->setIcon(warn ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
  i->setToolTip(tip);
  // As wide as its widest line in the language shown, the warning's icon
  // and a scroll bar: no list's name is cut off.
  int widest = 0;
  // All items are measured, not just the one changed, since the widest may be another. Name and
  // counts are separate lines, so each is measured alone.
  for (int row = 0; row < count(); ++row) {
    for (const QString& line : item(row)->text().split(QLatin1Char('\n'))) {
      widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    }
  }
  setMinimumWidth(widest + iconSize().width() + 4 + 2 * frameWidth() +
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
}

bool CListNav::Accepts(const QMimeData* mime, const QPoint& pos, ListId* to) const {
  if (!mime->hasFormat(QString::fromLatin1(kEntriesMimeType))) return false;
  const QListWidgetItem* target = itemAt(pos);
  if (target == nullptr) return false;
  ListId from;
  QList<Record> records;
  if (!DecodeEntries(mime->data(QString::fromLatin1(kEntriesMimeType)), &from, &records)) return false;
  *to = ListAt(target->data(kListRole).toInt());
  // Entries go only from one fax list to the other; a drop back on their own list is refused.
  return (from == ListId::Fax && *to == ListId::PcFax) || (from == ListId::PcFax && *to == ListId::Fax);
}

void CListNav::dragEnterEvent(QDragEnterEvent* event) {
  // Qt sends no move events for a drag that was not accepted on entry, so the item is not looked
  // at yet. Other formats stay unaccepted, which lets Qt offer them to a parent widget.
  if (event->mimeData()->hasFormat(QString::fromLatin1(kEntriesMimeType))) event->acceptProposedAction();
}

void CListNav::dragMoveEvent(QDragMoveEvent* event) {
  ListId to;
  if (Accepts(event->mimeData(), event->position().toPoint(), &to)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void CListNav::dropEvent(QDropEvent* event) {
  ListId to;
  if (!Accepts(event->mimeData(), event->position().toPoint(), &to)) {
    event->ignore();
    return;
  }
  ListId from;
  QList<Record> records;
  const QByteArray bytes = event->mimeData()->data(QString::fromLatin1(kEntriesMimeType));
  // Accepts has just decoded the same bytes, so the result needs no second check. The copy action
  // set below tells the dragging table to keep its rows.
  DecodeEntries(bytes, &from, &records);
  event->setDropAction(Qt::CopyAction);
  event->accept();
  emit EntriesDropped(from, bytes, to);
}

}  // namespace editor
