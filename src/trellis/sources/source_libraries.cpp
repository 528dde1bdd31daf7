#include "trellis/sources/source_libraries.h"

#include <cctype>

#include "platform/path_info.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/skip_report.h"
#include "trellis/sources/mail_settings.h"
#include "trellis/sources/thunderbird_book.h"
#include "trellis/sources/thunderbird_profile.h"
#include "trellis/sources/vcard_contacts.h"

namespace trellis {

namespace {

// Address books with a photograph on every card reach tens of megabytes;
// a file beyond this is no address book of a person, and reading it whole
// would only take the memory.
constexpr size_t kMaxVCardFileBytes = size_t{256} << 20;

bool HasText(std::string_view bytes) {
  for (char c : bytes) {
    if (!std::isspace(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

}  // namespace

uint32_t ReadVCardBytes(std::string_view bytes, const std::string& path, CContactBook& book) {
  const CVCardReadStats stats = ReadVCardContacts(bytes, book);
  if (stats.nCards == 0 && stats.nMalformed == 0 && HasText(bytes)) {
    g_DumpLog.Error(LOG_IMP, "WABOpen: %s: not a vCard file\n", path.c_str());
    return ABIF_E_FORMAT;
  }
  g_DumpLog.Info(LOG_IMP, "WABOpen: %s: %d cards, %d broken cards skipped, %d group members not found\n", path.c_str(),
                 stats.nCards, stats.nMalformed, stats.nUnresolvedMembers);
  NoteUnreadableCards(stats, path);
  return 0;
}

uint32_t ReadVCardFile(const std::string& file, CContactBook& book) {
  bool configured = true;
  const std::string path = file.empty() ? DefaultAddressBookPath(&configured) : file;
  // The user's own default address book simply has no contacts until
  // something writes it; a file that was named must be there.
  if (!configured && platform::GetPathKind(path) == platform::PathKind::missing) return 0;
  std::string bytes;
  // Opened for reading only and shared with everyone, so that a program
  // that has the file open is never disturbed.
  if (const uint32_t rc = platform::ReadWholeFile(path, kMaxVCardFileBytes, &bytes)) {
    if (rc == platform::kErrorFileTooLarge) {
      g_DumpLog.Error(LOG_IMP, "WABOpen: %s: %s, more than an address book file holds; not read\n", path.c_str(),
                      platform::SizeLimitText(kMaxVCardFileBytes).c_str());
    } else {
      g_DumpLog.Error(LOG_IMP, "WABOpen: %s: error %u\n", path.c_str(), rc);
    }
    return rc;
  }
  return ReadVCardBytes(bytes, path, book);
}

void NoteUnreadableCards(const CVCardReadStats& stats, const std::string& path) {
  if (!SkipsAreNoted()) return;
  CSkippedEntry entry;
  entry.reason = TRELLIS_REASON_UNREADABLE_CARD;
  entry.name = platform::Utf8ToUtf16(path);
  for (int i = 0; i < stats.nMalformed; ++i) {
    NoteMet();
    NoteSkipped(entry);
  }
}

namespace {

class CBufferOwner : public IWabObject {
 public:
  void FreeBuffer(std::unique_ptr<CPropArray>& buffer) override { buffer.reset(); }
};

class CVCardWabLibrary : public IWabLibrary {
 public:
  explicit CVCardWabLibrary(CAddressPicker picker) : m_picker(std::move(picker)) {}

  HRESULT WABOpen(const std::string& file, std::unique_ptr<IAddrBook>& book,
                  std::unique_ptr<IWabObject>& wab) override {
    auto contacts = std::make_shared<CContactBook>();
    if (const uint32_t rc = ReadVCardFile(file, *contacts)) {
      return rc == 2 || rc == 3 ? MAPI_E_NOT_FOUND : MAPI_E_CALL_FAILED;
    }
    book = std::make_unique<CContactAddrBook>(std::move(contacts), m_picker);
    wab = std::make_unique<CBufferOwner>();
    return S_OK;
  }

 private:
  CAddressPicker m_picker;
};

class CThunderbirdSession : public IMapiSession {
 public:
  CThunderbirdSession(std::string path, CAddressPicker picker) : m_path(std::move(path)), m_picker(std::move(picker)) {}

  HRESULT OpenAddressBook(QWidget*, std::unique_ptr<IAddrBook>& book) override {
    auto contacts = std::make_shared<CContactBook>();
    const CThunderbirdReadResult r = ReadThunderbirdBook(m_path, *contacts);
    if (!r.bOk) {
      g_DumpLog.Error(LOG_IMP, "OpenAddressBook: %s: %s\n", m_path.c_str(), r.strError.c_str());
      return MAPI_E_CALL_FAILED;
    }
    g_DumpLog.Info(LOG_IMP, "OpenAddressBook: %s: layout %d, %d cards, %d lists\n", m_path.c_str(), r.nLayout, r.nCards,
                   r.nLists);
    book = std::make_unique<CContactAddrBook>(std::move(contacts), m_picker);
    return S_OK;
  }
  HRESULT Logoff(QWidget*, uint32_t) override { return S_OK; }

 private:
  std::string m_path;
  CAddressPicker m_picker;
};

class CThunderbirdMapiLibrary : public IMapiLibrary {
 public:
  explicit CThunderbirdMapiLibrary(CAddressPicker picker) : m_picker(std::move(picker)) {}

  HRESULT MAPIInitialize() override {
    // Like the MAPI stub, which only hands over to an extended MAPI mail
    // program that win.ini's [Mail] announces.
    if (!IsMapiXConfigured()) return MAPI_E_NOT_INITIALIZED;
    m_path = FindThunderbirdAddressBook();
    return m_path.empty() ? MAPI_E_NOT_INITIALIZED : S_OK;
  }
  HRESULT MAPILogonEx(QWidget*, uint32_t, std::unique_ptr<IMapiSession>& session) override {
    if (m_path.empty()) return MAPI_E_NOT_INITIALIZED;
    session = std::make_unique<CThunderbirdSession>(m_path, m_picker);
    return S_OK;
  }
  void MAPIUninitialize() override { m_path.clear(); }
  std::unique_ptr<CPropArray> MAPIAllocateBuffer() override { return std::make_unique<CPropArray>(); }
  void MAPIFreeBuffer(std::unique_ptr<CPropArray>& buffer) override { buffer.reset(); }

 private:
  CAddressPicker m_picker;
  std::string m_path;
};

}  // namespace

CWabLoader VCardWabLoader(CAddressPicker picker) {
  return [picker = std::move(picker)]() -> std::unique_ptr<IWabLibrary> {
    return std::make_unique<CVCardWabLibrary>(picker);
  };
}

CMapiLoader ThunderbirdMapiLoader(CAddressPicker picker) {
  return [picker = std::move(picker)]() -> std::unique_ptr<IMapiLibrary> {
    if (!IsThunderbirdReaderAvailable()) return nullptr;
    return std::make_unique<CThunderbirdMapiLibrary>(picker);
  };
}

}  // namespace trellis
