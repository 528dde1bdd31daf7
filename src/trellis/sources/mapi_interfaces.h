// The address book interfaces the address sources call, shaped after the
// Windows Address Book and extended MAPI: an address book that opens entries
// by identifier and shows its own selection dialog, contacts that hand out
// their properties, distribution lists with a contents table. On this
// platform the vCard and Thunderbird readers implement them
// (contact_addr_book.h); tests implement them to inject failures.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trellis/sources/mapi_props.h"

class QWidget;

namespace trellis {

// MAPI results: 0 success, the high bit set for failures; a warning (such as
// MAPI_W_ERRORS_RETURNED) is no failure.
using HRESULT = uint32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT MAPI_W_ERRORS_RETURNED = 0x00040380;
constexpr HRESULT MAPI_E_CALL_FAILED = 0x80004005;
constexpr HRESULT MAPI_E_NOT_ENOUGH_MEMORY = 0x8007000E;
constexpr HRESULT MAPI_E_NO_SUPPORT = 0x80040102;
constexpr HRESULT MAPI_E_INVALID_ENTRYID = 0x80040107;
constexpr HRESULT MAPI_E_NOT_FOUND = 0x8004010F;
constexpr HRESULT MAPI_E_LOGON_FAILED = 0x80040111;
constexpr HRESULT MAPI_E_USER_CANCEL = 0x80040113;
constexpr HRESULT MAPI_E_NOT_INITIALIZED = 0x80040605;
constexpr bool FAILED(HRESULT hr) { return (hr & 0x80000000u) != 0; }

// Rows of a table or of an address list: one property array each.
using CRowSet = std::vector<CPropArray>;

// The entries a user chose in the address dialog (ADRLIST): one property
// array per entry, with at least PR_ENTRYID, PR_OBJECT_TYPE and
// PR_DISPLAY_NAME.
struct CAdrEntry {
  std::unique_ptr<CPropArray> props;
};
using CAdrList = std::vector<CAdrEntry>;

// Flags of the address dialog.
constexpr uint32_t DIALOG_MODAL = 0x00000001;
constexpr uint32_t AB_SELECTONLY = 0x00000010;
// Recipient type of a destination field.
constexpr uint32_t MAPI_TO = 1;

// What the address dialog shows (ADRPARM).
struct CAdrParm {
  uint32_t ulFlags = 0;
  std::u16string strCaption;
  std::u16string strNewEntryTitle;
  std::u16string strDestWellsTitle;
  std::vector<std::u16string> destTitles;  // one per destination field
  std::vector<uint32_t> destComps;         // recipient type of each field
};

constexpr int32_t BOOKMARK_BEGINNING = 0;

// A table of rows (the contents of a distribution list).
class IMapiTable {
 public:
  virtual ~IMapiTable() = default;
  virtual HRESULT SetColumns(std::span<const uint32_t> tags) = 0;
  virtual HRESULT SeekRow(int32_t bookmark, int32_t rowCount) = 0;
  // Up to `rowCount` rows from the current position; none at the end.
  virtual HRESULT QueryRows(int32_t rowCount, CRowSet& rows) = 0;
};

// An opened entry: a contact (mail user) or a distribution list.
class IMapiProp {
 public:
  virtual ~IMapiProp() = default;
  // The values of `tags` in their order, each either the property or an
  // error value (then the result is MAPI_W_ERRORS_RETURNED); no tags: every
  // property the entry has.
  virtual HRESULT GetProps(std::span<const uint32_t> tags, std::unique_ptr<CPropArray>& values) = 0;
  virtual HRESULT GetPropList(std::vector<uint32_t>& tags) = 0;
  // The members of a distribution list.
  virtual HRESULT GetContentsTable(std::unique_ptr<IMapiTable>& table) = 0;
};

class IAddrBook {
 public:
  virtual ~IAddrBook() = default;
  virtual HRESULT OpenEntry(std::string_view entryId, uint32_t& objectType, std::unique_ptr<IMapiProp>& entry) = 0;
  // The address book's own selection dialog, modal to `parent`. The list is
  // the entries chosen (it may be empty); MAPI_E_USER_CANCEL when the user
  // cancelled.
  virtual HRESULT Address(QWidget* parent, const CAdrParm& parm, std::unique_ptr<CAdrList>& list) = 0;
  // The entry's place among those the address book offers (1 = first), or
  // 0 when it has none or the book cannot tell: what a report of the
  // entries left out names.
  virtual int64_t PositionOf(std::string_view entryId) const {
    (void)entryId;
    return 0;
  }
};

}  // namespace trellis
