// An address source over a contact book already read (a vCard file, a
// Thunderbird book): what an import without the wizard drives instead of
// the address dialog, choosing every entry the book offers or the entries
// of given names.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "trellis/sources/cmapi_ctrl.h"
#include "trellis/sources/contact_addr_book.h"

namespace trellis {

// Which entries of a book to import: their indexes in book order, and the
// names that matched no entry.
struct CContactChoice {
  std::vector<uint32_t> entries;
  std::vector<std::u16string> unmatched;
};

// Every entry the book offers, or (with `names`) those whose display name
// is one of the names, compared without case and surrounding blanks; a
// name may match several entries, and an entry is chosen once.
CContactChoice ChooseEntries(const CContactBook& book, const std::vector<std::u16string>* names);

// A picker that chooses the given entries without asking anybody.
CAddressPicker PickEntries(std::vector<uint32_t> entries);

class CContactBookSource : public CMapiCtrl {
 public:
  CContactBookSource(std::shared_ptr<const CContactBook> book, CAddressPicker picker);
  void FreeBuffer(std::unique_ptr<CPropArray>& buffer) override { buffer.reset(); }
  uint32_t Open(const std::u16string& sourceName) override;
  uint32_t Close() override;

  // Open, SelectAddresses, ImportList, FreeList, Close, as the wizard's
  // confirmation page drives a source, without the wait cursor and without
  // starting the report afresh (the reading of the book told it already
  // what it could not read).
  uint32_t ImportInto(uint32_t destination, CAbifData& book);
  using CMapiCtrl::ImportEachContactOnce;

 private:
  std::shared_ptr<const CContactBook> m_pBook;
  CAddressPicker m_picker;
};

}  // namespace trellis
