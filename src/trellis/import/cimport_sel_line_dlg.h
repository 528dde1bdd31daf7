// The record selection dialog: the records read from a CSV file in two
// lists, those not chosen on the left and those chosen on the right. Rows
// move between them with Add and Delete, double-clicks, or by dragging them
// from one list to the other.
#pragma once
#include <QPointF>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/import/cdlg_list_ctrl.h"
#include "trellis/import/record_list.h"
#include "trellis/l10n/cl10n_dialog.h"

class QCursor;
class QLabel;

namespace trellis {

// The cursor of a drag between the lists: IDCUR_DRAG_OVER_LIST or
// IDCUR_DRAG_NO_TARGET, hot spot at the arrow's tip.
QCursor DragCursor(int id);

class CImportSelLineDlg : public CL10NDialog, private IDlgListOwner {
  Q_OBJECT

 public:
  // `selection` has one entry per record of `sourceBook`'s destination list
  // (1 chosen, 0 not); empty starts with nothing chosen. At most `maxCount`
  // records can be chosen.
  CImportSelLineDlg(uint32_t destination, const CAbifData* sourceBook, uint32_t options, int32_t maxCount,
                    const std::vector<int32_t>& selection, QWidget* parent = nullptr);
  ~CImportSelLineDlg() override;

  // After OK: the chosen records, named by their indexes in the source
  // book's destination list in the order the right list showed them, their
  // number, and the selection to start from next time.
  const std::vector<int32_t>& ChosenRows() const { return m_ChosenRows; }
  int32_t ChosenCount() const { return m_nChosenCount; }
  const std::vector<int32_t>& Selection() const { return m_Selection; }
  // The chosen records themselves, copied from the source book on request
  // (the wizard takes ChosenRows() and never holds them twice).
  CAbifData ChosenBook() const;

  // The lists while the dialog is shown (null before).
  CRecordListView* LeftList() const { return m_pLeft.get(); }
  CRecordListView* RightList() const { return m_pRight.get(); }
  // 0 when no drag is under way, else the list it started from (1 left,
  // 2 right).
  int DragSource() const { return m_nDragSource; }
  // The picture that follows the cursor during a drag (null otherwise).
  QWidget* DragImage() const { return m_pDragImage; }

  void OnAdd();
  void OnDelete();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;

  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnListLButtonUp(const QPointF& globalPos) override;
  void OnListMouseMove(const QPointF& globalPos) override;
  void OnListLButtonDblClk(const QPointF& globalPos) override;
  void OnListBeginDrag(CDlgListCtrl* list, const QPointF& globalPos) override;

  // 1 over the left list, 2 over the right one, 0 elsewhere.
  int ListUnder(const QPointF& globalPos) const;
  void EndDrag();
  void UpdateButtons();
  void ShowLimitMessage() const;

  uint32_t m_nDestination;
  const CAbifData* m_pSourceBook;
  uint32_t m_dwOptions;
  int32_t m_nMaxCount;
  std::vector<int32_t> m_ChosenRows;
  int32_t m_nChosenCount = 0;
  std::vector<int32_t> m_Selection;
  CRecordSource m_source;
  CDlgListCtrl m_LeftCtrl;
  CDlgListCtrl m_RightCtrl;
  std::unique_ptr<CRecordListView> m_pLeft;
  std::unique_ptr<CRecordListView> m_pRight;
  QPointer<QWidget> m_pDragImage;
  int m_nDragSource = 0;
};

}  // namespace trellis
