// The library's wizard sheet: a modal dialog that shows one page at a time
// with Back, Next, Finish, Cancel and Help buttons, and the property-sheet
// page protocol the import wizard relies on.
#pragma once
#include <QDialog>
#include <QFont>
#include <optional>
#include <stdexcept>
#include <vector>

#include "trellis/l10n/cl10n_prop_page.h"
#include "trellis/l10n/resource_catalog.h"

class QFrame;
class QPushButton;
class QStackedWidget;

namespace trellis {

// The sheet's buttons, by the identifiers of the platform's property sheet.
constexpr int ID_WIZBACK = 12323;
constexpr int ID_WIZNEXT = 12324;
constexpr int ID_WIZFINISH = 12325;
constexpr int ID_SHEET_CANCEL = 2;
constexpr int ID_SHEET_HELP = 9;

// SetWizardButtons flags.
constexpr uint32_t PSWIZB_BACK = 0x1;
constexpr uint32_t PSWIZB_NEXT = 0x2;
constexpr uint32_t PSWIZB_FINISH = 0x4;
constexpr uint32_t PSWIZB_DISABLEDFINISH = 0x8;

// Raised when a page's template exists in no language.
class CResourceException : public std::runtime_error {
 public:
  explicit CResourceException(int templateId);
  int TemplateId() const { return m_nTemplateId; }

 private:
  int m_nTemplateId;
};

class CL10NPropSheet : public QDialog {
  Q_OBJECT

 public:
  explicit CL10NPropSheet(QWidget* parent = nullptr, const CResourceCatalog& catalog = CResourceCatalog::Library());
  ~CL10NPropSheet() override;

  // Pages in the order they are shown. The sheet does not take ownership
  // of pages that have an owner (pages are usually members of the derived
  // sheet).
  void AddPage(CL10NPropPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CL10NPropPage* GetPage(int index) const;
  CL10NPropPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActive; }

  // The modal run. Every page's template is chosen in the calling thread's
  // language first (CResourceException when a page has none in any
  // language); then the first page that accepts activation is shown.
  // Returns ID_WIZFINISH after Finish, IDCANCEL after Cancel or the close
  // box; IDCANCEL at once when nobody can answer (UnattendedUi); -1 when it
  // has no page or no page accepts activation.
  virtual int DoModal();

  // Which of Back, Next and Finish the active page offers (PSWIZB_*). Back
  // is enabled or disabled here; a page that hides it altogether (the first
  // page of a wizard) shows it again through Button(ID_WIZBACK) itself.
  void SetWizardButtons(uint32_t flags);
  uint32_t WizardButtons() const { return m_dwWizButtons; }

  // The sheet shows its Help button (PSH_HASHELP); it is enabled while the
  // active page has the help flag.
  void SetHelpFlag(bool hasHelp) { m_bHasHelp = hasHelp; }
  bool HasHelp() const { return m_bHasHelp; }

  // The font of the sheet and of all its pages; by default the font of the
  // first page's template.
  void SetSheetFont(const QFont& font) { m_font = font; }
  QFont SheetFont() const;

  // Presses one of the sheet's buttons (ID_WIZBACK ... ID_SHEET_HELP) once
  // the current event has been handled, as a posted button press does; a
  // page may press Cancel from its own activation.
  void PressButton(int buttonId);

  // The sheet's button `id` (the five above), or null.
  QPushButton* Button(int id) const;

  // Ends the modal run with `result`.
  void EndDialog(int result);

 protected:
  void reject() override;

 private:
  struct PageResources {
    const DialogTemplate* tmpl = nullptr;
    const DialogTexts* texts = nullptr;
  };

  void BuildPageArray();
  void LayoutSheet();
  bool ActivateFrom(int index, int step);
  void ShowPage(int index);
  void UpdateHelpButton();
  int IndexOfTemplate(int templateId) const;

  void OnBack();
  void OnNext();
  // Back (-1) or Next (+1): asks the page, then moves to the first page that
  // way that accepts the activation.
  void Step(int direction);
  void OnFinish();
  void OnCancel();
  void OnHelp();

  const CResourceCatalog& m_catalog;
  std::vector<CL10NPropPage*> m_pages;
  std::vector<PageResources> m_resources;
  int m_nActive = -1;
  uint32_t m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
  bool m_bHasHelp = false;
  std::optional<QFont> m_font;
  bool m_bEnded = false;
  int m_nResult = -1;

  QStackedWidget* m_pStack;
  QFrame* m_pLine;
  QPushButton* m_pBack;
  QPushButton* m_pNext;
  QPushButton* m_pFinish;
  QPushButton* m_pCancel;
  QPushButton* m_pHelp;
};

}  // namespace trellis
