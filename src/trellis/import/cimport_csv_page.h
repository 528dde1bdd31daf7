// Page 3 of the import wizard, for CSV files only: which column of the file
// fills which field of the destination's records. Next reads the whole file
// into the wizard's source book when anything that decides the reading
// changed since it was last read.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "trellis/csv/cstring_array.h"
#include "trellis/import/import_slots.h"
#include "trellis/import/import_wiz_page.h"

class QListWidget;

namespace trellis {

class CImportCSVWizPage : public CImportWizPage {
  Q_OBJECT

 public:
  CImportCSVWizPage();

  const CColumnAssignment& Assignment() const { return m_anColumn; }

 protected:
  bool OnInitDialog() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  void OnCommand(int id) override;

 private:
  void ShowRows(int count);
  void ShowSlot(int slot);
  void OnAssign(int slot);
  bool TitleRowTicked() const;

  QListWidget* m_pColumnList = nullptr;
  std::u16string m_strLastPath;
  CStringArray m_astrFirstRecord;
  bool m_bChanged = false;
  uint32_t m_nLastDestination = 0xFFFFFFFF;
  uint32_t m_nLastSourceType = 0xFFFFFFFF;
  CColumnAssignment m_anColumn;
  std::array<int32_t, kImportSlotCount> m_anShownColumn{-1, -1, -1, -1, -1};
  bool m_bTitleLastRead = false;
  // The wizard's source book holds a complete reading with the inputs
  // above; false after a reading failed half-way.
  bool m_bSourceRead = false;
};

}  // namespace trellis
