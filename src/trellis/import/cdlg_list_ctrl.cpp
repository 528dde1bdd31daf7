#include "trellis/import/cdlg_list_ctrl.h"

#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeView>

namespace trellis {

void CDlgListCtrl::SubclassDlgItem(QTreeView* view, IDlgListOwner* owner) {
  m_pView = view;
  m_pOwner = owner;
  // A press on a row of a multiple selection keeps the selection, so that
  // the whole selection can be dragged; the drag itself is the owner's.
  view->setDragEnabled(true);
  view->setDragDropMode(QAbstractItemView::NoDragDrop);
  view->viewport()->installEventFilter(this);
}

bool CDlgListCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (!m_pView || watched != m_pView->viewport()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      m_bPressedOnRow = e->button() == Qt::LeftButton && m_pView->indexAt(e->position().toPoint()).isValid();
      m_pressPos = e->position().toPoint();
      return false;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      m_pOwner->OnListMouseMove(e->globalPosition());
      if (!m_bPressedOnRow || !(e->buttons() & Qt::LeftButton)) return false;
      if ((e->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_bPressedOnRow = false;
        m_pOwner->OnListBeginDrag(this, e->globalPosition());
      }
      // Until then the move belongs to the coming drag, not to the list's
      // own selecting by dragging.
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      m_bPressedOnRow = false;
      if (e->button() == Qt::LeftButton) m_pOwner->OnListLButtonUp(e->globalPosition());
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      m_bPressedOnRow = false;
      if (e->button() != Qt::LeftButton) return false;
      // The list handles the click first; the owner acts on the rows after.
      const QPointF where = e->globalPosition();
      IDlgListOwner* owner = m_pOwner;
      QPointer<QTreeView> view(m_pView);
      QMetaObject::invokeMethod(
          this,
          [owner, where, view] {
            if (view) owner->OnListLButtonDblClk(where);
          },
          Qt::QueuedConnection);
      return false;
    }
    default: return false;
  }
}

}  // namespace trellis
