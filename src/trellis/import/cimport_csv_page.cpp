#include "trellis/import/cimport_csv_page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "trellis/import/cimport_wizard.h"
#include "trellis/import/csv_import.h"
#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

QString L10n(uint32_t id) { return QString::fromStdU16String(LoadL10nString(id)); }

// What the page shows for a destination: its title, the labels of its rows
// and the names of its two required fields for the warning.
struct CFieldPageTexts {
  uint32_t destination;
  uint32_t title;
  int rows;
  uint32_t labels[4];
  uint32_t requiredNames[2];
};

constexpr CFieldPageTexts kTexts[] = {
    {IMPORT_DEST_FAX_ONLY,
     IDS_ASSIGN_TITLE_FAX,
     2,
     {IDS_FAX_ONLY_NAME_LABEL, IDS_FAX_ONLY_PHONE_LABEL, 0, 0},
     {IDS_FAX_ONLY_NAME, IDS_FAX_ONLY_PHONE}},
    {IMPORT_DEST_PCFAX,
     IDS_ASSIGN_TITLE_PCFAX,
     4,
     {IDS_PCFAX_NAME_LABEL, IDS_PCFAX_PHONE_LABEL, IDS_PCFAX_COMPANY_LABEL, IDS_PCFAX_NOTE_LABEL},
     {IDS_PCFAX_NAME, IDS_PCFAX_PHONE}},
    {IMPORT_DEST_FAX,
     IDS_ASSIGN_TITLE_FAX,
     2,
     {IDS_FAX_NAME_LABEL, IDS_FAX_PHONE_LABEL, 0, 0},
     {IDS_FAX_NAME, IDS_FAX_PHONE}},
    {IMPORT_DEST_EMAIL,
     IDS_ASSIGN_TITLE_EMAIL,
     2,
     {IDS_EMAIL_NAME_LABEL, IDS_EMAIL_ADDRESS_LABEL, 0, 0},
     {IDS_EMAIL_NAME, IDS_EMAIL_ADDRESS}},
};

const CFieldPageTexts* TextsOf(uint32_t destination) {
  for (const CFieldPageTexts& t : kTexts) {
    if (t.destination == destination) return &t;
  }
  return nullptr;
}

}  // namespace

CImportCSVWizPage::CImportCSVWizPage() : CImportWizPage(IDD_IMPORT_FIELDS, kHelpImportFields) {}

bool CImportCSVWizPage::OnInitDialog() {
  m_pColumnList = Item<QListWidget>(IDC_COLUMN_LIST);
  return CImportWizPage::OnInitDialog();
}

bool CImportCSVWizPage::TitleRowTicked() const { return Item<QCheckBox>(IDC_FIRST_ROW_TITLE)->isChecked(); }

void CImportCSVWizPage::OnCommand(int id) {
  if (id >= IDC_ASSIGN_FIRST && id < IDC_ASSIGN_FIRST + kSlotRows) OnAssign(id - IDC_ASSIGN_FIRST);
}

void CImportCSVWizPage::ShowRows(int count) {
  for (int r = 0; r < kSlotRows; ++r) {
    const bool shown = r < count;
    for (const int id : {IDC_SLOT_TITLE_FIRST + r, IDC_ASSIGN_FIRST + r, IDC_SLOT_VALUE_FIRST + r}) {
      QWidget* w = GetDlgItem(id);
      w->setVisible(shown);
      w->setEnabled(shown);
    }
    if (shown) Item<QAbstractButton>(IDC_ASSIGN_FIRST + r)->setText(L10n(IDS_ASSIGN));
  }
}

void CImportCSVWizPage::ShowSlot(int slot) {
  const int32_t column = m_anColumn.anColumn[static_cast<size_t>(slot)];
  auto* value = Item<QLineEdit>(IDC_SLOT_VALUE_FIRST + slot);
  auto* button = Item<QAbstractButton>(IDC_ASSIGN_FIRST + slot);
  if (column >= 0 && column < m_pColumnList->count()) {
    value->setText(m_pColumnList->item(column)->text());
    value->setCursorPosition(0);
    button->setText(L10n(IDS_UNASSIGN));
  } else {
    value->clear();
    button->setText(L10n(IDS_ASSIGN));
  }
}

bool CImportCSVWizPage::OnSetActive() {
  SetPageButtons();
  CImportWizard& wizard = Wizard();
  if (wizard.m_nSourceType != IMPORT_SRC_CSV) return false;

  m_bChanged = false;
  if (wizard.m_nDestination != m_nLastDestination) {
    m_nLastDestination = wizard.m_nDestination;
    m_bChanged = true;
  }
  if (wizard.m_nSourceType != m_nLastSourceType) {
    m_nLastSourceType = wizard.m_nSourceType;
    m_bChanged = true;
  }
  if (wizard.m_strPath != m_strLastPath) {
    m_strLastPath = wizard.m_strPath;
    m_bChanged = true;
  }
  if (m_bChanged) m_anColumn = CColumnAssignment{};
  m_anShownColumn = m_anColumn.anColumn;

  if (wizard.m_bForward) {
    const uint32_t rc = ReadCsvFirstLine(wizard.m_strPath, m_astrFirstRecord);
    if (rc != 0) {
      // The file changed or vanished since the first page checked it: the
      // wizard ends with the reason.
      wizard.m_nResult = rc;
      wizard.PressButton(ID_SHEET_CANCEL);
    }
  }

  const CFieldPageTexts* texts = TextsOf(wizard.m_nDestination);
  Item<QLabel>(IDC_PAGE_TITLE)->setText(texts ? L10n(texts->title) : QString());
  ShowRows(texts ? texts->rows : 0);
  for (int r = 0; texts && r < texts->rows; ++r)
    Item<QLabel>(IDC_SLOT_TITLE_FIRST + r)->setText(L10n(texts->labels[r]));

  m_pColumnList->clear();
  QStringList entries;
  entries.reserve(m_astrFirstRecord.GetSize());
  for (const std::u16string& field : m_astrFirstRecord) {
    entries << QString::fromStdU16String(field).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  }
  m_pColumnList->addItems(entries);
  if (m_pColumnList->count() > 0) m_pColumnList->setCurrentRow(0);
  for (int slot = 0; slot < kImportSlotCount; ++slot) ShowSlot(slot);
  return true;
}

void CImportCSVWizPage::OnAssign(int slot) {
  int32_t& column = m_anColumn.anColumn[static_cast<size_t>(slot)];
  if (column != -1) {
    column = -1;
    ShowSlot(slot);
    return;
  }
  const int selected = m_pColumnList->currentRow();
  if (selected < 0 || !m_pColumnList->currentItem()->isSelected()) return;
  // A column fills one field at most.
  for (int other = 0; other < kImportSlotCount; ++other) {
    if (other != slot && m_anColumn.anColumn[static_cast<size_t>(other)] == selected) {
      m_anColumn.anColumn[static_cast<size_t>(other)] = -1;
      ShowSlot(other);
    }
  }
  column = selected;
  ShowSlot(slot);
}

int CImportCSVWizPage::OnWizardNext() {
  CImportWizard& wizard = Wizard();
  const CFieldPageTexts* texts = TextsOf(wizard.m_nDestination);
  if (m_anColumn.anColumn[0] == -1 || m_anColumn.anColumn[1] == -1) {
    std::u16string text = LoadL10nString(IDS_ASSIGN_WARNING_HEAD);
    for (int slot = 0; slot < 2; ++slot) {
      if (m_anColumn.anColumn[static_cast<size_t>(slot)] != -1) continue;
      const std::u16string name = texts ? LoadL10nString(texts->requiredNames[slot]) : std::u16string();
      text += FormatL10n(LoadL10nString(IDS_ASSIGN_WARNING_LINE), {name});
    }
    L10nMessageBoxText(text, MB_OK | MB_ICONEXCLAMATION);
    return -1;
  }
  if (m_anColumn.anColumn != m_anShownColumn || TitleRowTicked() != m_bTitleLastRead || !m_bSourceRead) {
    m_bChanged = true;
  }
  if (m_bChanged) {
    const bool title = TitleRowTicked();
    const uint32_t rc = ReadCsvAll(wizard.m_strPath, wizard.m_nDestination, wizard.m_SourceBook, m_anColumn, title);
    m_bTitleLastRead = title;
    // Whatever was chosen from an earlier reading no longer matches the
    // source book, also when this reading stopped half-way.
    wizard.ClearResult();
    wizard.m_nSelectedCount = 0;
    wizard.m_Selection.clear();
    m_bSourceRead = rc == 0;
    if (rc != 0) {
      L10nMessageBox(IDS_CSV_UNREADABLE, MB_OK | MB_ICONEXCLAMATION);
      return -1;
    }
    m_bChanged = false;
  }
  return CImportWizPage::OnWizardNext();
}

}  // namespace trellis
