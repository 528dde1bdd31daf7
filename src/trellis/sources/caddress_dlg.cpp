/*
 * Shows a contact book in a modal dialog and returns the indexes of the entries the user picked.
 * RunAddressDialog creates the dialog and runs it; OnInitDialog fills the entry list and connects
 * typing, double-clicks, keys and selection changes to the methods below. Each row carries its
 * index into the contact book, and AddSelected copies that index to the well, so sorting and
 * filtering cannot mix up entries. Until OnOK gathers the indexes into m_chosen, the well's rows
 * are the only record of the choice.
 */
#include "trellis/sources/caddress_dlg.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "dialogkit/dialog_builder.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"
#include "trellis/l10n/ui_host.h"
#include "trellis/sources/contact_addr_book.h"

namespace trellis {

namespace {

// The book index is kept as data of column 0, in both the entry list and the well.
constexpr int kIndexRole = Qt::UserRole;

QString Str(uint32_t id) { return QString::fromStdU16String(LoadL10nString(id)); }

// A row without this data would read as 0, which is a valid index, so any code that creates a row
// must set it.
uint32_t IndexOf(const QTreeWidgetItem* item) { return item->data(0, kIndexRole).toUInt(); }

// A name shows on one line, whatever line breaks it carries.
QString OneLine(const std::u16string& text) {
  QString s = QString::fromStdU16String(text);
  // The pair has to go first: replaced one by one, "A\r\nB" would get two spaces instead of one.
  s.replace(QLatin1String("\r\n"), QLatin1String(" "));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return s;
}

// The kind column as wide as its widest text, the address column at least
// as wide as its title and otherwise a little more than half of what is
// left (addresses run longer than names), the name the rest: no title is
// cut off in any language.
void SizeColumns(QTreeWidget* view, const QStringList& kinds) {
  QHeaderView* header = view->header();
  const QFontMetrics metrics = header->fontMetrics();
  constexpr int kMargin = 24;  // padding and the sort mark
  // Room for the columns beside a vertical scroll bar; the list never
  // scrolls sideways.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll bar's width is taken off whether or not it is visible. A view 600 wide with a frame
  // of 1 and a bar of 16 gives 600 - 2 - 16 - 2 = 580.
  const int room = view->width() - 2 * view->frameWidth() -
                   view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) - 2;
  int kind = metrics.horizontalAdvance(view->headerItem()->text(2));
  // Titles are drawn in the header's font and cells in the view's, so each is measured with its
  // own metrics.
  for (const QString& k : kinds) kind = std::max(kind, view->fontMetrics().horizontalAdvance(k));
  kind += kMargin;
  // With room 580 and kind 94, the address gets 486 x 55 / 100 = 267 and the name the remaining
  // 219. Multiplying first keeps the integer division from losing the share.
  const int address =
      std::max(metrics.horizontalAdvance(view->headerItem()->text(1)) + kMargin, (room - kind) * 55 / 100);
  // The kind column is never sized directly: it is the last section and stretches over what the
  // other two leave.
  header->setStretchLastSection(true);
  header->resizeSection(
      0, std::max(room - kind - address, metrics.horizontalAdvance(view->headerItem()->text(0)) + kMargin));
  header->resizeSection(1, address);
}

}  // namespace

// The book is held by reference and must outlive the dialog; the parameters are copied.
CAddressDlg::CAddressDlg(const CContactBook& book, const CAdrParm& parm, QWidget* parent)
    : CL10NDialog(IDD_ADDRESS_SELECT, parent), m_book(book), m_parm(parm) {}

// Looked up by control id at each call. OnInitDialog checks both lists once, and the other methods
// use them without a check.
QTreeWidget* CAddressDlg::Entries() const { return Item<QTreeWidget>(IDC_ADDRESS_ENTRIES); }
QTreeWidget* CAddressDlg::Well() const { return Item<QTreeWidget>(IDC_ADDRESS_WELL); }

bool CAddressDlg::OnInitDialog() {
  if (!CL10NDialog::OnInitDialog()) return false;
  QTreeWidget* entries = Entries();
  QTreeWidget* well = Well();
  auto* find = Item<QLineEdit>(IDC_ADDRESS_FIND);
  if (!entries || !well || !find) {
    // -1 is neither IDOK nor IDCANCEL, so RunAddressDialog reports it as MAPI_E_CALL_FAILED rather
    // than as a cancel by the user.
    EndDialog(-1);
    return false;
  }
  // The texts the address book was handed: caption, well title, button.
  if (!m_parm.strCaption.empty()) setWindowTitle(QString::fromStdU16String(m_parm.strCaption));
  if (auto* title = Item<QLabel>(IDC_ADDRESS_WELL_TITLE)) {
    title->setText(QString::fromStdU16String(m_parm.strDestWellsTitle));
  }
  if (auto* select = Item<QPushButton>(IDC_ADDRESS_SELECT)) {
    // Only the first title is used, as there is one well. Without titles the button shows just the
    // arrow.
    const QString label = m_parm.destTitles.empty() ? QString() : QString::fromStdU16String(m_parm.destTitles[0]);
    select->setText(label + QStringLiteral(" ->"));
  }

  // The kind column's title is the entry list's own text in the template.
  const LanguageResources* lang = CResourceCatalog::Library().FindLanguage(LanguageOfRun());
  const QString kindTitle =
      lang ? ControlTextOf(CResourceCatalog::Library().FindTexts(*lang, IDD_ADDRESS_SELECT), IDC_ADDRESS_ENTRIES)
           : QString();
  entries->setColumnCount(3);
  entries->setHeaderLabels({Str(IDS_PCFAX_NAME), Str(IDS_EMAIL_ADDRESS), kindTitle});
  // Must follow setHeaderLabels, because the widths are measured from the titles, and the texts
  // passed here must be those FillEntries puts in the kind column.
  SizeColumns(entries, {Str(IDS_CONTACT), Str(IDS_GROUP)});
  well->setColumnCount(1);
  well->setHeaderLabels({Str(IDS_PCFAX_NAME)});
  well->header()->setStretchLastSection(true);

  FillEntries();
  connect(find, &QLineEdit::textChanged, this, &CAddressDlg::Find);
  connect(entries, &QTreeWidget::itemDoubleClicked, this, [this] { AddSelected(); });
  connect(well, &QTreeWidget::itemDoubleClicked, this, [this] { RemoveSelected(); });
  connect(entries, &QTreeWidget::itemSelectionChanged, this, &CAddressDlg::UpdateButtons);
  connect(well, &QTreeWidget::itemSelectionChanged, this, &CAddressDlg::UpdateButtons);
  // The widget context limits the key to the moment the list itself has the focus, so Return typed
  // in the search field adds nothing. Delete is bound to the well in the same way.
  auto* addKey = new QShortcut(QKeySequence(Qt::Key_Return), entries, nullptr, nullptr, Qt::WidgetShortcut);
  connect(addKey, &QShortcut::activated, this, [this] { AddSelected(); });
  auto* removeKey = new QShortcut(QKeySequence::Delete, well, nullptr, nullptr, Qt::WidgetShortcut);
  connect(removeKey, &QShortcut::activated, this, [this] { RemoveSelected(); });
  // No selection signal has arrived yet, so the buttons get their first state here.
  UpdateButtons();
  find->setFocus();
  return true;
}

void CAddressDlg::FillEntries() {
  QTreeWidget* entries = Entries();
  const QString contact = Str(IDS_CONTACT);
  const QString group = Str(IDS_GROUP);
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(m_book.Count()));
  for (uint32_t i = 0; i < m_book.Count(); ++i) {
    const CContactEntry& entry = m_book.Entry(i);
    // Unlisted entries get no row but still count, so a row's position must never be taken for the
    // book index.
    if (!entry.bListed) continue;
    const bool isList = entry.nObjectType == MAPI_DISTLIST;
    auto* row = new QTreeWidgetItem(
        QStringList{OneLine(m_book.DisplayName(i)), OneLine(m_book.EMailAddress(i)), isList ? group : contact});
    row->setData(0, kIndexRole, i);
    rows.push_back(row);
  }
  entries->addTopLevelItems(rows);
  // Switched on after the rows are in, so they are sorted once instead of being placed one at a
  // time.
  entries->setSortingEnabled(true);
  entries->sortByColumn(0, Qt::AscendingOrder);
}

void CAddressDlg::Find(const QString& text) {
  QTreeWidget* entries = Entries();
  const QString needle = text.trimmed();
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < entries->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = entries->topLevelItem(i);
    // Either the name or the address may match, in any case; a search text of blanks only counts
    // as empty and shows all rows.
    const bool match = needle.isEmpty() || row->text(0).contains(needle, Qt::CaseInsensitive) ||
                       row->text(1).contains(needle, Qt::CaseInsensitive);
    row->setHidden(!match);
    if (match && first == nullptr) first = row;
  }
  // Drops the old selection, which could otherwise stay on rows that have just been hidden. The
  // first match, in sorted order, is selected instead, unless the search text is empty.
  entries->clearSelection();
  if (first != nullptr && !needle.isEmpty()) {
    entries->setCurrentItem(first);
    first->setSelected(true);
    entries->scrollToItem(first);
  }
  UpdateButtons();
}

// Compares indexes, not names, so two different contacts with the same name can both be chosen.
bool CAddressDlg::InWell(uint32_t index) const {
  QTreeWidget* well = Well();
  for (int i = 0; i < well->topLevelItemCount(); ++i) {
    if (IndexOf(well->topLevelItem(i)) == index) return true;
  }
  return false;
}

void CAddressDlg::AddSelected() {
  QTreeWidget* entries = Entries();
  QTreeWidget* well = Well();
  // In the order the user sees them.
  for (int i = 0; i < entries->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = entries->topLevelItem(i);
    if (!row->isSelected() || row->isHidden()) continue;
    const uint32_t index = IndexOf(row);
    if (InWell(index)) continue;  // an address is imported once
    // The row stays in the entry list; the well gets a new one at its end, so the well keeps the
    // order of choosing.
    auto* chosen = new QTreeWidgetItem(QStringList{row->text(0)});
    chosen->setData(0, kIndexRole, index);
    well->addTopLevelItem(chosen);
  }
  UpdateButtons();
}

void CAddressDlg::RemoveSelected() {
  // Deleting an item takes it out of its tree, and selectedItems has returned a list of its own,
  // so the loop is not disturbed.
  for (QTreeWidgetItem* row : Well()->selectedItems()) delete row;
  UpdateButtons();
}

void CAddressDlg::UpdateButtons() {
  bool anyEntry = false;
  // Same test as in AddSelected: a hidden row does not count, so the button is enabled only when
  // there is a visible row to add.
  for (QTreeWidgetItem* row : Entries()->selectedItems()) anyEntry |= !row->isHidden();
  if (QWidget* select = GetDlgItem(IDC_ADDRESS_SELECT)) select->setEnabled(anyEntry);
  if (QWidget* remove = GetDlgItem(IDC_ADDRESS_REMOVE)) remove->setEnabled(!Well()->selectedItems().isEmpty());
}

void CAddressDlg::OnCommand(int id) {
  if (id == IDC_ADDRESS_SELECT) AddSelected();
  else if (id == IDC_ADDRESS_REMOVE) RemoveSelected();
}

void CAddressDlg::OnOK() {
  // Only the well counts. A row merely selected in the entry list is not returned, and an empty
  // well gives an empty result with IDOK.
  m_chosen.clear();
  QTreeWidget* well = Well();
  for (int i = 0; i < well->topLevelItemCount(); ++i) m_chosen.push_back(IndexOf(well->topLevelItem(i)));
  EndDialog(IDOK);
}

HRESULT RunAddressDialog(QWidget* parent, const CAdrParm& parm, const CContactBook& book,
                         std::vector<uint32_t>& chosen) {
  // Cleared before anything can fail, so the caller finds old indexes in it on no path.
  chosen.clear();
  if (!EnsureUiHost()) return MAPI_E_USER_CANCEL;  // nobody can answer
  CAddressDlg dialog(book, parm, parent);
  const int result = dialog.DoModal();
  if (result == IDOK) {
    chosen = dialog.Chosen();
    return S_OK;
  }
  return result == IDCANCEL ? MAPI_E_USER_CANCEL : MAPI_E_CALL_FAILED;
}

}  // namespace trellis
