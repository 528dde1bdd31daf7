// Base of the library's modal dialogs: the template and its texts are taken
// in the calling thread's language each time the dialog is run.
#pragma once
#include <QDialog>
#include <vector>

#include "trellis/l10n/resource_catalog.h"

namespace trellis {

// The platform's standard Help button.
constexpr int ID_HELP = 0xE146;

class CL10NDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CL10NDialog(int templateId, QWidget* parent = nullptr,
                       const CResourceCatalog& catalog = CResourceCatalog::Library());
  ~CL10NDialog() override;

  int TemplateId() const { return m_nTemplateId; }

  // The modal run: builds the dialog from the template of the chosen
  // language, initialises it and waits for its end. Returns the value given
  // to EndDialog; -1 when no language has the template; IDCANCEL at once
  // when the dialog needs an answer and nobody can give one (UnattendedUi:
  // after the initialisation, or before it when no window can be made on
  // this thread at all, where a dialog that needs nobody gets -1).
  virtual int DoModal();

  // Ends the modal run with `result` (also from within OnInitDialog, in which
  // case the dialog is never shown).
  void EndDialog(int result);

  // The control with identifier `id`, or null.
  QWidget* GetDlgItem(int id) const;
  template <typename T>
  T* Item(int id) const {
    return qobject_cast<T*>(GetDlgItem(id));
  }

  // Moves data between the members and the controls (DoDataExchange).
  bool UpdateData(bool saveAndValidate = true);

  // Language whose template the current run uses (0 before the first run).
  uint16_t LanguageOfRun() const { return m_nLanguage; }

 protected:
  // The localised initialisation step; subclasses run it first in their own
  // OnInitDialog: executes the dialog's init data, transfers the member
  // data into the controls (a failure of either ends the dialog with -1) and
  // shows the standard Help button only when help is available.
  virtual bool OnInitDialog();
  virtual bool DoDataExchange(bool saveAndValidate);

  // Buttons: OK (1) saves the data and ends with IDOK, Cancel (2), the close
  // box and Escape end with IDCANCEL, the standard Help button asks the
  // library's help; every other push button reaches OnCommand.
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnHelp();
  virtual void OnCommand(int id);

  // Whether the dialog waits for a person. A dialog that ends by itself (the
  // progress of a job) runs even when nobody can answer.
  virtual bool NeedsAnswer() const { return true; }

  void accept() override;
  void reject() override;

 private:
  bool Build(uint16_t language);
  bool ExecuteDlgInit();
  void OnButtonClicked();

  const CResourceCatalog& m_catalog;
  int m_nTemplateId;
  uint16_t m_nLanguage = 0;
  std::vector<QWidget*> m_controls;
  bool m_bEnded = false;
  int m_nResult = -1;
};

}  // namespace trellis
