#include "trellis/import/cimport_sel_line_dlg.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "trellis/core/ctrellis_app.h"
#include "trellis/import/import_slots.h"
#include "trellis/import/import_wiz_page.h"
#include "dialogkit/dialog_builder.h"
#include "trellis/l10n/message_box.h"

namespace trellis {
namespace {

// Every column of the dialog's lists is this wide, or wider for its title.
constexpr int kColumnWidth = 100;
// Moving more rows than this rebuilds the lists in one go; fewer are taken
// out one by one, which keeps the lists where the user scrolled them.
constexpr size_t kRowByRowMoves = 256;

template <typename Record>
void AppendChosen(CArray2<Record>& chosen, const CArray2<Record>& source, const std::vector<int32_t>& order,
                  std::vector<int32_t>& selection, int32_t& count) {
  chosen.Reserve(static_cast<int64_t>(order.size()));
  for (const int32_t index : order) {
    if (index < 0 || index >= source.GetCount() || chosen.IsFull()) continue;
    chosen.Add(source.GetAt(index));
    selection[static_cast<size_t>(index)] = 1;
    ++count;
  }
}

// A picture of a row as it is dragged: its image and first cell.
QPixmap RowPicture(QTreeWidget* view, QTreeWidgetItem* row) {
  const QFontMetrics fm(view->font());
  const QString text = row->text(0);
  const QIcon icon = row->icon(0);
  const int iconSide = icon.isNull() ? 0 : 16;
  const int gap = icon.isNull() ? 0 : 3;
  const int height = std::max(iconSide, fm.height()) + 2;
  QPixmap picture(iconSide + gap + fm.horizontalAdvance(text) + 6, height);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  if (!icon.isNull()) painter.drawPixmap(0, (height - iconSide) / 2, icon.pixmap(iconSide, iconSide));
  const QRect textRect(iconSide + gap, 0, picture.width() - iconSide - gap, height);
  painter.fillRect(textRect, view->palette().color(QPalette::Highlight));
  painter.setPen(view->palette().color(QPalette::HighlightedText));
  painter.setFont(view->font());
  painter.drawText(textRect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
  return picture;
}

}  // namespace

QCursor DragCursor(int id) {
  const QPixmap picture(QStringLiteral(":/trellis/l10n/icons/%1.png").arg(id));
  return picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, 0, 0);
}

CImportSelLineDlg::CImportSelLineDlg(uint32_t destination, const CAbifData* sourceBook, uint32_t options,
                                     int32_t maxCount, const std::vector<int32_t>& selection, QWidget* parent)
    : CL10NDialog(IDD_SELECT_RECORDS, parent),
      m_nDestination(destination),
      m_pSourceBook(sourceBook),
      m_dwOptions(options),
      m_nMaxCount(maxCount),
      m_Selection(selection),
      m_source(destination, sourceBook) {
  // One entry per record; a selection made for another reading of the
  // file cannot be used and starts afresh.
  const size_t records = static_cast<size_t>(m_source.RecordCount());
  if (m_Selection.size() != records) m_Selection.assign(records, 0);
}

CImportSelLineDlg::~CImportSelLineDlg() {
  EndDrag();
  // Rows read from m_source, which goes before the dialog's controls.
  if (m_pLeft) m_pLeft->View()->clear();
  if (m_pRight) m_pRight->View()->clear();
}

bool CImportSelLineDlg::OnInitDialog() {
  if (!CL10NDialog::OnInitDialog()) return false;
  auto* left = Item<QTreeWidget>(IDC_AVAILABLE_LIST);
  auto* right = Item<QTreeWidget>(IDC_CHOSEN_LIST);
  m_pLeft = std::make_unique<CRecordListView>(left, kColumnWidth);
  m_pRight = std::make_unique<CRecordListView>(right, kColumnWidth);
  m_LeftCtrl.SubclassDlgItem(left, this);
  m_RightCtrl.SubclassDlgItem(right, this);
  for (CRecordListView* list : {m_pLeft.get(), m_pRight.get()}) {
    list->View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->View()->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->Reset(&m_source);
    connect(list, &CRecordListView::HeaderClicked, list, &CRecordListView::SortBy);
    connect(list->View(), &QTreeWidget::itemSelectionChanged, this, &CImportSelLineDlg::UpdateButtons);
  }

  std::vector<int32_t> chosen, available;
  for (size_t i = 0; i < m_Selection.size(); ++i) (m_Selection[i] == 1 ? chosen : available).push_back(static_cast<int32_t>(i));
  m_pRight->AddRows(chosen);
  m_pLeft->AddRows(available);
  if ((m_dwOptions & IMPORT_OPT_PRESELECT) && left->topLevelItemCount() > 0) left->selectAll();
  m_pLeft->SortBy(0);
  m_pRight->SortBy(0);
  UpdateButtons();
  GetDlgItem(IDC_HELP_BUTTON)->setEnabled(AfxGetApp().HelpAvailable());
  return true;
}

void CImportSelLineDlg::UpdateButtons() {
  if (!m_pLeft || !m_pRight) return;
  GetDlgItem(IDC_ADD_RECORDS)->setEnabled(m_pLeft->View()->selectionModel()->hasSelection());
  GetDlgItem(IDC_DELETE_RECORDS)->setEnabled(m_pRight->View()->selectionModel()->hasSelection());
}

void CImportSelLineDlg::OnCommand(int id) {
  switch (id) {
    case IDC_ADD_RECORDS: OnAdd(); break;
    case IDC_DELETE_RECORDS: OnDelete(); break;
    case IDC_HELP_BUTTON: AfxGetApp().WinHelp(kHelpSelectRecords, HELP_CONTEXT); break;
    default: break;
  }
}

void CImportSelLineDlg::ShowLimitMessage() const {
  L10nMessageBoxFormat(IDS_IMPORT_LIMIT, MB_OK | MB_ICONEXCLAMATION, 0, {m_nMaxCount});
}

void CImportSelLineDlg::OnAdd() {
  if (!m_pLeft) return;
  const int64_t wanted = int64_t{m_pRight->View()->topLevelItemCount()} +
                         m_pLeft->View()->selectionModel()->selectedRows().size();
  if (wanted > m_nMaxCount) {
    ShowLimitMessage();
    return;
  }
  MoveSelectedRows(*m_pLeft, *m_pRight);
}

void CImportSelLineDlg::OnDelete() {
  if (m_pRight) MoveSelectedRows(*m_pRight, *m_pLeft);
}

void CImportSelLineDlg::MoveSelectedRows(CRecordListView& from, CRecordListView& to) {
  std::vector<CRecordItem*> moving = from.SelectedRows();
  if (moving.empty()) return;
  QTreeWidget* source = from.View();
  QTreeWidget* target = to.View();
  target->clearSelection();

  const int firstRow = source->indexOfTopLevelItem(moving.front());
  QList<QTreeWidgetItem*> moved;
  moved.reserve(static_cast<qsizetype>(moving.size()));
  if (moving.size() <= kRowByRowMoves) {
    // From the last row up, so the rows still to take keep their places.
    for (auto it = moving.rbegin(); it != moving.rend(); ++it) {
      moved.prepend(source->takeTopLevelItem(source->indexOfTopLevelItem(*it)));
    }
  } else {
    QList<QTreeWidgetItem*> all = source->invisibleRootItem()->takeChildren();
    std::vector<bool> isMoving(static_cast<size_t>(all.size()), false);
    // The selected rows were found in display order; mark them by position.
    size_t k = 0;
    for (qsizetype i = 0; i < all.size() && k < moving.size(); ++i) {
      if (all[i] == moving[k]) {
        isMoving[static_cast<size_t>(i)] = true;
        ++k;
      }
    }
    QList<QTreeWidgetItem*> kept;
    kept.reserve(all.size() - static_cast<qsizetype>(moving.size()));
    for (qsizetype i = 0; i < all.size(); ++i) (isMoving[static_cast<size_t>(i)] ? moved : kept).append(all[i]);
    source->addTopLevelItems(kept);
  }

  const int firstNew = target->topLevelItemCount();
  target->addTopLevelItems(moved);
  const int lastNew = target->topLevelItemCount() - 1;
  QItemSelectionModel* targetSelection = target->selectionModel();
  const QAbstractItemModel* model = target->model();
  targetSelection->select(QItemSelection(model->index(firstNew, 0), model->index(lastNew, 0)),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  targetSelection->setCurrentIndex(model->index(lastNew, 0), QItemSelectionModel::NoUpdate);
  target->scrollToItem(target->topLevelItem(lastNew));

  // The row that takes the place of the first one moved is the source's
  // focused row, and selected, so that Add or Delete can go on row by row.
  const int remaining = source->topLevelItemCount();
  if (remaining > 0) {
    QTreeWidgetItem* focus = source->topLevelItem(std::clamp(firstRow, 0, remaining - 1));
    source->setCurrentItem(focus, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  UpdateButtons();
}

void CImportSelLineDlg::OnOK() {
  m_ChosenBook.RemoveAll();
  m_nChosenCount = 0;
  std::fill(m_Selection.begin(), m_Selection.end(), 0);
  const std::vector<int32_t> order = m_pRight ? m_pRight->RowIndexes() : std::vector<int32_t>();
  if (static_cast<int64_t>(order.size()) > m_nMaxCount) {
    ShowLimitMessage();
    return;
  }
  const CImportDestination* destination = FindImportDestination(m_nDestination);
  if (destination && m_pSourceBook) {
    // The chosen records are bounded by the caller's limit (checked above),
    // not by the lists' default limits.
    switch (destination->list) {
      case Kind::MyFax:
        m_ChosenBook.m_MyFax.m_nLimit = m_nMaxCount;
        AppendChosen(m_ChosenBook.m_MyFax, m_pSourceBook->m_MyFax, order, m_Selection, m_nChosenCount);
        break;
      case Kind::Fax:
        m_ChosenBook.m_Fax.m_nLimit = m_nMaxCount;
        AppendChosen(m_ChosenBook.m_Fax, m_pSourceBook->m_Fax, order, m_Selection, m_nChosenCount);
        break;
      case Kind::EMail:
        m_ChosenBook.m_EMail.m_nLimit = m_nMaxCount;
        AppendChosen(m_ChosenBook.m_EMail, m_pSourceBook->m_EMail, order, m_Selection, m_nChosenCount);
        break;
      default: break;
    }
  }
  EndDialog(IDOK);
}

void CImportSelLineDlg::MoveChosenInto(CAbifData& result) {
  result.RemoveAll();
  result.ForEachListPair(m_ChosenBook, [](auto& mine, auto& chosen) {
    const int32_t limit = mine.m_nLimit;
    if (chosen.GetCount() > limit) {
      mine.Append(chosen);  // more than the result holds: as many as fit
    } else {
      std::swap(mine, chosen);
      mine.m_nLimit = limit;
    }
    chosen.RemoveAll();
  });
}

int CImportSelLineDlg::ListUnder(const QPointF& globalPos) const {
  const QPoint at = globalPos.toPoint();
  for (const auto& [list, number] : {std::pair{m_pLeft.get(), 1}, std::pair{m_pRight.get(), 2}}) {
    if (!list) continue;
    QWidget* view = list->View();
    if (view->isVisible() && view->rect().contains(view->mapFromGlobal(at))) return number;
  }
  return 0;
}

void CImportSelLineDlg::OnListBeginDrag(CDlgListCtrl* list, const QPointF& globalPos) {
  if (m_pDragImage) return;
  int source = ListUnder(globalPos);
  if (source == 0) source = list == &m_LeftCtrl ? 1 : 2;
  CRecordListView* view = source == 1 ? m_pLeft.get() : m_pRight.get();
  const std::vector<CRecordItem*> selected = view->SelectedRows();
  if (selected.empty()) return;
  const QPixmap picture = RowPicture(view->View(), selected.front());
  if (picture.isNull()) return;
  m_nDragSource = source;
  auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  image->setObjectName(QStringLiteral("DragImage"));
  image->setAttribute(Qt::WA_TransparentForMouseEvents);
  image->setAttribute(Qt::WA_ShowWithoutActivating);
  image->setAttribute(Qt::WA_DeleteOnClose);
  image->setPixmap(picture);
  image->resize(picture.size());
  image->setWindowOpacity(0.7);
  image->move(globalPos.toPoint());
  image->show();
  m_pDragImage = image;
  grabMouse();
  grabKeyboard();
  QGuiApplication::setOverrideCursor(DragCursor(IDCUR_DRAG_OVER_LIST));
}

void CImportSelLineDlg::OnListMouseMove(const QPointF& globalPos) {
  if (!m_pDragImage) return;
  m_pDragImage->move(globalPos.toPoint());
  QGuiApplication::changeOverrideCursor(DragCursor(ListUnder(globalPos) ? IDCUR_DRAG_OVER_LIST : IDCUR_DRAG_NO_TARGET));
}

void CImportSelLineDlg::EndDrag() {
  if (!m_pDragImage) return;
  releaseMouse();
  releaseKeyboard();
  m_pDragImage->hide();
  delete m_pDragImage.data();
  QGuiApplication::restoreOverrideCursor();
}

void CImportSelLineDlg::OnListLButtonUp(const QPointF& globalPos) {
  if (!m_pDragImage) return;
  EndDrag();
  const int source = m_nDragSource;
  const int target = ListUnder(globalPos);
  m_nDragSource = 0;
  if (source == 1 && target == 2) OnAdd();
  if (source == 2 && target == 1) OnDelete();
}

void CImportSelLineDlg::OnListLButtonDblClk(const QPointF& globalPos) {
  switch (ListUnder(globalPos)) {
    case 1: OnAdd(); break;
    case 2: OnDelete(); break;
    default: break;
  }
}

void CImportSelLineDlg::mouseMoveEvent(QMouseEvent* event) {
  if (m_pDragImage) {
    OnListMouseMove(event->globalPosition());
    return;
  }
  CL10NDialog::mouseMoveEvent(event);
}

void CImportSelLineDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (m_pDragImage && event->button() == Qt::LeftButton) {
    OnListLButtonUp(event->globalPosition());
    return;
  }
  CL10NDialog::mouseReleaseEvent(event);
}

void CImportSelLineDlg::keyPressEvent(QKeyEvent* event) {
  // Escape ends a drag with nothing moved; the dialog stays open.
  if (m_pDragImage && event->key() == Qt::Key_Escape) {
    EndDrag();
    m_nDragSource = 0;
    event->accept();
    return;
  }
  CL10NDialog::keyPressEvent(event);
}

}  // namespace trellis
