#include "trellis/device/cpasscode_dlg.h"

#include <QLabel>
#include <QLineEdit>

#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {}  // namespace

CPasscodeDlg::CPasscodeDlg(bool panelLock) : CL10NDialog(IDD_PASSWORD), m_bPanelLock(panelLock) {}

bool CPasscodeDlg::OnInitDialog() {
  if (auto* edit = Item<QLineEdit>(IDC_PASSWORD)) edit->setMaxLength(kPasscodeLength);
  if (!CL10NDialog::OnInitDialog()) return false;
  if (auto* message = Item<QLabel>(IDC_PASSWORD_MESSAGE)) {
    message->setText(
        QString::fromStdU16String(LoadL10nString(m_bPanelLock ? IDS_PANEL_LOCK_PASSWORD : IDS_SCAN_FAX_LOCK_PASSWORD)));
  }
  if (QWidget* help = GetDlgItem(IDC_HELP_BUTTON)) help->setEnabled(AfxGetApp().HelpAvailable());
  if (QWidget* edit = GetDlgItem(IDC_PASSWORD)) edit->setFocus();
  return true;
}

bool CPasscodeDlg::DoDataExchange(bool saveAndValidate) {
  auto* edit = Item<QLineEdit>(IDC_PASSWORD);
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
    L10nMessageBox(IDS_ENTER_FOUR_DIGITS, MB_OK);
    if (QWidget* edit = GetDlgItem(IDC_PASSWORD)) edit->setFocus();
    return;
  }
  EndDialog(IDOK);
}

void CPasscodeDlg::OnCommand(int id) {
  if (id == IDC_HELP_BUTTON) AfxGetApp().WinHelp(kPasscodeHelpContext, HELP_CONTEXT);
}

}  // namespace trellis
