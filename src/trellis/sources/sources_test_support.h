// Test support of the address sources: a private folder that is also the
// home folder, pickers that answer the address dialog without a person,
// and the records of a book as readable lines.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "testing/log_capture.h"
#include "testing/test_folder.h"
#include "trellis/core/cabif_data.h"
#include "trellis/sources/contact_addr_book.h"

namespace trellis::testing {

// The test folder (HOME too points into it, so that neither the user's
// Thunderbird profiles nor their default address book are seen), with
// files written into folders of their own.
class CSourcesFolder : public CTestFolder {
 public:
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((Path() / name).parent_path());
    std::ofstream(Path() / name, std::ios::binary) << bytes;
  }
  // win.ini's [Mail] section (the folder is VARNO_REGISTRY_DIR).
  void WriteMailSettings(const std::string& keys) const { WriteFile("win.ini", "[Mail]\n" + keys); }
};

// Chooses every entry the dialog offers, in book order.
inline CAddressPicker PickAll() { return PickEveryListedEntry(); }

// Chooses the offered entries of these display names, in this order.
inline CAddressPicker PickNamed(std::vector<std::u16string> names) {
  return [names](QWidget*, const CAdrParm&, const CContactBook& book, std::vector<uint32_t>& chosen) -> HRESULT {
    chosen.clear();
    for (const std::u16string& name : names) {
      for (uint32_t i = 0; i < book.Count(); ++i) {
        if (book.Entry(i).bListed && book.DisplayName(i) == name) chosen.push_back(i);
      }
    }
    return S_OK;
  };
}

inline CAddressPicker PickCancel() {
  return [](QWidget*, const CAdrParm&, const CContactBook&, std::vector<uint32_t>& chosen) -> HRESULT {
    chosen.clear();
    return MAPI_E_USER_CANCEL;
  };
}

inline std::string U8(std::u16string_view s) { return platform::Utf16ToUtf8(s); }

// A text property.
inline SPropValue T(uint32_t tag, std::u16string text) { return SPropValue::Text(tag, std::move(text)); }

// "number|name|phone" per fax entry, and so on.
inline std::vector<std::string> FaxLines(const CAbifData& book) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < book.m_Fax.GetCount(); ++i) {
    const CAbifFaxData& r = book.m_Fax.GetAt(i);
    lines.push_back(std::to_string(GetNumber(r)) + "|" + U8(GetText(TRELLIS_TEXT(r, szName))) + "|" +
                    U8(GetText(TRELLIS_TEXT(r, szPhoneNumber))));
  }
  return lines;
}

// "number|name|phone|company|note" per PC-fax entry.
inline std::vector<std::string> PcFaxLines(const CAbifData& book) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < book.m_MyFax.GetCount(); ++i) {
    const CAbifMyFaxData& r = book.m_MyFax.GetAt(i);
    lines.push_back(std::to_string(GetNumber(r)) + "|" + U8(GetText(TRELLIS_TEXT(r, szName))) + "|" +
                    U8(GetText(TRELLIS_TEXT(r, szPhoneNumber))) + "|" + U8(GetText(TRELLIS_TEXT(r, szCompanyName))) +
                    "|" + U8(GetText(TRELLIS_TEXT(r, szNote))));
  }
  return lines;
}

inline std::vector<std::string> EMailLines(const CAbifData& book) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < book.m_EMail.GetCount(); ++i) {
    const CAbifEMailData& r = book.m_EMail.GetAt(i);
    lines.push_back(std::to_string(GetNumber(r)) + "|" + U8(GetText(TRELLIS_TEXT(r, szName))) + "|" +
                    U8(GetText(TRELLIS_TEXT(r, szEMailAddress))));
  }
  return lines;
}

// A book whose import lists take any number of records.
inline CAbifData OpenBook() {
  CAbifData book;
  book.m_MyFax.m_nLimit = book.m_Fax.m_nLimit = book.m_EMail.m_nLimit = 0x7FFFFFFF;
  return book;
}

}  // namespace trellis::testing
