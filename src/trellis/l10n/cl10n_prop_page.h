// Base of the import wizard's pages. A page's template is chosen in the
// calling thread's language by the sheet that shows it, and built with the
// sheet's font when the page is first shown.
#pragma once
#include <QFont>
#include <QWidget>
#include <vector>

#include "trellis/l10n/resource_catalog.h"

namespace trellis {

class CL10NPropSheet;

class CL10NPropPage : public QWidget {
  Q_OBJECT

 public:
  explicit CL10NPropPage(int templateId, const CResourceCatalog& catalog = CResourceCatalog::Library());
  ~CL10NPropPage() override;

  int TemplateId() const { return m_nTemplateId; }
  const CResourceCatalog& Catalog() const { return m_catalog; }

  // The sheet that shows the page (null before it is added to one).
  CL10NPropSheet* GetSheet() const { return m_pSheet; }

  // The page's window has been built (it is built once per run of the sheet,
  // when the page is first shown, and then kept).
  bool IsCreated() const { return m_bCreated; }

  // The control with identifier `id`, or null (always null before the page
  // is created).
  QWidget* GetDlgItem(int id) const;
  template <typename T>
  T* Item(int id) const {
    return qobject_cast<T*>(GetDlgItem(id));
  }

  // The page asks for the sheet's Help button (PSP_HASHELP).
  void SetHelpFlag(bool hasHelp) { m_bHasHelp = hasHelp; }
  bool HasHelp() const { return m_bHasHelp; }

  // The caption of the page's template in the language of the current run.
  QString Caption() const { return m_strCaption; }

  bool UpdateData(bool saveAndValidate = true);

 protected:
  friend class CL10NPropSheet;

  // Runs once when the page's window has been built.
  virtual bool OnInitDialog();
  virtual bool DoDataExchange(bool saveAndValidate);

  // Activation; false refuses it and the sheet passes over the page in the
  // direction the user is going.
  virtual bool OnSetActive();
  // Leaving the page; false keeps the user on it. Saves the data by default.
  virtual bool OnKillActive();
  // Next and Back: 0 goes to the neighbouring page, -1 stays, any other
  // value is the template number of the page to go to.
  virtual int OnWizardNext();
  virtual int OnWizardBack();
  // Finish; false keeps the sheet open.
  virtual bool OnWizardFinish();
  // Cancel; false keeps the sheet open. OnReset follows on every created
  // page when the sheet closes with Cancel.
  virtual bool OnQueryCancel();
  virtual void OnReset();
  // The sheet's Help button while the page is active.
  virtual void OnHelp();
  // Any push button of the page.
  virtual void OnCommand(int id);

 private:
  void Attach(CL10NPropSheet* sheet) { m_pSheet = sheet; }
  void Create(const DialogTemplate& tmpl, const DialogTexts* texts, const QFont& sheetFont);
  void Destroy();
  void OnButtonClicked();

  const CResourceCatalog& m_catalog;
  int m_nTemplateId;
  CL10NPropSheet* m_pSheet = nullptr;
  bool m_bCreated = false;
  bool m_bHasHelp = false;
  QString m_strCaption;
  std::vector<QWidget*> m_controls;
};

}  // namespace trellis
