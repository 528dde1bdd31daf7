// What the address sources load at run time. On Windows these are the
// Windows Address Book (WAB32.DLL, WABOpen) and extended MAPI (MAPI32.DLL);
// here the vCard reader and the Thunderbird reader stand in for them behind
// the same calls, and a source is given a loader so tests can hand in a
// library that is missing or fails where they want it to.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "trellis/sources/contact_addr_book.h"
#include "trellis/sources/mapi_interfaces.h"
#include "trellis/sources/vcard_contacts.h"

namespace trellis {

// The object WABOpen hands out besides the address book (IWABObject).
class IWabObject {
 public:
  virtual ~IWabObject() = default;
  virtual void FreeBuffer(std::unique_ptr<CPropArray>& buffer) = 0;
};

// The loaded Windows Address Book library.
class IWabLibrary {
 public:
  virtual ~IWabLibrary() = default;
  // Opens the address book in `file` (an empty name: the user's default).
  virtual HRESULT WABOpen(const std::string& file, std::unique_ptr<IAddrBook>& book,
                          std::unique_ptr<IWabObject>& wab) = 0;
};

// A MAPI session of the default profile.
class IMapiSession {
 public:
  virtual ~IMapiSession() = default;
  virtual HRESULT OpenAddressBook(QWidget* ui, std::unique_ptr<IAddrBook>& book) = 0;
  virtual HRESULT Logoff(QWidget* ui, uint32_t flags) = 0;
};

// MAPILogonEx flags and the logoff flag the sources use.
constexpr uint32_t MAPI_LOGON_UI = 0x00000001;
constexpr uint32_t MAPI_USE_DEFAULT = 0x00000040;
constexpr uint32_t MAPI_NO_MAIL = 0x00008000;
constexpr uint32_t MAPI_EXTENDED = 0x00000020;
constexpr uint32_t MAPI_LOGOFF_UI = 0x00000002;

// The loaded MAPI library with its five entry points.
class IMapiLibrary {
 public:
  virtual ~IMapiLibrary() = default;
  virtual HRESULT MAPIInitialize() = 0;
  virtual HRESULT MAPILogonEx(QWidget* ui, uint32_t flags, std::unique_ptr<IMapiSession>& session) = 0;
  virtual void MAPIUninitialize() = 0;
  virtual std::unique_ptr<CPropArray> MAPIAllocateBuffer() = 0;
  virtual void MAPIFreeBuffer(std::unique_ptr<CPropArray>& buffer) = 0;
};

// Loaders return null when the library (or one of its entry points) is not
// there.
using CWabLoader = std::function<std::unique_ptr<IWabLibrary>()>;
using CMapiLoader = std::function<std::unique_ptr<IMapiLibrary>()>;

// Reads the vCard file at `path` into `book`; an empty path is the user's
// default address book (DefaultAddressBookPath), which has no contacts while
// it does not exist. Returns 0, the file's Windows error code (223 for a
// file over 256 MiB, which is not read at all), or ABIF_E_FORMAT for a file
// that holds text but no card. The cards that could
// not be read are told to the report.
uint32_t ReadVCardFile(const std::string& path, CContactBook& book);
// The same for the bytes of a file already read; `path` names them in the
// log and the report.
uint32_t ReadVCardBytes(std::string_view bytes, const std::string& path, CContactBook& book);

// Tells the report of the cards of the file at `path` that could not be read.
void NoteUnreadableCards(const CVCardReadStats& stats, const std::string& path);

// The vCard files: always there. An empty file name opens the default
// address book (DefaultAddressBookPath); while that file does not exist the
// book is empty. `picker` chooses entries in the address dialog.
CWabLoader VCardWabLoader(CAddressPicker picker = RunAddressDialog);

// Thunderbird's address book: there when Qt's SQLite driver is. MAPIInitialize
// succeeds when win.ini's [Mail] MAPIX is 1 and the default Thunderbird
// profile has an address book; the logon opens that profile (no dialog is
// ever needed, so a logon is never cancelled).
CMapiLoader ThunderbirdMapiLoader(CAddressPicker picker = RunAddressDialog);

}  // namespace trellis
