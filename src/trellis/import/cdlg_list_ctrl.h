// CDlgListCtrl: a list of the record selection dialog. It leaves clicks and
// keys to the list's own handling and passes four events on to the dialog,
// which runs a drag across both lists: the left button released, the mouse
// moved, a double-click, and the beginning of a drag (a press on a row and
// a move beyond the drag distance). It attaches to the list view built from
// the dialog template, the way a control class takes over a dialog's
// control.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointF>

class QTreeView;

namespace trellis {

class CDlgListCtrl;

// The dialog's side. Positions are the cursor's on the screen when the
// event happened, whichever list it happened in.
class IDlgListOwner {
 public:
  virtual void OnListLButtonUp(const QPointF& globalPos) = 0;
  virtual void OnListMouseMove(const QPointF& globalPos) = 0;
  virtual void OnListLButtonDblClk(const QPointF& globalPos) = 0;
  virtual void OnListBeginDrag(CDlgListCtrl* list, const QPointF& globalPos) = 0;

 protected:
  ~IDlgListOwner() = default;
};

class CDlgListCtrl : public QObject {
  Q_OBJECT

 public:
  CDlgListCtrl() = default;
  // Takes over `view`; its rows can then be dragged (by the owner's drag,
  // never the toolkit's own).
  void SubclassDlgItem(QTreeView* view, IDlgListOwner* owner);
  QTreeView* View() const { return m_pView; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTreeView* m_pView = nullptr;
  IDlgListOwner* m_pOwner = nullptr;
  bool m_bPressedOnRow = false;  // a drag may begin
  QPoint m_pressPos;
};

}  // namespace trellis
