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
  CAbifData m_ResultBook;
  uint32_t m_nResult = ABIF_E_CANCELED;
  std::optional<QFont> m_TitleFont;
};

// What Abif_Import does once the book is known to be the caller's: runs the
// wizard and, after Finish, replaces the book's contents with the records
// chosen. Any other outcome leaves the book as it was.
uint32_t RunImportWizard(uint32_t sourceType, std::u16string_view sourcePath, uint32_t destination,
                         CAbifData& book, uint32_t options);

}  // namespace trellis
