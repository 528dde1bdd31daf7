#include "trellis/import/import_wiz_page.h"

#include <QPushButton>

#include "trellis/core/ctrellis_app.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {

CImportWizPage::CImportWizPage(int templateId, uint32_t helpContext)
    : CL10NPropPage(templateId), m_nHelpContext(helpContext) {
  SetHelpFlag(AfxGetApp().HelpAvailable());
}

CImportWizard& CImportWizPage::Wizard() const { return *static_cast<CImportWizard*>(GetSheet()); }

void CImportWizPage::SetPageButtons() {
  CL10NPropSheet* sheet = GetSheet();
  const bool first = sheet->GetPage(0) == this;
  const bool last = sheet->GetPage(sheet->GetPageCount() - 1) == this;
  sheet->Button(ID_WIZBACK)->setVisible(!first);
  sheet->SetWizardButtons((first ? 0 : PSWIZB_BACK) | (last ? PSWIZB_FINISH : PSWIZB_NEXT));
}

bool CImportWizPage::OnInitDialog() {
  CImportWizard& wizard = Wizard();
  if (!wizard.m_TitleFont) {
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    wizard.m_TitleFont = bold;
  }
  if (QWidget* title = GetDlgItem(IDC_PAGE_TITLE)) title->setFont(*wizard.m_TitleFont);
  return CL10NPropPage::OnInitDialog();
}

int CImportWizPage::OnWizardBack() {
  Wizard().m_bForward = false;
  return 0;
}

int CImportWizPage::OnWizardNext() {
  Wizard().m_bForward = true;
  return 0;
}

void CImportWizPage::OnHelp() { AfxGetApp().WinHelp(m_nHelpContext, HELP_CONTEXT); }

}  // namespace trellis
