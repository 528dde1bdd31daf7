// CPasscodeDlg: asks the user for the device's 4-digit lock password.
#pragma once
#include <QString>

#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {

// Help context of the password dialog.
constexpr uint32_t kPasscodeHelpContext = 100004;
constexpr int kPasscodeLength = 4;

class CPasscodeDlg : public CL10NDialog {
  Q_OBJECT

 public:
  // `panelLock`: the panel lock password is asked for, else the scan/fax
  // lock password.
  explicit CPasscodeDlg(bool panelLock);

  // After DoModal returned IDOK: the 4 digits entered.
  const QString& Password() const { return m_strPassword; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(bool saveAndValidate) override;
  void OnOK() override;
  void OnCommand(int id) override;

 private:
  QString m_strPassword;
  bool m_bPanelLock;
};

}  // namespace trellis
