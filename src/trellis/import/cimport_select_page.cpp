/*
 * Lets the user narrow the caller's set of destinations to a single one. On activation it ticks a
 * radio button from the wizard's shared m_nDestination, and on leaving it writes the ticked one
 * back there. That overwrites what the caller passed, so the first activation keeps a copy, which
 * decides on later visits whether the page shows and which buttons are enabled.
 */
#include "trellis/import/cimport_select_page.h"

#include <QRadioButton>

#include "trellis/import/cimport_wizard.h"
#include "trellis/import/import_slots.h"

namespace trellis {

CImportSelectWizPage::CImportSelectWizPage() : CImportWizPage(IDD_IMPORT_DESTINATION, kHelpImportDestination) {}

void CImportSelectWizPage::Tick(int controlId) {
  if (auto* radio = Item<QRadioButton>(controlId)) radio->setChecked(true);
}

uint32_t CImportSelectWizPage::TickedDestination() const {
  if (Item<QRadioButton>(IDC_DESTINATION_FAX)->isChecked()) return IMPORT_DEST_FAX;
  if (Item<QRadioButton>(IDC_DESTINATION_EMAIL)->isChecked()) return IMPORT_DEST_EMAIL;
  if (Item<QRadioButton>(IDC_DESTINATION_PCFAX)->isChecked()) return IMPORT_DEST_PCFAX;
  return 0;
}

bool CImportSelectWizPage::OnSetActive() {
  SetPageButtons();
  const uint32_t destination = Wizard().m_nDestination;
  // The caller's value may combine several destinations, so the first visit tests bits, in the
  // order fax, PC fax, e-mail. Later visits find the single value written on leaving and compare
  // it whole.
  if (m_nCallerSelection == 0) {
    m_nCallerSelection = destination;
    if (destination & IMPORT_DEST_FAX) {
      Tick(IDC_DESTINATION_FAX);
    } else if (destination & IMPORT_DEST_PCFAX) {
      Tick(IDC_DESTINATION_PCFAX);
    } else if (destination & IMPORT_DEST_EMAIL) {
      Tick(IDC_DESTINATION_EMAIL);
    }
  } else if (destination == IMPORT_DEST_PCFAX) {
    Tick(IDC_DESTINATION_PCFAX);
  } else if (destination == IMPORT_DEST_FAX) {
    Tick(IDC_DESTINATION_FAX);
  } else if (destination == IMPORT_DEST_EMAIL) {
    Tick(IDC_DESTINATION_EMAIL);
  }
  // Device fax entries chosen by the caller: there is nothing to choose.
  if (m_nCallerSelection == IMPORT_DEST_FAX_ONLY) return false;
  // Only these two exact combinations leave the device buttons enabled; a single destination
  // disables both. The PC-fax button is not touched, so it stays available even for fax with
  // e-mail.
  const bool deviceLists = m_nCallerSelection == (IMPORT_DEST_FAX | IMPORT_DEST_EMAIL | IMPORT_DEST_PCFAX) ||
                           m_nCallerSelection == (IMPORT_DEST_FAX | IMPORT_DEST_EMAIL);
  if (!deviceLists) {
    GetDlgItem(IDC_DESTINATION_FAX)->setEnabled(false);
    GetDlgItem(IDC_DESTINATION_EMAIL)->setEnabled(false);
  }
  return true;
}

int CImportSelectWizPage::OnWizardNext() {
  // A caller's selection without any known destination ticks nothing; the
  // following pages need one, so the user ticks one before going on.
  if (TickedDestination() == 0 && FindImportDestination(Wizard().m_nDestination) == nullptr) return -1;
  return CImportWizPage::OnWizardNext();
}

bool CImportSelectWizPage::OnKillActive() {
  if (m_nCallerSelection != IMPORT_DEST_FAX_ONLY) {
    // With nothing ticked the wizard's value stays as it is. A fax-only selection does not get
    // here, since a tick would replace it with plain IMPORT_DEST_FAX.
    if (const uint32_t ticked = TickedDestination()) Wizard().m_nDestination = ticked;
  }
  return CImportWizPage::OnKillActive();
}

}  // namespace trellis
