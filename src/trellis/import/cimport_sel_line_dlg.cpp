#include "trellis/import/cimport_sel_line_dlg.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "dialogkit/dialog_builder.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/import/chosen_records.h"
#include "trellis/import/destination_list.h"
#include "trellis/import/import_slots.h"
#include "trellis/import/import_wiz_page.h"
#include "trellis/l10n/message_box.h"

namespace trellis {
namespace {

// Every column of the dialog's lists is this wide, or wider for its title.
constexpr int kColumnWidth = 100;
// A picture of a row as it is dragged: its image and first cell.
QPixmap RowPicture(const QTreeView* view, int row) {
  const QFontMetrics fm(view->font());
  const QModelIndex cell = view->model()->index(row, 0);
  const QString text = cell.data(Qt::DisplayRole).toString();
  const QIcon icon = cell.data(Qt::DecorationRole).value<QIcon>();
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
  // The lists let go of m_source's rows as they go, before m_source.
  EndDrag();
}

bool CImportSelLineDlg::OnInitDialog() {
  if (!CL10NDialog::OnInitDialog()) return false;
  auto* left = Item<QTreeView>(IDC_AVAILABLE_LIST);
  auto* right = Item<QTreeView>(IDC_CHOSEN_LIST);
  m_pLeft = std::make_unique<CRecordListView>(left, kColumnWidth);
  m_pRight = std::make_unique<CRecordListView>(right, kColumnWidth);
  m_LeftCtrl.SubclassDlgItem(left, this);
  m_RightCtrl.SubclassDlgItem(right, this);
  for (CRecordListView* list : {m_pLeft.get(), m_pRight.get()}) {
    list->View()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->View()->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->Reset(&m_source);
    connect(list, &CRecordListView::HeaderClicked, list, &CRecordListView::SortBy);
    connect(list->View()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CImportSelLineDlg::UpdateButtons);
  }

  std::vector<int32_t> chosen, available;
  for (size_t i = 0; i < m_Selection.size(); ++i)
    (m_Selection[i] == 1 ? chosen : available).push_back(static_cast<int32_t>(i));
  m_pRight->AddRows(chosen);
  m_pLeft->AddRows(available);
  if ((m_dwOptions & IMPORT_OPT_PRESELECT) && m_pLeft->RowCount() > 0) left->selectAll();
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
  const int64_t wanted = int64_t{m_pRight->RowCount()} + m_pLeft->SelectedCount();
  if (wanted > m_nMaxCount) {
    ShowLimitMessage();
    return;
  }
  m_pLeft->MoveSelectedTo(*m_pRight);
  UpdateButtons();
}

void CImportSelLineDlg::OnDelete() {
  if (!m_pRight) return;
  m_pRight->MoveSelectedTo(*m_pLeft);
  UpdateButtons();
}

void CImportSelLineDlg::OnOK() {
  m_ChosenRows.clear();
  m_nChosenCount = 0;
  std::fill(m_Selection.begin(), m_Selection.end(), 0);
  static const std::vector<int32_t> kNone;
  const std::vector<int32_t>& order = m_pRight ? m_pRight->RowIndexes() : kNone;
  if (static_cast<int64_t>(order.size()) > m_nMaxCount) {
    ShowLimitMessage();
    return;
  }
  // The chosen records are bounded by the caller's limit (checked above),
  // not by the lists' default limits; each row names a record of the source.
  m_ChosenRows.reserve(order.size());
  for (const int32_t index : order) {
    if (index < 0 || static_cast<size_t>(index) >= m_Selection.size() || m_Selection[static_cast<size_t>(index)]) {
      continue;
    }
    m_Selection[static_cast<size_t>(index)] = 1;
    m_ChosenRows.push_back(index);
  }
  m_nChosenCount = static_cast<int32_t>(m_ChosenRows.size());
  EndDialog(IDOK);
}

CAbifData CImportSelLineDlg::ChosenBook() const {
  CAbifData chosen;
  WithDestinationList(chosen, m_nDestination, [&](auto& list) { list.m_nLimit = m_nMaxCount; });
  if (m_pSourceBook) CopyChosenRecords(*m_pSourceBook, m_nDestination, m_ChosenRows, chosen);
  return chosen;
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
  const std::vector<int> selected = view->SelectedRows();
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
