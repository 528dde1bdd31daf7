// Page 4 of the import wizard: the records that will be imported. Each
// activation starts the choice of records by itself a moment later (the
// record selection dialog for a CSV file, the address source's own dialog
// for WAB and MAPI); "Reselect records..." starts it again.
#pragma once
#include <QPointer>
#include <QTimer>
#include <QTreeView>
#include <cstdint>
#include <memory>
#include <string>

#include "trellis/import/import_wiz_page.h"
#include "trellis/import/record_list.h"

namespace trellis {

class CImportResultWizPage : public CImportWizPage {
  Q_OBJECT

 public:
  CImportResultWizPage();
  ~CImportResultWizPage() override;

  // The delay between activation and the choice of records.
  static constexpr int kAutoChoiceDelayMs = 100;

  // The choice of records, as the Reselect button starts it.
  void OnBnClickedBtMapi();

  CRecordListView* RecordList() const { return m_pList.get(); }

 protected:
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  int OnWizardNext() override;
  bool OnWizardFinish() override;
  void OnReset() override;
  void OnCommand(int id) override;

 private:
  void FillList();
  bool RunAddressSourceChoice();

  QPointer<QTreeView> m_pView;
  uint32_t m_nLastDestination = 0xFFFFFFFF;
  uint32_t m_nLastSourceType = 0xFFFFFFFF;
  std::u16string m_strLastPath;
  std::unique_ptr<CRecordSource> m_pSource;  // the book the result's records are in
  std::unique_ptr<CRecordListView> m_pList;
  QTimer m_timer;
};

}  // namespace trellis
