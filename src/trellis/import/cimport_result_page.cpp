#include "trellis/import/cimport_result_page.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <numeric>
#include <vector>

#include "trellis/core/dump_log.h"
#include "trellis/import/address_source.h"
#include "trellis/import/cimport_sel_line_dlg.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/import/import_slots.h"
#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {

CImportResultWizPage::CImportResultWizPage() : CImportWizPage(IDD_IMPORT_CONFIRM, kHelpImportConfirm) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(kAutoChoiceDelayMs);
  connect(&m_timer, &QTimer::timeout, this, [this] { OnBnClickedBtMapi(); });
}

CImportResultWizPage::~CImportResultWizPage() {
  // The list lets go of the source's rows before the source goes.
  m_pList.reset();
}

bool CImportResultWizPage::OnInitDialog() {
  // The page's controls are new: so are the list's header and rows.
  m_pView = Item<QTreeView>(IDC_RECORD_LIST);
  m_pList = std::make_unique<CRecordListView>(m_pView);
  connect(m_pList.get(), &CRecordListView::HeaderClicked, m_pList.get(), &CRecordListView::SortBy);
  m_pSource.reset();
  return CImportWizPage::OnInitDialog();
}

bool CImportResultWizPage::OnSetActive() {
  SetPageButtons();
  CImportWizard& wizard = Wizard();
  bool changed = false;
  if (wizard.m_nDestination != m_nLastDestination) {
    m_nLastDestination = wizard.m_nDestination;
    changed = true;
  }
  if (wizard.m_nSourceType != m_nLastSourceType) {
    m_nLastSourceType = wizard.m_nSourceType;
    changed = true;
  }
  if (wizard.m_strPath != m_strLastPath) {
    m_strLastPath = wizard.m_strPath;
    changed = true;
  }
  if (changed) {
    wizard.ClearResult();
    wizard.m_nSelectedCount = 0;
  }
  FillList();
  m_timer.start();
  return true;
}

bool CImportResultWizPage::OnKillActive() {
  m_timer.stop();
  return CImportWizPage::OnKillActive();
}

int CImportResultWizPage::OnWizardNext() {
  m_timer.stop();
  return CImportWizPage::OnWizardNext();
}

bool CImportResultWizPage::OnWizardFinish() {
  m_timer.stop();
  Wizard().m_nResult = 0;
  return true;
}

void CImportResultWizPage::OnReset() { m_timer.stop(); }

void CImportResultWizPage::OnCommand(int id) {
  if (id == IDC_RESELECT) OnBnClickedBtMapi();
}

void CImportResultWizPage::FillList() {
  CImportWizard& wizard = Wizard();
  const QString count =
      QString::fromStdU16String(FormatL10n(LoadL10nString(IDS_ITEMS_TO_IMPORT), {wizard.m_nSelectedCount}));
  Item<QLabel>(IDC_RECORD_COUNT)->setText(count);
  // The count line is the list's label; a screen reader names the list by it.
  m_pView->setAccessibleName(count);
  QWidget* reselect = GetDlgItem(IDC_RESELECT);
  reselect->setVisible(true);
  reselect->setEnabled(true);

  // A new source for every filling, as the destination may have changed;
  // the old rows go before the source they read from. Records chosen from
  // the file are shown where they are, in the source book.
  const bool named = !wizard.m_ResultRows.empty();
  auto source =
      std::make_unique<CRecordSource>(wizard.m_nDestination, named ? &wizard.m_SourceBook : &wizard.m_ResultBook);
  m_pList->Reset(source.get());
  m_pSource = std::move(source);
  if (named) {
    m_pList->AddRows(wizard.m_ResultRows);
  } else {
    std::vector<int32_t> rows(static_cast<size_t>(m_pSource->RecordCount()));
    std::iota(rows.begin(), rows.end(), 0);
    m_pList->AddRows(rows);
  }
  m_pList->SortBy(0);
}

bool CImportResultWizPage::RunAddressSourceChoice() {
  CImportWizard& wizard = Wizard();
  // The source adds what the user picks to a book without limits; the
  // caller's limit is applied when it is copied into the result.
  CAbifData picked;
  picked.m_MyFax.m_nLimit = kNoLimit;
  picked.m_Fax.m_nLimit = kNoLimit;
  picked.m_EMail.m_nLimit = kNoLimit;
  const uint32_t rc = RunAddressSource(wizard.m_nSourceType, this, wizard.m_strPath, wizard.m_nDestination, picked);
  if (rc != 0) {
    if (rc == ABIF_E_CANCELED) return true;
    g_DumpLog.Error(LOG_IMP, "OnBnClickedBtMapi: Error(WAB or MAPI) %08x\n", rc);
    L10nMessageBox(IDS_UNABLE_TO_IMPORT, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  wizard.ClearResult();
  const uint32_t appended = wizard.m_ResultBook.Append(picked);
  const CRecordSource source(wizard.m_nDestination, &wizard.m_ResultBook);
  wizard.m_nSelectedCount = source.RecordCount();
  if (appended == ABIF_E_LIMIT) {
    L10nMessageBoxFormat(IDS_IMPORT_LIMIT_CUT, MB_OK | MB_ICONEXCLAMATION, 0, {wizard.DestinationLimit()});
  }
  FillList();
  return true;
}

void CImportResultWizPage::OnBnClickedBtMapi() {
  m_timer.stop();
  g_DumpLog.Info(LOG_IMP, "OnBnClickedBtMapi: Start\n");
  CImportWizard& wizard = Wizard();
  bool failed = false;
  if (wizard.m_nSourceType == IMPORT_SRC_CSV) {
    CImportSelLineDlg dlg(wizard.m_nDestination, &wizard.m_SourceBook, wizard.m_dwOptions, wizard.DestinationLimit(),
                          wizard.m_Selection, this);
    if (dlg.DoModal() == IDOK) {
      wizard.ClearResult();
      wizard.m_ResultRows = dlg.ChosenRows();
      wizard.m_nSelectedCount = dlg.ChosenCount();
      wizard.m_Selection = dlg.Selection();
      FillList();
    }
  } else {
    failed = !RunAddressSourceChoice();
  }
  GetSheet()->SetWizardButtons(PSWIZB_BACK | (failed ? PSWIZB_DISABLEDFINISH : PSWIZB_FINISH));
  g_DumpLog.Info(LOG_IMP, "OnBnClickedBtMapi: End\n");
}

}  // namespace trellis
