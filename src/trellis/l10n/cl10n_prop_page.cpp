#include "trellis/l10n/cl10n_prop_page.h"

#include <QPushButton>

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_units.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/cl10n_dialog.h"

namespace trellis {
namespace {

constexpr uint32_t kHelpResourceBase = 0x20000;

}  // namespace

CL10NPropPage::CL10NPropPage(int templateId, const CResourceCatalog& catalog)
    : m_catalog(catalog), m_nTemplateId(templateId) {
  setObjectName(QString::number(templateId));
}

CL10NPropPage::~CL10NPropPage() = default;

QWidget* CL10NPropPage::GetDlgItem(int id) const {
  const QString name = QString::number(id);
  for (QWidget* w : m_controls) {
    if (w->objectName() == name) return w;
  }
  return nullptr;
}

void CL10NPropPage::Create(const DialogTemplate& tmpl, const DialogTexts* texts, const QFont& sheetFont) {
  Destroy();
  // The page takes the sheet's font, so every page of a sheet is laid out in
  // the same units whatever font its template names.
  setFont(sheetFont);
  const CDialogUnits units(sheetFont);
  m_strCaption = texts ? QString::fromUtf16(texts->caption) : QString();
  setFixedSize(TemplateClientSize(tmpl, units));
  m_controls = BuildDialogControls(this, tmpl, texts, units);
  for (QWidget* w : m_controls) {
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      // Buttons of a page never act as the sheet's default button.
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, &CL10NPropPage::OnButtonClicked);
    }
  }
  m_bCreated = true;
  OnInitDialog();
}

void CL10NPropPage::Destroy() {
  for (QWidget* w : m_controls) delete w;
  m_controls.clear();
  m_bCreated = false;
}

bool CL10NPropPage::OnInitDialog() {
  // The same rule as for dialogs: the standard Help button of a page shows
  // only when the library has a help file.
  if (QWidget* help = GetDlgItem(ID_HELP)) help->setVisible(AfxGetApp().HelpAvailable());
  return UpdateData(false);
}
bool CL10NPropPage::DoDataExchange(bool) { return true; }
bool CL10NPropPage::UpdateData(bool saveAndValidate) { return DoDataExchange(saveAndValidate); }
bool CL10NPropPage::OnSetActive() { return true; }
bool CL10NPropPage::OnKillActive() { return UpdateData(true); }
int CL10NPropPage::OnWizardNext() { return 0; }
int CL10NPropPage::OnWizardBack() { return 0; }
bool CL10NPropPage::OnWizardFinish() { return true; }
bool CL10NPropPage::OnQueryCancel() { return true; }
void CL10NPropPage::OnReset() {}
void CL10NPropPage::OnHelp() {
  AfxGetApp().WinHelp(kHelpResourceBase + static_cast<uint32_t>(m_nTemplateId), HELP_CONTEXT);
}
void CL10NPropPage::OnCommand(int) {}

void CL10NPropPage::OnButtonClicked() {
  auto* button = qobject_cast<QPushButton*>(sender());
  bool ok = false;
  const int id = button ? button->objectName().toInt(&ok) : 0;
  if (ok) OnCommand(id);
}

}  // namespace trellis
