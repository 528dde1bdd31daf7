// A modal dialog of the launcher built from one of its templates with the
// texts of the resource set: every control named by its number, OK (1) and
// Cancel (2) ending the dialog with their numbers.
#pragma once
#include <QDialog>

namespace launcher {

class CLauncherResources;

class CTemplateDialog : public QDialog {
  Q_OBJECT

 public:
  CTemplateDialog(int templateId, const CLauncherResources& resources, QWidget* parent = nullptr);

  // Runs the dialog; returns the number of the button that ended it (1 or 2).
  int DoModal();

  QWidget* GetDlgItem(int id) const;
  template <typename T>
  T* Item(int id) const {
    return qobject_cast<T*>(GetDlgItem(id));
  }

 protected:
  // Runs before the dialog is shown, once its controls exist.
  virtual void OnInitDialog() {}
  virtual void OnOK() { done(1); }
  virtual void OnCancel() { done(2); }
  virtual void OnCommand(int /*id*/) {}
  void reject() override { OnCancel(); }

  const CLauncherResources& m_resources;
};

}  // namespace launcher
