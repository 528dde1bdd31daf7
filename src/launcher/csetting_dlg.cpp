#include "launcher/csetting_dlg.h"

#include <QCheckBox>

#include "launcher/clauncher_setting_data.h"
#include "launcher/launcher_ids.h"

namespace launcher {

CSettingDlg::CSettingDlg(const CLauncherResources& resources, QWidget* parent)
    : CTemplateDialog(IDD_SETTING_DIALOG, resources, parent) {}

void CSettingDlg::DoDataExchange(bool save) {
  const std::pair<int, int*> boxes[] = {
      {IDC_HIDE_AT_START, &m_bHideAtStart}, {IDC_STARTUP, &m_bStartup}, {IDC_HIDE_ON_CLOSE, &m_bHideOnClose}};
  for (const auto& [id, member] : boxes) {
    auto* box = Item<QCheckBox>(id);
    if (box == nullptr) continue;
    if (save) *member = box->isChecked() ? 1 : 0;
    else box->setChecked(*member != 0);
  }
}

void CSettingDlg::OnInitDialog() { DoDataExchange(false); }

void CSettingDlg::OnOK() {
  DoDataExchange(true);
  CTemplateDialog::OnOK();
}

int CSettingDlg::Run(CLauncherSettingData& settings) {
  m_bStartup = settings.GetStartup();
  m_bHideAtStart = settings.GetLauncherState();
  m_bHideOnClose = settings.GetShowSysTray();
  const int result = DoModal();
  if (result == IDOK) {
    settings.SetStartup(m_bStartup);
    settings.SetLauncherState(m_bHideAtStart);
    settings.SetShowSysTray(m_bHideOnClose);
  }
  return result;
}

}  // namespace launcher
