// CMapiCtrl: an address source. It opens an address book, lets the user
// pick entries in the address book's own dialog and turns every picked
// contact, and every member of every picked list, into records of the
// destination the wizard chose: device fax entries (destinations 1 and 4),
// PC-fax entries (2) or device e-mail entries (8).
//
// A source lives for one run. The import pages drive it step by step:
//
//   CWabCtrl source;                       // or CMapiXCtrl
//   source.SetParent(page);
//   uint32_t rc = source.Open(path);       // MAPI: the name is not used
//   if (rc == 0) {
//     std::unique_ptr<CAdrList> list;
//     rc = source.SelectAddresses(list);   // ABIF_E_CANCELED: the user cancelled
//     if (rc == 0 && list) rc = source.ImportList(*list, destination, book);
//     source.FreeList(list);
//     const uint32_t closed = source.Close();
//     if (rc == 0) rc = closed;
//   }
//
// or in one call with Run, which does the same.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/core/skip_report.h"
#include "trellis/sources/mapi_interfaces.h"

class QWidget;

namespace trellis {

// The contact properties the import reads, asked for in one call.
extern const uint32_t kContactPropTags[12];

class CMapiCtrl {
 public:
  CMapiCtrl();
  virtual ~CMapiCtrl();
  CMapiCtrl(const CMapiCtrl&) = delete;
  CMapiCtrl& operator=(const CMapiCtrl&) = delete;

  // Open, SelectAddresses, ImportList (under the wait cursor), FreeList and
  // Close, then the counters into the outputs that are not null.
  virtual uint32_t Run(QWidget* parent, const std::u16string& sourceName, uint32_t destination, CAbifData& book,
                       uint32_t* total, uint32_t* skipped, uint32_t* imported);
  // Frees a buffer the address book allocated.
  virtual void FreeBuffer(std::unique_ptr<CPropArray>& buffer) = 0;
  virtual uint32_t Open(const std::u16string& sourceName) = 0;
  // Undoes whatever Open did, also after a failed Open; always 0.
  virtual uint32_t Close() = 0;
  // The address dialog; `list` gets the entries chosen (it may stay null).
  virtual uint32_t SelectAddresses(std::unique_ptr<CAdrList>& list);
  virtual uint32_t ImportList(const CAdrList& list, uint32_t destination, CAbifData& book);
  virtual uint32_t GetIndividualData(std::string_view entryId, uint32_t destination, CAbifData& book);
  virtual uint32_t GetGroupData(std::string_view entryId, uint32_t destination, CAbifData& book);
  virtual void FreeList(std::unique_ptr<CAdrList>& list);
  virtual void LogProperties(IMapiProp& contact);
  virtual void PickNames(std::span<const SPropValue> props, const std::u16string*& name, const std::u16string*& company,
                         const std::u16string*& note);
  virtual uint32_t ImportFaxNumbers(std::span<const SPropValue> props, const std::u16string* name,
                                    const std::u16string* company, const std::u16string* note, uint32_t destination,
                                    CAbifData& book);
  virtual uint32_t ImportEMailAddresses(std::span<const SPropValue> props, const std::u16string* name, CAbifData& book);
  virtual uint32_t AddPCFaxRecord(CAbifData& book, const std::u16string& name, const std::u16string& faxNumber,
                                  const std::u16string* company, const std::u16string* note);
  virtual uint32_t AddFaxRecord(CAbifData& book, const std::u16string& name, const std::u16string& faxNumber);
  virtual uint32_t AddEMailRecord(CAbifData& book, const std::u16string& name, const std::u16string& address);

  // The owner of the dialogs (the wizard page).
  void SetParent(QWidget* parent) { m_pParent = parent; }
  QWidget* Parent() const { return m_pParent; }

  uint32_t Total() const { return m_nTotal; }
  uint32_t Skipped() const { return m_nSkipped; }
  uint32_t Imported() const { return m_nImported; }

 protected:
  QWidget* m_pParent = nullptr;
  std::unique_ptr<IAddrBook> m_pAddrBook;  // null while closed
  uint32_t m_nTotal = 0;                   // contacts met
  uint32_t m_nSkipped = 0;                 // contacts that gave no record
  uint32_t m_nImported = 0;                // records added
  // Why the current contact's last entry was refused (TRELLIS_REASON_*, 0:
  // none yet), and the number or address it was refused for.
  uint32_t m_nLastFault = 0;
  std::u16string m_strLastFaultValue;
  // The current contact's place in its address book (0: unknown).
  int64_t m_nPosition = 0;

  // A contact reached again (as a member of another chosen list, or chosen
  // twice) gives its records only the first time. The wizard imports what
  // the person chose as chosen; an import of whole books asks for this.
  void ImportEachContactOnce(bool once) { m_bOncePerContact = once; }

 private:
  uint32_t ImportEntry(std::span<const SPropValue> props, uint32_t destination, CAbifData& book);
  void NoteFault(uint32_t reason, const std::u16string& value);
  void NoteFaultOnce(uint32_t reason, const std::u16string& value);
  // A contact that gave no record, with its name, is told to the report.
  void NoteContactSkipped(uint32_t reason, int64_t position, const std::u16string* name,
                          const std::u16string& value = std::u16string());
  void NoteContactMet();
  // A record was added for the current contact.
  void RecordAdded() {
    ++m_nImported;
    NoteStored(m_nPosition);
  }
  bool m_bOncePerContact = false;
  // Entry identifiers met, when each contact is imported once; a set, as a
  // book of tens of thousands of contacts is looked up once per contact.
  std::unordered_set<std::string> m_metContacts;
  // Identifiers of the lists being read, outermost first: a list that is
  // already being read is not read again, so lists that hold themselves,
  // directly or through others, end.
  std::vector<std::string> m_openLists;
};

}  // namespace trellis
