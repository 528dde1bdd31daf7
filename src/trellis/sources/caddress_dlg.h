// CAddressDlg: the address book's own selection dialog. It lists the
// book's individuals and lists with their e-mail address, lets the user
// narrow the list by typing, and collects the chosen entries in the well
// ("Address to Import") with the Select button, a double-click or Enter;
// Remove, a double-click or Delete takes them out again. OK returns the
// well's entries in order.
#pragma once
#include <vector>

#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/sources/contact_book.h"
#include "trellis/sources/mapi_interfaces.h"

class QTreeWidget;

namespace trellis {

class CAddressDlg : public CL10NDialog {
  Q_OBJECT

 public:
  CAddressDlg(const CContactBook& book, const CAdrParm& parm, QWidget* parent = nullptr);

  // After DoModal returned IDOK: the chosen entries, in the well's order.
  const std::vector<uint32_t>& Chosen() const { return m_chosen; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;

 private:
  void FillEntries();
  void Find(const QString& text);
  void AddSelected();
  void RemoveSelected();
  void UpdateButtons();
  bool InWell(uint32_t index) const;
  QTreeWidget* Entries() const;
  QTreeWidget* Well() const;

  const CContactBook& m_book;
  CAdrParm m_parm;
  std::vector<uint32_t> m_chosen;
};

}  // namespace trellis
