// Page 2 of the import wizard: the destination list (device fax numbers,
// device e-mail addresses or the PC-fax address book).
#pragma once
#include <cstdint>

#include "trellis/import/import_wiz_page.h"

namespace trellis {

class CImportSelectWizPage : public CImportWizPage {
  Q_OBJECT

 public:
  CImportSelectWizPage();

 protected:
  bool OnSetActive() override;
  bool OnKillActive() override;
  int OnWizardNext() override;

 private:
  // The destination ticked, or 0 when none is.
  uint32_t TickedDestination() const;
  void Tick(int controlId);

  // The caller's destination selection as seen at the first activation.
  uint32_t m_nCallerSelection = 0;
};

}  // namespace trellis
