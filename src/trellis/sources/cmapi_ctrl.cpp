/*
 * Walks the entries picked in an address dialog and turns their properties into fax, PC-fax or
 * e-mail records in the caller's book. ImportEntry sends a contact to GetIndividualData and a list
 * to GetGroupData, which feeds its member rows back into ImportEntry, so nested lists recurse. A
 * return code of 0 means carry on, and another code ends the whole import. A refused number or
 * address still returns 0 and leaves its reason in m_nLastFault, which GetIndividualData reports
 * when the contact gave no record. Property buffers go back through FreeBuffer before the address
 * book closes.
 */
#include "trellis/sources/cmapi_ctrl.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/clock.h"
#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/record_checks.h"
#include "trellis/core/records.h"
#include "trellis/core/skip_report.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/l10n/string_table.h"

namespace trellis {

// Laid out by hand, four a line.
// clang-format off
const uint32_t kContactPropTags[12] = {
    PR_NORMALIZED_SUBJECT,  PR_DISPLAY_NAME,       PR_COMPANY_NAME,    PR_COMMENT,
    PR_PRIMARY_FAX_NUMBER,  PR_BUSINESS_FAX_NUMBER, PR_HOME_FAX_NUMBER, PR_EMAIL_ADDRESS,
    PR_ADDRTYPE,            PR_CONTACT_EMAIL_ADDRESSES, PR_CONTACT_ADDRTYPES, PR_CONTACT_DEFAULT_ADDRESS_INDEX,
};
// clang-format on

namespace {

// The columns of a list's contents table.
constexpr uint32_t kMemberColumns[] = {PR_DISPLAY_NAME, PR_ENTRYID, PR_OBJECT_TYPE};

// The wait cursor while records are made, where there is a screen to show it.
class CWaitCursor {
 public:
  // The cast gives null both without an application object and with a plain QCoreApplication, so
  // console runs and tests leave the cursor alone.
  CWaitCursor() : m_bShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (m_bShown) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  // Qt keeps override cursors on a stack, so the restore must match exactly one earlier set;
  // m_bShown remembers whether there was one.
  ~CWaitCursor() {
    if (m_bShown) QGuiApplication::restoreOverrideCursor();
  }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  bool m_bShown;
};

// Tells fax destinations from the rest; ImportFaxNumbers then decides between a device record and
// a PC-fax record.
bool IsFaxDestination(uint32_t destination) {
  return destination == IMPORT_DEST_FAX_ONLY || destination == IMPORT_DEST_PCFAX || destination == IMPORT_DEST_FAX;
}

// The size test comes first because the subtraction is unsigned and would wrap for a tail longer
// than the text. An empty tail matches every text, so callers must rule it out themselves.
bool EndsWith(std::u16string_view text, std::u16string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

CMapiCtrl::CMapiCtrl() = default;
CMapiCtrl::~CMapiCtrl() = default;

// Overwrites what was noted before, so the last refused record of a contact gives the reason that
// is reported.
void CMapiCtrl::NoteFault(uint32_t reason, const std::u16string& value) {
  m_nLastFault = reason;
  m_strLastFaultValue = value;
}

// Keeps an earlier reason. An address passed over for its type must not hide a real refusal, while
// a later refusal through NoteFault still replaces it.
void CMapiCtrl::NoteFaultOnce(uint32_t reason, const std::u16string& value) {
  if (m_nLastFault == 0) NoteFault(reason, value);
}

void CMapiCtrl::NoteContactSkipped(uint32_t reason, int64_t position, const std::u16string* name,
                                   const std::u16string& value) {
  // Leaves before any text is copied when skips are not being noted.
  if (!SkipsAreNoted()) return;
  CSkippedEntry entry;
  entry.reason = reason;
  entry.position = position;
  if (name != nullptr) entry.name = *name;
  entry.value = value;
  NoteSkipped(entry);
}

// Raises the source's own total and the report's count together; called once per contact, before
// it is known whether the contact gives a record.
void CMapiCtrl::NoteContactMet() {
  ++m_nTotal;
  NoteMet();
}

// The output counters are written only at the very end, so after a cancel or a failure the
// caller's variables keep their old values.
uint32_t CMapiCtrl::Run(QWidget* parent, const std::u16string& sourceName, uint32_t destination, CAbifData& book,
                        uint32_t* total, uint32_t* skipped, uint32_t* imported) {
  m_pParent = parent;
  RestartSkipReport();
  uint32_t rc = Open(sourceName);
  if (rc != 0) {
    Close();  // a failed open may have loaded the library
    return rc;
  }
  std::unique_ptr<CAdrList> list;
  rc = SelectAddresses(list);
  if (rc != 0) {
    Close();
    return rc;
  }
  // A successful selection may still leave the list null; the run then goes on to Close and
  // returns success with nothing imported.
  if (list) {
    {
      // The inner block ends the wait cursor before Close, and FreeList runs inside it because the
      // entries' buffers belong to the address book that Close lets go.
      CWaitCursor wait;
      rc = ImportList(*list, destination, book);
      FreeList(list);
    }
    // The import's own error is returned; the result of Close is dropped here so that it cannot
    // replace the cause.
    if (rc != 0) {
      Close();
      return rc;
    }
  }
  rc = Close();
  if (rc != 0) return rc;
  if (total != nullptr) *total = m_nTotal;
  if (skipped != nullptr) *skipped = m_nSkipped;
  if (imported != nullptr) *imported = m_nImported;
  return 0;
}

// The list is emptied at the start and again on cancel and failure, so the caller gets entries
// only together with a return of 0.
uint32_t CMapiCtrl::SelectAddresses(std::unique_ptr<CAdrList>& list) {
  list.reset();
  if (!m_pAddrBook) return ABIF_E_FAIL;
  CAdrParm parm;
  parm.ulFlags = DIALOG_MODAL | AB_SELECTONLY;
  parm.strCaption = LoadL10nString(IDS_SOURCE_SELECT_CAPTION);
  parm.strDestWellsTitle = LoadL10nString(IDS_SOURCE_SELECT_WELL);
  parm.destTitles = {LoadL10nString(IDS_SOURCE_SELECT_BUTTON)};
  parm.destComps = {MAPI_TO};
  const HRESULT hr = m_pAddrBook->Address(m_pParent, parm, list);
  // Must be tested before FAILED, because the cancel code is itself a failure HRESULT and would
  // otherwise be logged and returned as ABIF_E_FAIL.
  if (hr == MAPI_E_USER_CANCEL) {
    list.reset();
    return ABIF_E_CANCELED;
  }
  if (FAILED(hr)) {
    list.reset();
    g_DumpLog.Error(LOG_IMP, "Address: %08x\n", hr);
    return ABIF_E_FAIL;
  }
  return 0;
}

// Needs both the identifier and the object type to go on. An entry that lacks either, or is
// neither a mail user nor a distribution list, is counted as met and skipped, and 0 is returned so
// that the entries after it are still imported.
uint32_t CMapiCtrl::ImportEntry(std::span<const SPropValue> props, uint32_t destination, CAbifData& book) {
  const SPropValue* id = FindProp(props, PR_ENTRYID);
  const SPropValue* type = FindProp(props, PR_OBJECT_TYPE);
  if (id != nullptr && type != nullptr) {
    if (type->l == MAPI_MAILUSER) return GetIndividualData(id->bin, destination, book);
    if (type->l == MAPI_DISTLIST) return GetGroupData(id->bin, destination, book);
  }
  NoteContactMet();
  ++m_nSkipped;
  // Without an identifier or an open address book the position is 0, which stands for unknown.
  const int64_t position = id != nullptr && m_pAddrBook ? m_pAddrBook->PositionOf(id->bin) : 0;
  NoteContactSkipped(TRELLIS_REASON_NOT_A_CONTACT, position, FindText(props, PR_DISPLAY_NAME));
  return 0;
}

uint32_t CMapiCtrl::ImportList(const CAdrList& list, uint32_t destination, CAbifData& book) {
  for (const CAdrEntry& entry : list) {
    // An entry without properties still goes through ImportEntry, with an empty span, so that it
    // shows up in the total and among the skipped.
    const uint32_t rc = entry.props ? ImportEntry(*entry.props, destination, book) : ImportEntry({}, destination, book);
    // The first error ends the loop; records added for earlier entries stay in the book.
    if (rc != 0) return rc;
  }
  return 0;
}

uint32_t CMapiCtrl::GetIndividualData(std::string_view entryId, uint32_t destination, CAbifData& book) {
  if (m_bOncePerContact) {
    // The identifier is entered and tested in one step: emplace reports false for one already in
    // the set. This comes before NoteContactMet, so a repeat changes no counter.
    if (!m_metContacts.emplace(entryId).second) return 0;
  }
  NoteContactMet();
  // Set before any record is made, since RecordAdded hands this position to the report.
  m_nPosition = m_pAddrBook ? m_pAddrBook->PositionOf(entryId) : 0;
  if (!m_pAddrBook) {
    ++m_nSkipped;
    return ABIF_E_FAIL;
  }
  uint32_t objectType = 0;
  std::unique_ptr<IMapiProp> contact;
  HRESULT hr = m_pAddrBook->OpenEntry(entryId, objectType, contact);
  if (FAILED(hr) || !contact) {
    contact.reset();
    ++m_nSkipped;
    // A call that succeeds but yields no object is logged as MAPI_E_CALL_FAILED, so the log does
    // not show a success code for a failure.
    g_DumpLog.Error(LOG_IMP, "GetIndividualData:OpenEntry %08x\n", FAILED(hr) ? hr : MAPI_E_CALL_FAILED);
    return ABIF_E_FAIL;
  }
  LogProperties(*contact);
  std::unique_ptr<CPropArray> props;
  hr = contact->GetProps(kContactPropTags, props);
  if (FAILED(hr) || !props) {
    FreeBuffer(props);
    contact.reset();
    ++m_nSkipped;
    g_DumpLog.Error(LOG_IMP, "GetIndividualData:GetProps %08x\n", FAILED(hr) ? hr : MAPI_E_CALL_FAILED);
    return ABIF_E_FAIL;
  }
  // One contact may give several records, so success is judged by comparing this count afterwards.
  // Two fax numbers move it from 0 to 2 and the contact is not skipped.
  const uint32_t importedBefore = m_nImported;
  // Clears what the previous contact left; otherwise its reason and value could be reported for
  // this one.
  NoteFault(0, std::u16string());
  const std::u16string *name = nullptr, *company = nullptr, *note = nullptr;
  // The three pointers lead into the property buffer, so FreeBuffer below may run only after their
  // last use.
  PickNames(*props, name, company, note);
  uint32_t rc = 0;
  if (name != nullptr) {
    if (IsFaxDestination(destination)) {
      rc = ImportFaxNumbers(*props, name, company, note, destination, book);
    } else if (destination == IMPORT_DEST_EMAIL) {
      rc = ImportEMailAddresses(*props, name, book);
    }
  }
  if (m_nImported == importedBefore) {
    ++m_nSkipped;
    // A reason noted while records were tried is the most exact and wins; a missing name or a
    // missing number or address is named only when nothing was noted.
    const uint32_t why = m_nLastFault != 0               ? m_nLastFault
                         : name == nullptr               ? TRELLIS_REASON_NO_NAME
                         : IsFaxDestination(destination) ? TRELLIS_REASON_NO_FAX_NUMBER
                                                         : TRELLIS_REASON_NO_EMAIL_ADDRESS;
    NoteContactSkipped(why, m_nPosition, name, m_strLastFaultValue);
  }
  FreeBuffer(props);
  contact.reset();
  return rc;
}

// Reads the list's contents table row by row and imports each member as if it had been picked. The
// list itself makes no record and is not counted, unless it is met again inside itself.
uint32_t CMapiCtrl::GetGroupData(std::string_view entryId, uint32_t destination, CAbifData& book) {
  // Only lists still being read are held here. With Ping holding Pong and Pong holding Ping, the
  // second Ping is found and left, which ends the recursion.
  if (std::find(m_openLists.begin(), m_openLists.end(), entryId) != m_openLists.end()) {
    // The list holds itself: what it holds is being imported already.
    NoteContactMet();
    ++m_nSkipped;
    NoteContactSkipped(TRELLIS_REASON_LIST_IN_ITSELF, m_pAddrBook ? m_pAddrBook->PositionOf(entryId) : 0, nullptr);
    return 0;
  }
  if (!m_pAddrBook) return ABIF_E_FAIL;
  uint32_t objectType = 0;
  std::unique_ptr<IMapiProp> list;
  std::unique_ptr<IMapiTable> table;
  HRESULT hr = m_pAddrBook->OpenEntry(entryId, objectType, list);
  // Each step runs only if those before it succeeded, and a null object is turned into a failure
  // code, so the single test below covers the whole chain.
  if (!FAILED(hr) && !list) hr = MAPI_E_CALL_FAILED;
  if (!FAILED(hr)) hr = list->GetContentsTable(table);
  if (!FAILED(hr) && !table) hr = MAPI_E_CALL_FAILED;
  if (!FAILED(hr)) hr = table->SetColumns(kMemberColumns);
  if (!FAILED(hr)) hr = table->SeekRow(BOOKMARK_BEGINNING, 0);
  if (FAILED(hr)) {
    g_DumpLog.Error(LOG_IMP, "GetGroupData:OpenEntry %08x\n", hr);
    return ABIF_E_FAIL;
  }

  m_openLists.emplace_back(entryId);
  // Takes the identifier off again on every way out, errors included. Nested lists have removed
  // theirs by then, so the last element is this list's own. Left in place, it would make a list
  // picked twice look as if it held itself.
  struct CLeaveList {
    std::vector<std::string>& lists;
    ~CLeaveList() { lists.pop_back(); }
  } leave{m_openLists};

  for (;;) {
    CRowSet rows;
    hr = table->QueryRows(1, rows);
    if (FAILED(hr)) {
      g_DumpLog.Error(LOG_IMP, "GetGroupData:QueryRows %08x\n", hr);
      return ABIF_E_FAIL;
    }
    // An empty row set is the end of the table, and the normal way out of the loop.
    if (rows.empty()) return 0;
    for (const CPropArray& row : rows) {
      // A member that is a list comes back into GetGroupData from here while this table is still
      // open.
      const uint32_t rc = ImportEntry(row, destination, book);
      if (rc != 0) return rc;
    }
  }
}

// Gives back each entry's buffer through the source's FreeBuffer before the list goes. A null list
// is accepted, so callers need not test the outcome of the dialog.
void CMapiCtrl::FreeList(std::unique_ptr<CAdrList>& list) {
  if (!list) return;
  for (CAdrEntry& entry : *list) FreeBuffer(entry.props);
  list.reset();
}

void CMapiCtrl::LogProperties(IMapiProp& contact) {
  // Tested first because the code below asks for the contact's properties a second time, which is
  // worth doing only for the trace.
  if (!g_DumpLog.Enabled(LOG_TRC, LOG_IMP)) return;
  std::vector<uint32_t> tags;
  std::unique_ptr<CPropArray> values;
  // The order matters: GetPropList fills the tags that GetProps is asked for. A failure only ends
  // the tracing, and the contact is imported all the same.
  if (FAILED(contact.GetPropList(tags)) || FAILED(contact.GetProps(tags, values)) || !values) {
    FreeBuffer(values);
    return;
  }
  g_DumpLog.Trace(LOG_IMP, "lpMailUser->GetProps\n");
  for (const SPropValue& v : *values) {
    const uint32_t tag = v.ulPropTag;
    const char* name = PropTagName(tag);
    // The low 16 bits of a tag give its type: 3001001f ends in 001f and is printed as Unicode
    // text, while 0fff0102 is binary and falls to the default line without its value.
    switch (PROP_TYPE(tag)) {
      case PT_LONG: g_DumpLog.Trace(LOG_IMP, "%08x(%s): %d\n", tag, name, v.l); break;
      case PT_STRING8: g_DumpLog.Trace(LOG_IMP, "%08x(%s): [%s]\n", tag, name, v.bin.c_str()); break;
      case PT_UNICODE:
        g_DumpLog.Trace(LOG_IMP, "%08x(%s): [%s]\n", tag, name, platform::Utf16ToUtf8(v.str).c_str());
        break;
      case PT_MV_STRING8:
        g_DumpLog.Trace(LOG_IMP, "%08x(%s): MV[%d]\n", tag, name, static_cast<int>(v.mvBin.size()));
        for (const std::string& s : v.mvBin) g_DumpLog.Trace(LOG_IMP, "  [%s]\n", s.c_str());
        break;
      case PT_MV_UNICODE:
        g_DumpLog.Trace(LOG_IMP, "%08x(%s): MV[%d]\n", tag, name, static_cast<int>(v.mvStr.size()));
        for (const std::u16string& s : v.mvStr) {
          g_DumpLog.Trace(LOG_IMP, "  [%s]\n", platform::Utf16ToUtf8(s).c_str());
        }
        break;
      default: g_DumpLog.Trace(LOG_IMP, "%08x(%s): ---\n", tag, name); break;
    }
  }
  FreeBuffer(values);
}

// The normalized subject is preferred and the display name is the fallback. Each output is null
// when FindText finds nothing, and a null name keeps the contact from giving records.
void CMapiCtrl::PickNames(std::span<const SPropValue> props, const std::u16string*& name,
                          const std::u16string*& company, const std::u16string*& note) {
  name = FindText(props, PR_NORMALIZED_SUBJECT);
  if (name == nullptr) name = FindText(props, PR_DISPLAY_NAME);
  company = FindText(props, PR_COMPANY_NAME);
  note = FindText(props, PR_COMMENT);
}

uint32_t CMapiCtrl::ImportFaxNumbers(std::span<const SPropValue> props, const std::u16string* name,
                                     const std::u16string* company, const std::u16string* note, uint32_t destination,
                                     CAbifData& book) {
  if (name == nullptr) return 0;
  const std::u16string* fax[3] = {FindText(props, PR_PRIMARY_FAX_NUMBER), FindText(props, PR_BUSINESS_FAX_NUMBER),
                                  FindText(props, PR_HOME_FAX_NUMBER)};
  const std::u16string* address = FindText(props, PR_EMAIL_ADDRESS);
  const std::u16string* addressType = FindText(props, PR_ADDRTYPE);
  // Only the presence of these two properties matters, hence FindProp instead of a look at their
  // text.
  const bool hasSubject = FindProp(props, PR_NORMALIZED_SUBJECT) != nullptr;
  const bool hasAddressList = FindProp(props, PR_CONTACT_EMAIL_ADDRESSES) != nullptr;

  // A one-off mail recipient (a subject, a mail address and no address
  // list) is no fax contact.
  if (addressType != nullptr && *addressType != u"FAX" && hasSubject && !hasAddressList) {
    NoteFault(TRELLIS_REASON_MAIL_RECIPIENT, address != nullptr ? *address : std::u16string());
    return 0;
  }

  // A fax gateway address ("name@number") names the number to use.
  if (address != nullptr) {
    const size_t at = address->find(u'@');
    if (at != std::u16string::npos) {
      // The tail starts at the first @ and includes it. For "[FAX:Anna@5550200]x5550200" it is
      // "@5550200]x5550200", which ends with the business number 5550200, so only that one is
      // kept.
      const std::u16string_view tail = std::u16string_view(*address).substr(at);
      for (int i = 0; i < 3; ++i) {
        // An empty number would match every tail and drop the real ones. The first match wins, in
        // the order primary, business, home; with no match all three stay.
        if (fax[i] != nullptr && !fax[i]->empty() && EndsWith(tail, *fax[i])) {
          for (int j = 0; j < 3; ++j) {
            if (j != i) fax[j] = nullptr;
          }
          break;
        }
      }
    }
  }

  uint32_t rc = 0;
  // Stops at the first error from the book. A refused number returns 0, so the next one is still
  // tried.
  for (int i = 0; i < 3 && rc == 0; ++i) {
    if (fax[i] == nullptr) continue;
    if (destination == IMPORT_DEST_PCFAX) {
      rc = AddPCFaxRecord(book, *name, *fax[i], company, note);
    } else if (destination == IMPORT_DEST_FAX_ONLY || destination == IMPORT_DEST_FAX) {
      rc = AddFaxRecord(book, *name, *fax[i]);
    }
  }
  return rc;
}

// Takes the contact's address list first and then its single mail address, leaving the latter out
// when it repeats the list's default entry.
uint32_t CMapiCtrl::ImportEMailAddresses(std::span<const SPropValue> props, const std::u16string* name,
                                         CAbifData& book) {
  if (name == nullptr) return 0;
  const std::u16string* address = FindText(props, PR_EMAIL_ADDRESS);
  const std::u16string* addressType = FindText(props, PR_ADDRTYPE);
  const std::vector<std::u16string>* addresses = FindTextList(props, PR_CONTACT_EMAIL_ADDRESSES);
  const std::vector<std::u16string>* types = FindTextList(props, PR_CONTACT_ADDRTYPES);
  const SPropValue* defaultIndex = FindProp(props, PR_CONTACT_DEFAULT_ADDRESS_INDEX);
  // Minus one equals no index, so without the property no entry counts as the default.
  const int64_t defaultAt = defaultIndex != nullptr ? defaultIndex->l : -1;

  uint32_t rc = 0;
  const std::u16string* defaultAddress = nullptr;
  if (addresses != nullptr) {
    for (size_t i = 0; i < addresses->size() && rc == 0; ++i) {
      // With a type list, an address is taken only when it is typed SMTP;
      // one beyond the end of the list has no type and is not taken.
      if (types != nullptr && !types->empty() && (i >= types->size() || (*types)[i] != u"SMTP")) {
        NoteFaultOnce(TRELLIS_REASON_OTHER_MAIL_SYSTEM, (*addresses)[i]);
        continue;
      }
      rc = AddEMailRecord(book, *name, (*addresses)[i]);
      // Remembered even if AddEMailRecord refused the address, so the same text is not tried again
      // below.
      if (static_cast<int64_t>(i) == defaultAt) defaultAddress = &(*addresses)[i];
    }
  }
  if (rc == 0 && address != nullptr) {
    // A mail address without a type is treated as SMTP; only a different type that is actually
    // given rules it out.
    if (addressType != nullptr && *addressType != u"SMTP") {
      NoteFaultOnce(TRELLIS_REASON_OTHER_MAIL_SYSTEM, *address);
      return rc;
    }
    if (defaultAddress != nullptr && *defaultAddress == *address) return rc;  // added above
    rc = AddEMailRecord(book, *name, *address);
  }
  return rc;
}

// Builds one PC-fax record and adds it if it passes the check. A refusal notes its reason and
// returns 0; only an error from the book itself is returned.
uint32_t CMapiCtrl::AddPCFaxRecord(CAbifData& book, const std::u16string& name, const std::u16string& faxNumber,
                                   const std::u16string* company, const std::u16string* note) {
  CAbifMyFaxData r;
  // Zeroes the whole record, so fields that are not set below, such as a missing company or note,
  // hold zeros.
  std::memset(&r, 0, sizeof r);
  // The record number is the count plus one: the first record in an empty book gets 1.
  SetNumber(r, static_cast<uint16_t>(book.m_MyFax.GetCount() + 1));
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), faxNumber);
  if (company != nullptr) SetText(TRELLIS_MUTABLE_TEXT(r, szCompanyName), *company);
  if (note != nullptr) SetText(TRELLIS_MUTABLE_TEXT(r, szNote), *note);
  StoreField<int64_t>(reinterpret_cast<unsigned char*>(&r) + offsetof(CAbifMyFaxData, tRegistered),
                      static_cast<int64_t>(platform::WallClock()));
  // Checks the record as stored, after the texts were fitted to their fields, while the fault
  // keeps the number as the contact had it.
  if (const uint32_t fault = PcFaxCheckFault(r)) {
    NoteFault(fault, faxNumber);
    return 0;
  }
  const uint32_t rc = book.AddMyFax(1, &r);
  // Counted only once the book has taken the record; a refusal by a full book must not raise the
  // number imported.
  if (rc == 0) RecordAdded();
  return rc;
}

uint32_t CMapiCtrl::AddFaxRecord(CAbifData& book, const std::u16string& name, const std::u16string& faxNumber) {
  CAbifFaxData r;
  std::memset(&r, 0, sizeof r);
  SetNumber(r, static_cast<uint16_t>(book.m_Fax.GetCount() + 1));
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), faxNumber);
  // The empty name is looked at first and so becomes the reason even if the number would be
  // refused as well.
  const uint32_t fault = IsEmptyText(TRELLIS_TEXT(r, szName)) ? TRELLIS_REASON_NO_NAME : FaxCheckFault(r);
  if (fault != 0) {
    NoteFault(fault, faxNumber);
    return 0;
  }
  const uint32_t rc = book.AddFax(1, &r);
  if (rc == 0) RecordAdded();
  return rc;
}

uint32_t CMapiCtrl::AddEMailRecord(CAbifData& book, const std::u16string& name, const std::u16string& address) {
  CAbifEMailData r;
  std::memset(&r, 0, sizeof r);
  SetNumber(r, static_cast<uint16_t>(book.m_EMail.GetCount() + 1));
  SetText(TRELLIS_MUTABLE_TEXT(r, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(r, szEMailAddress), address);
  // As for fax records, an empty name takes precedence over whatever the address check would find.
  const uint32_t fault = IsEmptyText(TRELLIS_TEXT(r, szName)) ? TRELLIS_REASON_NO_NAME : EMailCheckFault(r);
  if (fault != 0) {
    NoteFault(fault, address);
    return 0;
  }
  const uint32_t rc = book.AddEMail(1, &r);
  if (rc == 0) RecordAdded();
  return rc;
}

}  // namespace trellis
