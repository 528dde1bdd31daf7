// The import wizard: the modal sheet Abif_Import shows, and everything one
// import run holds between its pages.
#pragma once
#include <QFont>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/import/cimport_csv_page.h"
#include "trellis/import/cimport_file_type_page.h"
#include "trellis/import/cimport_result_page.h"
#include "trellis/import/cimport_select_page.h"
#include "trellis/l10n/cl10n_prop_sheet.h"

namespace trellis {

class CImportWizard : public CL10NPropSheet {
  Q_OBJECT

 public:
  CImportWizard();
  ~CImportWizard() override;

  // The limit of the destination's list in m_ResultBook (the caller's).
  int32_t DestinationLimit() const;
  // Forgets the records chosen: empties m_ResultBook (its limits stay) and
  // m_ResultRows.
  void ClearResult();

  bool m_bForward = true;
  CImportFileTypeWizPage m_FileTypePage;
  CImportSelectWizPage m_SelectPage;
  CImportCSVWizPage m_CsvPage;
  CImportResultWizPage m_ResultPage;
  uint32_t m_nSourceType = IMPORT_SRC_CSV;
  std::u16string m_strPath;
  uint32_t m_nDestination = 0;
  uint32_t m_dwOptions = 0;
  CAbifData m_SourceBook;
  std::vector<int32_t> m_Selection;
  int32_t m_nSelectedCount = 0;
  // The records to import: those an address source gave are held in
  // m_ResultBook; those chosen from the CSV file stay in m_SourceBook and are
  // named by m_ResultRows (indexes in its destination list, in the order the
  // user last saw them) until Finish moves them to the caller's book. Only
  // one of the two holds anything.
  CAbifData m_ResultBook;
  std::vector<int32_t> m_ResultRows;
  uint32_t m_nResult = ABIF_E_CANCELED;
  std::optional<QFont> m_TitleFont;
};

// What Abif_Import does once the book is known to be the caller's: runs the
// wizard and, after Finish, replaces the book's contents with the records
// chosen. Any other outcome leaves the book as it was.
uint32_t RunImportWizard(uint32_t sourceType, std::u16string_view sourcePath, uint32_t destination, CAbifData& book,
                         uint32_t options);

}  // namespace trellis
