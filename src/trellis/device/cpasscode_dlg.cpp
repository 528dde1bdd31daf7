#include "trellis/device/cpasscode_dlg.h"

#include <QLabel>
#include <QLineEdit>

#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

constexpr uint32_t IDS_PANEL_LOCK_SET = 14;
constexpr uint32_t IDS_SCANFAX_LOCK_SET = 15;
constexpr uint32_t IDS_ENTER_4_DIGITS = 52;

}  // namespace

CPasscodeDlg::CPasscodeDlg(bool panelLock) : CL10NDialog(IDD_PASSCODE), m_bPanelLock(panelLock) {}

bool CPasscodeDlg::OnInitDialog() {
  if (auto* edit = Item<QLineEdit>(IDC_PASSCODE_EDIT)) edit->setMaxLength(kPasscodeLength);
  if (!CL10NDialog::OnInitDialog()) return false;
  if (auto* message = Item<QLabel>(IDC_PASSCODE_MESSAGE)) {
    message->setText(
        QString::fromStdU16String(LoadL10nString(m_bPanelLock ? IDS_PANEL_LOCK_SET : IDS_SCANFAX_LOCK_SET)));
  }
  if (QWidget* help = GetDlgItem(IDC_PASSCODE_HELP)) help->setEnabled(AfxGetApp().HelpAvailable());
  if (QWidget* edit = GetDlgItem(IDC_PASSCODE_EDIT)) edit->setFocus();
  return true;
}

bool CPasscodeDlg::DoDataExchange(bool saveAndValidate) {
  auto* edit = Item<QLineEdit>(IDC_PASSCODE_EDIT);
  if (!edit) return false;
  if (saveAndValidate) {
    m_strPassword = edit->text().left(kPasscodeLength);
  } else {
    edit->setText(m_strPassword);
  }
  return true;
}

void CPasscodeDlg::OnOK() {
  if (!UpdateData(true)) return;
  if (m_strPassword.size() != kPasscodeLength) {
    L10nMessageBox(IDS_ENTER_4_DIGITS, MB_OK);
    if (QWidget* edit = GetDlgItem(IDC_PASSCODE_EDIT)) edit->setFocus();
    return;
  }
  EndDialog(IDOK);
}

void CPasscodeDlg::OnCommand(int id) {
  if (id == IDC_PASSCODE_HELP) AfxGetApp().WinHelp(kPasscodeHelpContext, HELP_CONTEXT);
}

}  // namespace trellis
