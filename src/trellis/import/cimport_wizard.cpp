#include "trellis/import/cimport_wizard.h"

#include <utility>

#include "trellis/core/ctrellis_app.h"
#include "trellis/core/dump_log.h"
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
  const CImportDestination* d = FindImportDestination(m_nDestination);
  if (!d) return 0;
  switch (d->list) {
    case Kind::MyFax: return m_ResultBook.m_MyFax.m_nLimit;
    case Kind::Fax: return m_ResultBook.m_Fax.m_nLimit;
    case Kind::EMail: return m_ResultBook.m_EMail.m_nLimit;
    default: return 0;
  }
}

uint32_t RunImportWizard(uint32_t sourceType, std::u16string_view sourcePath, uint32_t destination,
                         CAbifData& book, uint32_t options) {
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
  wizard.m_ResultBook.ForEachListPair(book, [](auto& mine, auto& callers) {
    mine.m_nLimit = callers.m_nLimit < 0 ? kNoLimit : callers.m_nLimit;
  });

  wizard.DoModal();
  if (wizard.m_nResult != 0) return wizard.m_nResult;

  // The new contents are made complete beside the caller's book and then
  // exchanged with them, so a failure on the way leaves the book as it was.
  CAbifData replacement;
  replacement.ForEachListPair(book, [](auto& mine, auto& callers) { mine.m_nLimit = callers.m_nLimit; });
  replacement.Append(wizard.m_ResultBook);
  book.ForEachListPair(replacement, [](auto& callers, auto& made) { std::swap(callers, made); });
  return 0;
}

}  // namespace trellis
