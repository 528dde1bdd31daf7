// The address book interfaces over a contact book: what both readers hand
// to the address sources once a file or profile is read.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "trellis/sources/contact_book.h"
#include "trellis/sources/mapi_interfaces.h"

namespace trellis {

// Lets the user choose entries of `book`; fills `chosen` with entry indexes
// in the order chosen and returns S_OK, or MAPI_E_USER_CANCEL.
using CAddressPicker = std::function<HRESULT(QWidget* parent, const CAdrParm& parm, const CContactBook& book,
                                             std::vector<uint32_t>& chosen)>;

// The library's own selection dialog (caddress_dlg.h).
HRESULT RunAddressDialog(QWidget* parent, const CAdrParm& parm, const CContactBook& book,
                         std::vector<uint32_t>& chosen);

// Chooses every entry the dialog would offer, in book order, without
// asking anybody (imports from scripts).
CAddressPicker PickEveryListedEntry();

class CContactAddrBook : public IAddrBook {
 public:
  explicit CContactAddrBook(std::shared_ptr<const CContactBook> book, CAddressPicker picker = RunAddressDialog);

  HRESULT OpenEntry(std::string_view entryId, uint32_t& objectType, std::unique_ptr<IMapiProp>& entry) override;
  HRESULT Address(QWidget* parent, const CAdrParm& parm, std::unique_ptr<CAdrList>& list) override;
  int64_t PositionOf(std::string_view entryId) const override;

  const CContactBook& Book() const { return *m_pBook; }

  // Every property of entry `index` as the address book hands it out: its
  // identifier, record key, object and display type, then its own.
  static CPropArray AllProps(const CContactBook& book, uint32_t index);

 private:
  std::shared_ptr<const CContactBook> m_pBook;
  CAddressPicker m_picker;
};

}  // namespace trellis
