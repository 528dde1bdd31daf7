// The About box: product name, program name, version and the home-page
// button.
#pragma once
#include "launcher/template_dialog.h"

namespace launcher {

// The product version of the program's version record ("1.0.0").
QString ProductVersion();

class CAboutDlg : public CTemplateDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(const CLauncherResources& resources, QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id) override;
};

}  // namespace launcher
