#include "trellis/import/cimport_wizard.h"

#include <utility>

#include "trellis/core/ctrellis_app.h"
#include "trellis/core/dump_log.h"
#include "trellis/import/chosen_records.h"
#include "trellis/import/destination_list.h"
#include "trellis/import/import_slots.h"
#include "trellis/l10n/ui_host.h"

namespace trellis {

CImportWizard::CImportWizard() {
  AddPage(&m_FileTypePage);
  AddPage(&m_SelectPage);
  AddPage(&m_CsvPage);
  AddPage(&m_ResultPage);
  SetHelpFlag(AfxGetApp().HelpAvailable());
}

CImportWizard::~CImportWizard() = default;

int32_t CImportWizard::DestinationLimit() const {
  int32_t limit = 0;
  WithDestinationList(m_ResultBook, m_nDestination, [&](const auto& list) { limit = list.m_nLimit; });
  return limit;
}

void CImportWizard::ClearResult() {
  m_ResultBook.RemoveAll();
  m_ResultRows.clear();
}

uint32_t RunImportWizard(uint32_t sourceType, std::u16string_view sourcePath, uint32_t destination, CAbifData& book,
                         uint32_t options) {
  // Nobody can answer the wizard: it ends as cancelled before any window
  // is made (no window can be made at all without an application).
  if (!EnsureUiHost() || UnattendedUi()) return ABIF_E_CANCELED;
  CImportWizard wizard;
  wizard.m_nSourceType = sourceType;
  wizard.m_strPath = std::u16string(sourcePath);
  wizard.m_nDestination = destination;
  wizard.m_dwOptions = options;
  wizard.m_nSelectedCount = 0;
  wizard.m_bForward = true;
  wizard.m_nResult = ABIF_E_CANCELED;
  wizard.m_ResultBook.ForEachListPair(
      book, [](auto& mine, auto& callers) { mine.m_nLimit = callers.m_nLimit < 0 ? kNoLimit : callers.m_nLimit; });

  wizard.DoModal();
  if (wizard.m_nResult != 0) return wizard.m_nResult;

  // The new contents are made complete beside the caller's book and then
  // exchanged with them, so a failure on the way leaves the book as it was.
  // Records chosen from the file move over from the wizard's source book
  // rather than being copied: the wizard ends here.
  CAbifData replacement;
  replacement.ForEachListPair(book, [](auto& mine, auto& callers) { mine.m_nLimit = callers.m_nLimit; });
  replacement.Append(wizard.m_ResultBook);
  if (!wizard.m_ResultRows.empty()) {
    MoveChosenRecords(wizard.m_SourceBook, wizard.m_nDestination, wizard.m_ResultRows, replacement);
  }
  book.ForEachListPair(replacement, [](auto& callers, auto& made) { std::swap(callers, made); });
  return 0;
}

}  // namespace trellis
