// The launcher's settings: start at log-on, hide at start, hide on close.
#pragma once
#include "launcher/template_dialog.h"

namespace launcher {

class CLauncherSettingData;

class CSettingDlg : public CTemplateDialog {
  Q_OBJECT

 public:
  explicit CSettingDlg(const CLauncherResources& resources, QWidget* parent = nullptr);

  // The whole command: reads the three preferences, runs the dialog and, on
  // OK, writes all three (whether or not they changed); Cancel writes
  // nothing. Returns the button that ended it.
  int Run(CLauncherSettingData& settings);

  int m_bStartup = 1;
  int m_bHideAtStart = 0;
  int m_bHideOnClose = 1;

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  void DoDataExchange(bool save);
};

}  // namespace launcher
