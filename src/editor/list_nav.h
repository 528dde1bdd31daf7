// The navigation of the nine lists: one item per list, named for screen
// readers by the list's name, showing how many entries it holds and can
// hold. Fax entries dragged from the table onto the other fax list's item
// are copied there.
#pragma once
#include <QListWidget>

#include "record_kinds.h"

namespace editor {

class CListNav : public QListWidget {
  Q_OBJECT
 public:
  static constexpr int kListRole = Qt::UserRole + 1;

  explicit CListNav(QWidget* parent = nullptr);
  ListId Current() const;
  void Select(ListId id);
  QListWidgetItem* ItemOf(ListId id) const;
  // "Fax entries" with "3 of 200" beneath; `warn` marks a list near its end.
  void SetCount(ListId id, const QString& counts, bool warn, const QString& tip);

 signals:
  void ListChosen(editor::ListId id);
  // Entries of `from` dropped on the item of `to`.
  void EntriesDropped(editor::ListId from, const QByteArray& entries, editor::ListId to);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Accepts(const QMimeData* mime, const QPoint& pos, ListId* to) const;
};

}  // namespace editor
