// Page 1 of the import wizard: the kind of source (CSV file, WAB file or
// MAPI) and the file to read.
#pragma once
#include <QString>
#include <cstdint>

#include "trellis/import/edrop_edit.h"
#include "trellis/import/import_wiz_page.h"

class QListWidget;

namespace trellis {

// "CSV File (*.csv)|*.csv|All Files (*.*)|*.*||" as the toolkit's file
// dialog takes it: one "description (patterns)" entry per pair, patterns
// separated by spaces, "*.*" as "*" (every file, with or without a dot).
QStringList FileDialogFilters(const QString& windowsFilter);

class CImportFileTypeWizPage : public CImportWizPage {
  Q_OBJECT

 public:
  CImportFileTypeWizPage();

  // objectName of the Browse button's file dialog.
  static constexpr char kFileDialogName[] = "ImportFileDialog";

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(bool saveAndValidate) override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  void OnCommand(int id) override;

 private:
  uint32_t SelectedType() const;
  void EnableControls();
  void OnSelChangeType();
  void OnDefaultWab();
  void OnBrowse();

  QListWidget* m_pTypeList = nullptr;
  EDropEdit m_FileEdit;
  QString m_strFile;  // exchanged with the file field
  uint32_t m_nShownType = 0;
  bool m_bListEmpty = true;
};

}  // namespace trellis
