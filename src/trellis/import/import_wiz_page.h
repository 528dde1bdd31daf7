// What the four pages of the import wizard share: their page buttons, the
// bold title line, the direction flag set by Back and Next, and help.
#pragma once
#include <cstdint>

#include "trellis/l10n/cl10n_prop_page.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {

class CImportWizard;

// Help contexts of the wizard's pages and of the record selection dialog.
constexpr uint32_t kHelpImportFields = 100000;
constexpr uint32_t kHelpImportConfirm = 100001;
constexpr uint32_t kHelpImportDestination = 100002;
constexpr uint32_t kHelpSelectRecords = 100003;
constexpr uint32_t kHelpImportFileType = 100006;

class CImportWizPage : public CL10NPropPage {
  Q_OBJECT

 public:
  CImportWizPage(int templateId, uint32_t helpContext);

 protected:
  CImportWizard& Wizard() const;

  // Back unless this is the sheet's first page (whose Back button is
  // hidden altogether); Finish on the last page, Next on the others.
  void SetPageButtons();

  // Gives the title line the wizard's bold title font, made from the
  // page's own font the first time a page is created.
  bool OnInitDialog() override;
  // Back clears the wizard's forward flag, Next sets it; pages that check
  // something first call these once they let the user go.
  int OnWizardBack() override;
  int OnWizardNext() override;
  void OnHelp() override;

 private:
  uint32_t m_nHelpContext;
};

}  // namespace trellis
