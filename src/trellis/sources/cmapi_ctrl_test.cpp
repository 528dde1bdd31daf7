// The import of an address source: contacts and lists become records of
// the chosen destination, as the address book hands out their properties.
#include "trellis/sources/cmapi_ctrl.h"

#include <gtest/gtest.h>

#include <tuple>

#include "testing/test_records.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/skip_report.h"
#include "trellis/sources/cwab_ctrl.h"
#include "trellis/sources/sources_test_support.h"

namespace trellis {
namespace {

using testing::EMailLines;
using testing::FaxLines;
using testing::PcFaxLines;
using Lines = std::vector<std::string>;

using testing::T;

// An address book with the entries a test describes, and faults to inject.
class CTestAddrBook : public IAddrBook {
 public:
  // Entries and dialog come from the wrapped CContactAddrBook; this class only adds the failures
  // that a test switches on.
  CTestAddrBook(std::shared_ptr<const CContactBook> book, CAddressPicker picker)
      : m_inner(std::move(book), std::move(picker)) {}

  // A refused identifier fails before the inner book is asked. The property and row faults are put
  // in by wrapping the entry, so their flags must be set before the entry is opened.
  HRESULT OpenEntry(std::string_view id, uint32_t& type, std::unique_ptr<IMapiProp>& entry) override {
    if (m_failOpen.count(std::string(id))) return MAPI_E_NOT_FOUND;
    HRESULT hr = m_inner.OpenEntry(id, type, entry);
    if (!FAILED(hr) && (m_failGetProps || m_failQueryRows)) entry = std::make_unique<CFaulty>(std::move(entry), *this);
    return hr;
  }
  HRESULT Address(QWidget* parent, const CAdrParm& parm, std::unique_ptr<CAdrList>& list) override {
    // Kept before the fault is looked at, so the parameters can be examined even when the dialog
    // is made to fail.
    m_parm = parm;
    if (m_failAddress) return MAPI_E_CALL_FAILED;
    return m_inner.Address(parent, parm, list);
  }

  // Raw entry identifiers, as CContactBook::EntryId gives them, for which OpenEntry reports not
  // found.
  std::set<std::string> m_failOpen;
  bool m_failGetProps = false;
  bool m_failQueryRows = false;
  bool m_failAddress = false;
  // What the source last passed to the address dialog.
  CAdrParm m_parm;

 private:
  // Passes calls on to the real entry and reads the fault flags from its owner at each call; it
  // holds the owner by reference and so must not outlive the address book.
  class CFaulty : public IMapiProp {
   public:
    CFaulty(std::unique_ptr<IMapiProp> inner, CTestAddrBook& owner) : m_inner(std::move(inner)), m_owner(owner) {}
    HRESULT GetProps(std::span<const uint32_t> tags, std::unique_ptr<CPropArray>& values) override {
      // Twelve is the length of kContactPropTags, so the fault hits the import's own request for
      // contact properties, and a request with another number of tags goes through.
      if (m_owner.m_failGetProps && tags.size() == 12) return MAPI_E_NOT_ENOUGH_MEMORY;
      return m_inner->GetProps(tags, values);
    }
    HRESULT GetPropList(std::vector<uint32_t>& tags) override { return m_inner->GetPropList(tags); }
    HRESULT GetContentsTable(std::unique_ptr<IMapiTable>& table) override {
      HRESULT hr = m_inner->GetContentsTable(table);
      // Swaps in a table that opens normally but cannot be read, so the failure appears after the
      // list was opened successfully.
      if (!FAILED(hr) && m_owner.m_failQueryRows) table = std::make_unique<CFailingRows>(std::move(table));
      return hr;
    }

   private:
    std::unique_ptr<IMapiProp> m_inner;
    CTestAddrBook& m_owner;
  };
  // Choosing columns and seeking still work; only QueryRows fails. That sets a failure while
  // reading a list apart from one while opening it.
  class CFailingRows : public IMapiTable {
   public:
    explicit CFailingRows(std::unique_ptr<IMapiTable> inner) : m_inner(std::move(inner)) {}
    HRESULT SetColumns(std::span<const uint32_t> tags) override { return m_inner->SetColumns(tags); }
    HRESULT SeekRow(int32_t b, int32_t n) override { return m_inner->SeekRow(b, n); }
    HRESULT QueryRows(int32_t, CRowSet&) override { return MAPI_E_CALL_FAILED; }

   private:
    std::unique_ptr<IMapiTable> m_inner;
  };

  CContactAddrBook m_inner;
};

// The address book library of the tests: WABOpen hands out the test book.
class CTestWab : public IWabLibrary {
 public:
  // Takes the fixture's pointer by reference, so that WABOpen can tell the test which address book
  // the source is using.
  explicit CTestWab(CTestAddrBook*& handedOut, std::shared_ptr<const CContactBook> book, CAddressPicker picker)
      : m_handedOut(handedOut), m_book(std::move(book)), m_picker(std::move(picker)) {}
  HRESULT WABOpen(const std::string&, std::unique_ptr<IAddrBook>& book, std::unique_ptr<IWabObject>& wab) override {
    auto ab = std::make_unique<CTestAddrBook>(m_book, m_picker);
    // Taken before the move below, which leaves ab empty. The source owns the book from then on,
    // and this pointer is good only until the source lets it go.
    m_handedOut = ab.get();
    book = std::move(ab);
    // The test's property buffers are ordinary heap objects, so giving one back is just a reset.
    struct CNoBuffers : IWabObject {
      void FreeBuffer(std::unique_ptr<CPropArray>& b) override { b.reset(); }
    };
    wab = std::make_unique<CNoBuffers>();
    return S_OK;
  }

 private:
  CTestAddrBook*& m_handedOut;
  std::shared_ptr<const CContactBook> m_book;
  CAddressPicker m_picker;
};

// Holds the contacts of a test and opens sources on them. Contacts are added first, then Source
// opens a book, faults are set through Faults, and Import runs and closes it.
class CMapiCtrlTest : public ::testing::Test {
 protected:
  uint32_t AddPerson(CPropArray props) { return m_book->AddIndividual(std::move(props)); }
  // Members can also be added after the list exists, which is how the tests below build lists that
  // hold themselves.
  uint32_t AddList(std::u16string name, std::vector<uint32_t> members) {
    const uint32_t list = m_book->AddList({T(PR_DISPLAY_NAME, std::move(name))});
    for (uint32_t m : members) m_book->AddMember(list, m);
    return list;
  }

  // Opens a source on the book; the faults are set on the address book it
  // opened through `Faults()`.
  std::unique_ptr<CWabCtrl> Source(CAddressPicker picker = testing::PickAll()) {
    // The loader keeps its own share of the contact book, so a test may put a new one into m_book
    // for its next case.
    std::shared_ptr<const CContactBook> book = m_book;
    // The loader writes to m_pOpened through this, so a later call to Source moves Faults on to
    // the newer address book.
    auto source = std::make_unique<CWabCtrl>([this, book, picker]() -> std::unique_ptr<IWabLibrary> {
      return std::make_unique<CTestWab>(m_pOpened, book, picker);
    });
    EXPECT_EQ(source->Open(u""), 0u);
    return source;
  }
  // Usable only between Source and Close; before that the pointer is null, and afterwards the
  // address book is gone.
  CTestAddrBook& Faults() { return *m_pOpened; }

  // Select, import and close, as the pages do.
  uint32_t Import(CMapiCtrl& source, uint32_t destination, CAbifData& book) {
    std::unique_ptr<CAdrList> list;
    uint32_t rc = source.SelectAddresses(list);
    if (rc == 0 && list) rc = source.ImportList(*list, destination, book);
    source.FreeList(list);
    source.Close();
    return rc;
  }

  testing::CSourcesFolder m_folder;
  std::shared_ptr<CContactBook> m_book = std::make_shared<CContactBook>();
  CTestAddrBook* m_pOpened = nullptr;
};

// One contact with two fax numbers counts once in the total and twice among the imported. The
// first part runs for both device destinations, which must give the same records.
TEST_F(CMapiCtrlTest, BusinessAndHomeFaxGiveTwoRecordsOfOneName) {
  AddPerson({T(PR_DISPLAY_NAME, u"Anna Berg"), T(PR_COMPANY_NAME, u"Acme"), T(PR_COMMENT, u"night line"),
             T(PR_BUSINESS_FAX_NUMBER, u"5550200"), T(PR_HOME_FAX_NUMBER, u"5550300")});
  for (const uint32_t destination : {IMPORT_DEST_FAX, IMPORT_DEST_FAX_ONLY}) {
    CAbifData book = testing::OpenBook();
    auto source = Source();
    EXPECT_EQ(Import(*source, destination, book), 0u);
    EXPECT_EQ(FaxLines(book), (Lines{"1|Anna Berg|5550200", "2|Anna Berg|5550300"}));
    // Records are appended in the order met, so the list must not be marked as sorted.
    EXPECT_FALSE(book.m_Fax.m_bSorted);
    EXPECT_EQ(source->Total(), 1u);
    EXPECT_EQ(source->Imported(), 2u);
    EXPECT_EQ(source->Skipped(), 0u);
  }
  CAbifData book = testing::OpenBook();
  auto source = Source();
  EXPECT_EQ(Import(*source, IMPORT_DEST_PCFAX, book), 0u);
  // Unlike the device records, the PC-fax ones also carry company and note, repeated for each
  // number.
  EXPECT_EQ(PcFaxLines(book), (Lines{"1|Anna Berg|5550200|Acme|night line", "2|Anna Berg|5550300|Acme|night line"}));
  const int64_t registered = LoadField<int64_t>(reinterpret_cast<const unsigned char*>(&book.m_MyFax.GetAt(0)) +
                                                offsetof(CAbifMyFaxData, tRegistered));
  // The record is stamped with the wall clock during the import; a minute of slack covers a slow
  // run.
  EXPECT_NEAR(static_cast<double>(registered), static_cast<double>(std::time(nullptr)), 60.0);
  // The import does not set this field, so it shows that the record was zeroed before it was
  // filled.
  EXPECT_EQ(book.m_MyFax.GetAt(0).byCommMode, 0);
}

// All cases use the same three numbers and differ only in the mail address. Its part from the @ on
// must end with one of them exactly as written, hyphen included, for the others to be dropped.
TEST_F(CMapiCtrlTest, AFaxNumberAtTheEndOfTheMailAddressIsTheOnlyOneKept) {
  struct Case {
    const char* what;
    std::u16string address;
    Lines records;
  } kCases[] = {
      {"business fax after the @", u"[FAX:Anna@5550200]x5550200", {"1|Anna|5550200"}},
      {"home fax after the @", u"anna@555-0300", {"1|Anna|555-0300"}},
      {"the number before the @ does not count",
       u"5550200@example.com",
       {"1|Anna|5550100", "2|Anna|5550200", "3|Anna|555-0300"}},
      {"no @ at all", u"5550200", {"1|Anna|5550100", "2|Anna|5550200", "3|Anna|555-0300"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A fresh book for each case, as PickAll would otherwise pick the people of earlier cases too.
    m_book = std::make_shared<CContactBook>();
    // The type FAX keeps the contact from being taken for a mail recipient. Without a match the
    // records come out as primary, business, home, which is the order of the three-line results.
    AddPerson({T(PR_DISPLAY_NAME, u"Anna"), T(PR_PRIMARY_FAX_NUMBER, u"5550100"), T(PR_BUSINESS_FAX_NUMBER, u"5550200"),
               T(PR_HOME_FAX_NUMBER, u"555-0300"), T(PR_EMAIL_ADDRESS, c.address), T(PR_ADDRTYPE, u"FAX")});
    CAbifData book = testing::OpenBook();
    auto source = Source();
    EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
    EXPECT_EQ(FaxLines(book), c.records);
  }
}

// Each case gives one contact's mail properties and the records expected, covering the typed list,
// the default index and the single mail address with its own type.
TEST_F(CMapiCtrlTest, EMailAddressesOfTheAddressListAndTheDefaultAddress) {
  struct Case {
    const char* what;
    CPropArray props;
    Lines records;
  } kCases[] = {
      {"two SMTP addresses, the second the default and the mail address",
       {T(PR_EMAIL_ADDRESS, u"b@x.example"), T(PR_ADDRTYPE, u"SMTP"),
        SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {u"a@x.example", u"b@x.example"}),
        SPropValue::TextList(PR_CONTACT_ADDRTYPES, {u"SMTP", u"SMTP"}),
        SPropValue::Long(PR_CONTACT_DEFAULT_ADDRESS_INDEX, 1)},
       {"1|Anna|a@x.example", "2|Anna|b@x.example"}},
      {"a non-SMTP entry is skipped",
       {SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {u"c=de;o=acme", u"a@x.example"}),
        SPropValue::TextList(PR_CONTACT_ADDRTYPES, {u"X400", u"SMTP"})},
       {"1|Anna|a@x.example"}},
      {"addresses beyond the type list have no type and are skipped",
       {SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {u"a@x.example", u"b@x.example"}),
        SPropValue::TextList(PR_CONTACT_ADDRTYPES, {u"SMTP"})},
       {"1|Anna|a@x.example"}},
      {"without a type list every address is taken",
       {SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {u"a@x.example", u"b@x.example"})},
       {"1|Anna|a@x.example", "2|Anna|b@x.example"}},
      {"a mail address that is not the default is added after the list",
       {T(PR_EMAIL_ADDRESS, u"c@x.example"), SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {u"a@x.example"}),
        SPropValue::Long(PR_CONTACT_DEFAULT_ADDRESS_INDEX, 0)},
       {"1|Anna|a@x.example", "2|Anna|c@x.example"}},
      {"a mail address of another type is not added",
       {T(PR_EMAIL_ADDRESS, u"a@x.example"), T(PR_ADDRTYPE, u"FAX")},
       {}},
      {"an address with + is no device address", {T(PR_EMAIL_ADDRESS, u"a+b@x.example")}, {}},
  };
  for (Case& c : kCases) {
    SCOPED_TRACE(c.what);
    m_book = std::make_shared<CContactBook>();
    CPropArray props = c.props;
    // The name is the same for all cases and is added here, so the table shows only the mail
    // properties.
    props.push_back(T(PR_DISPLAY_NAME, u"Anna"));
    AddPerson(std::move(props));
    CAbifData book = testing::OpenBook();
    auto source = Source();
    EXPECT_EQ(Import(*source, IMPORT_DEST_EMAIL, book), 0u);
    EXPECT_EQ(EMailLines(book), c.records);
    // One contact is imported per case, so it counts as skipped exactly when no record came out.
    EXPECT_EQ(source->Skipped(), c.records.empty() ? 1u : 0u);
  }
}

// Seven contacts, of which the last alone gives a record; the other six each fail in their own
// way, and the counters and the report must agree on them.
TEST_F(CMapiCtrlTest, ContactsThatGiveNoRecordAreCountedAsSkipped) {
  // The number itself would be accepted; without a subject or display name no record is tried at
  // all.
  AddPerson({T(PR_BUSINESS_FAX_NUMBER, u"5550100"), T(PR_EMAIL_ADDRESS, u"nameless@x.example")});  // no name
  AddPerson({T(PR_DISPLAY_NAME, u"Spaced"), T(PR_BUSINESS_FAX_NUMBER, u"555 0100")});
  AddPerson({T(PR_DISPLAY_NAME, u"Bracketed"), T(PR_BUSINESS_FAX_NUMBER, u"(555)0100")});
  AddPerson({T(PR_DISPLAY_NAME, u"Zo\u00eb"), T(PR_BUSINESS_FAX_NUMBER, u"5550104")});  // not ASCII
  AddPerson({T(PR_DISPLAY_NAME, u"No Fax")});
  // A one-off mail recipient: subject, a mail address of a mail type and no
  // address list.
  AddPerson({T(PR_NORMALIZED_SUBJECT, u"Mail Only"), T(PR_DISPLAY_NAME, u"Mail"), T(PR_ADDRTYPE, u"SMTP"),
             T(PR_EMAIL_ADDRESS, u"m@x.example"), T(PR_BUSINESS_FAX_NUMBER, u"5550105")});
  // Has a subject but no address type, so it is not taken for a mail recipient, and the record
  // shows that the subject wins over the display name.
  AddPerson({T(PR_NORMALIZED_SUBJECT, u"Subject Name"), T(PR_DISPLAY_NAME, u"Display Name"),
             T(PR_BUSINESS_FAX_NUMBER, u"5550106")});
  CAbifData book = testing::OpenBook();
  auto source = Source();
  CSkipReport report;
  {
    // The scope covers just this import, so the PC-fax run further down adds nothing to the
    // report.
    CSkipReportScope scope(report);
    EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
  }
  EXPECT_EQ(FaxLines(book), Lines{"1|Subject Name|5550106"});
  EXPECT_EQ(source->Total(), 7u);
  EXPECT_EQ(source->Skipped(), 6u);
  EXPECT_EQ(source->Imported(), 1u);
  // Each contact left out is told with its reason, the first as an example.
  std::vector<std::tuple<std::string, uint32_t, std::u16string>> reasons;
  for (const auto& r : report.Reasons()) reasons.emplace_back(r.text, r.count, r.example);
  // Equal reasons are merged: the space and the brackets are the same fault, giving a count of 2
  // with the first contact, Spaced, as the example.
  EXPECT_EQ(reasons, (std::vector<std::tuple<std::string, uint32_t, std::u16string>>{
                         {"no name", 1, u"(no name)"},
                         {"the fax number holds characters other than 0-9 * # : = -", 2, u"Spaced"},
                         {"the name holds characters the device cannot show (only printable ASCII)", 1, u"Zo\u00eb"},
                         {"no fax number", 1, u"No Fax"},
                         {"a mail recipient, not a fax contact", 1, u"Mail Only"}}));
  // The report and the source count skipped contacts separately, and both must come to six.
  EXPECT_EQ(report.Total(), source->Skipped());

  // The PC-fax address book takes names in any script.
  CAbifData pcFax = testing::OpenBook();
  // Picks just the contact whose name the device refused above, to show that the name rule depends
  // on the destination.
  auto second = Source(testing::PickNamed({u"Zo\u00eb"}));
  EXPECT_EQ(Import(*second, IMPORT_DEST_PCFAX, pcFax), 0u);
  // The two bytes are the UTF-8 form of the last letter of the name; the empty ends stand for the
  // missing company and note.
  EXPECT_EQ(PcFaxLines(pcFax), Lines{"1|Zo\xC3\xAB|5550104||"});
}

// The name of 40 characters is cut to 32 and the number of 60 to 50. Text that is too long is
// shortened and still imported, not refused.
TEST_F(CMapiCtrlTest, TextsAreCutToTheirFields) {
  AddPerson({T(PR_DISPLAY_NAME, std::u16string(40, u'N')), T(PR_BUSINESS_FAX_NUMBER, std::u16string(60, u'5'))});
  CAbifData book = testing::OpenBook();
  auto source = Source();
  EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
  EXPECT_EQ(FaxLines(book), Lines{"1|" + std::string(32, 'N') + "|" + std::string(50, '5')});
}

// Only the outer list is picked. Its members come in their own order, with the inner list opened
// at its place, so Bert and Cleo follow Anna.
TEST_F(CMapiCtrlTest, ListsAreImportedMemberByMemberNestedListsToo) {
  const uint32_t anna = AddPerson({T(PR_DISPLAY_NAME, u"Anna"), T(PR_BUSINESS_FAX_NUMBER, u"1")});
  const uint32_t bert = AddPerson({T(PR_DISPLAY_NAME, u"Bert"), T(PR_BUSINESS_FAX_NUMBER, u"2")});
  const uint32_t cleo = AddPerson({T(PR_DISPLAY_NAME, u"Cleo"), T(PR_BUSINESS_FAX_NUMBER, u"3")});
  const uint32_t inner = AddList(u"Inner", {bert, cleo});
  AddList(u"Outer", {anna, inner});
  CAbifData book = testing::OpenBook();
  auto source = Source(testing::PickNamed({u"Outer"}));
  EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
  EXPECT_EQ(FaxLines(book), (Lines{"1|Anna|1", "2|Bert|2", "3|Cleo|3"}));
  // Three people are counted and the two lists are not.
  EXPECT_EQ(source->Total(), 3u);
  EXPECT_EQ(book.m_FaxGroup.GetCount(), 0);  // a list never becomes a group record
}

// Covers a list that is its own member and two lists that hold each other. The import must end and
// return 0, with the repeated list counted as one skipped entry.
TEST_F(CMapiCtrlTest, AListThatHoldsItselfEndsWithoutRepeatingItsMembers) {
  const uint32_t anna = AddPerson({T(PR_DISPLAY_NAME, u"Anna"), T(PR_BUSINESS_FAX_NUMBER, u"1")});
  const uint32_t bert = AddPerson({T(PR_DISPLAY_NAME, u"Bert"), T(PR_BUSINESS_FAX_NUMBER, u"2")});
  const uint32_t self = AddList(u"Self", {anna});
  // Added in a second step, since the list's own number is known only once it has been created.
  m_book->AddMember(self, self);
  // Round: Ping -> Pong -> Ping.
  const uint32_t ping = AddList(u"Ping", {anna});
  const uint32_t pong = AddList(u"Pong", {bert, ping});
  m_book->AddMember(ping, pong);

  // The total includes the repeated list. Ping meets Anna, then Bert inside Pong, then Ping again:
  // three met, one skipped. Starting from Pong gives the same counts, but Bert comes first.
  struct Case {
    std::u16string list;
    Lines records;
    uint32_t total, skipped;
  } kCases[] = {
      {u"Self", {"1|Anna|1"}, 2, 1},
      {u"Ping", {"1|Anna|1", "2|Bert|2"}, 3, 1},
      {u"Pong", {"1|Bert|2", "2|Anna|1"}, 3, 1},
  };
  for (const Case& c : kCases) {
    CAbifData book = testing::OpenBook();
    auto source = Source(testing::PickNamed({c.list}));
    EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
    EXPECT_EQ(FaxLines(book), c.records) << testing::U8(c.list);
    EXPECT_EQ(source->Total(), c.total);
    EXPECT_EQ(source->Skipped(), c.skipped);
  }
  // Chosen twice, a list is read twice: only a list inside itself stops.
  CAbifData book = testing::OpenBook();
  // The first reading has ended before the second begins, so Anna is imported twice; this also
  // shows that a source does not drop repeated contacts unless asked to.
  auto source = Source(testing::PickNamed({u"Self", u"Self"}));
  EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
  EXPECT_EQ(FaxLines(book), (Lines{"1|Anna|1", "2|Anna|1"}));
}

// A cancel has its own return code and must touch neither the records already in the book nor the
// caller's counters.
TEST_F(CMapiCtrlTest, CancellingTheAddressDialogLeavesTheBookUnchanged) {
  AddPerson({T(PR_DISPLAY_NAME, u"Anna"), T(PR_BUSINESS_FAX_NUMBER, u"1")});
  CAbifData book = testing::OpenBook();
  // The number 7 does not match the record's place in the list, so renumbering would show up as
  // well.
  book.m_Fax.Add(testing::Fax(7, u"Kept", u"7"));
  CWabCtrl source(VCardWabLoader(testing::PickCancel()));
  m_folder.WriteFile("contacts.vcf", "BEGIN:VCARD\r\nFN:Anna\r\nTEL;TYPE=fax:1\r\nEND:VCARD\r\n");
  // A value the import could not produce here, so a write to the output would be noticed.
  uint32_t total = 99;
  EXPECT_EQ(source.Run(nullptr, platform::Utf8ToUtf16(m_folder.File("contacts.vcf")), IMPORT_DEST_FAX, book, &total,
                       nullptr, nullptr),
            ABIF_E_CANCELED);
  EXPECT_EQ(FaxLines(book), Lines{"7|Kept|7"});
  EXPECT_EQ(total, 99u);  // the counters are handed out only on success
}

// The third contact meets a limit of two. The error reaches the caller, and the two records added
// before it are not taken back.
TEST_F(CMapiCtrlTest, AFullListStopsTheImportAndKeepsWhatWasAdded) {
  for (const char16_t* name : {u"A", u"B", u"C"})
    AddPerson({T(PR_DISPLAY_NAME, name), T(PR_BUSINESS_FAX_NUMBER, u"1")});
  CAbifData book;
  book.m_Fax.m_nLimit = 2;
  auto source = Source();
  EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), ABIF_E_LIMIT);
  EXPECT_EQ(FaxLines(book), (Lines{"1|A|1", "2|B|1"}));
  EXPECT_EQ(source->Imported(), 2u);
}

// The contact has both a fax number and a mail address, so it would give a record for any
// supported destination.
TEST_F(CMapiCtrlTest, OtherDestinationsImportNothing) {
  AddPerson({T(PR_DISPLAY_NAME, u"A"), T(PR_BUSINESS_FAX_NUMBER, u"1"), T(PR_EMAIL_ADDRESS, u"a@x.example")});
  // Destinations are compared as whole values, not as bits: 3 and 6 are sums of supported ones and
  // still import nothing. The run succeeds and the contact counts as skipped.
  for (const uint32_t destination : {0u, 3u, 6u, 16u}) {
    CAbifData book = testing::OpenBook();
    auto source = Source();
    EXPECT_EQ(Import(*source, destination, book), 0u);
    EXPECT_EQ(book.m_Fax.GetCount() + book.m_MyFax.GetCount() + book.m_EMail.GetCount(), 0);
    EXPECT_EQ(source->Skipped(), 1u);
  }
}

// Checks what the source hands to the address dialog, as caught by the test's address book;
// nothing is imported.
TEST_F(CMapiCtrlTest, TheAddressDialogGetsTheLibrarysTexts) {
  AddPerson({T(PR_DISPLAY_NAME, u"A")});
  auto source = Source();
  std::unique_ptr<CAdrList> list;
  EXPECT_EQ(source->SelectAddresses(list), 0u);
  // A copy, because the checks below run after Close has destroyed the address book that holds the
  // original.
  const CAdrParm parm = Faults().m_parm;  // the address book goes with Close
  source->FreeList(list);
  source->Close();
  EXPECT_EQ(parm.strCaption, u"Import to Address Book");
  EXPECT_EQ(parm.strDestWellsTitle, u"Address to Import");
  EXPECT_EQ(parm.destTitles, std::vector<std::u16string>{u"Select"});
  EXPECT_EQ(parm.destComps, std::vector<uint32_t>{MAPI_TO});
  EXPECT_EQ(parm.ulFlags, DIALOG_MODAL | AB_SELECTONLY);
  EXPECT_TRUE(parm.strNewEntryTitle.empty());
}

// Each case breaks one step, and the fault must stop the import with ABIF_E_FAIL, leave one log
// line with its HRESULT and keep the records added before it.
TEST_F(CMapiCtrlTest, FailuresOfTheAddressBookStopTheRunAndAreLogged) {
  const uint32_t anna = AddPerson({T(PR_DISPLAY_NAME, u"Anna"), T(PR_BUSINESS_FAX_NUMBER, u"1")});
  const uint32_t bert = AddPerson({T(PR_DISPLAY_NAME, u"Bert"), T(PR_BUSINESS_FAX_NUMBER, u"2")});
  const uint32_t list = AddList(u"Both", {anna, bert});
  struct Case {
    const char* what;
    std::function<void(CTestAddrBook&)> fault;
    // In the contact case Anna is picked again after Bert, and the single record expected proves
    // that nothing after the failure is imported. In the list cases Anna shows what was added
    // earlier.
    std::vector<std::u16string> chosen;
    const char* logLine;
    Lines records;
  } kCases[] = {
      {"address dialog",
       [](CTestAddrBook& f) { f.m_failAddress = true; },
       {u"Anna"},
       "[IMP] [ERR] Address: 80004005",
       {}},
      {"opening a contact",
       [&](CTestAddrBook& f) { f.m_failOpen.insert(CContactBook::EntryId(bert)); },
       {u"Anna", u"Bert", u"Anna"},
       "[IMP] [ERR] GetIndividualData:OpenEntry 8004010f",
       {"1|Anna|1"}},
      {"reading a contact",
       [](CTestAddrBook& f) { f.m_failGetProps = true; },
       {u"Anna"},
       "[IMP] [ERR] GetIndividualData:GetProps 8007000e",
       {}},
      {"opening a list",
       [&](CTestAddrBook& f) { f.m_failOpen.insert(CContactBook::EntryId(list)); },
       {u"Anna", u"Both"},
       "[IMP] [ERR] GetGroupData:OpenEntry 8004010f",
       {"1|Anna|1"}},
      {"reading a list",
       [](CTestAddrBook& f) { f.m_failQueryRows = true; },
       {u"Anna", u"Both"},
       "[IMP] [ERR] GetGroupData:QueryRows 80004005",
       {"1|Anna|1"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::CLogCapture log(m_folder.Path());
    CAbifData book = testing::OpenBook();
    auto source = Source(testing::PickNamed(c.chosen));
    // Must come after Source, which creates the address book, and before Import, which opens the
    // entries.
    c.fault(Faults());
    EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), ABIF_E_FAIL);
    EXPECT_EQ(FaxLines(book), c.records);
    // Exactly one line: the method that meets the failure logs it, and its callers pass the code
    // on without logging it again.
    EXPECT_EQ(log.Count(c.logLine), 1) << log.Text();
    // Every case logs to the same file, so it is removed to keep old lines out of the next count.
    std::filesystem::remove(m_folder.Path() / "trellis.Log");
  }
}

// Runs the same import at two log levels. Level 4 must show no property dump, and level 5 must
// show a line for each kind of value.
TEST_F(CMapiCtrlTest, PropertiesOfEachContactAreTracedOnlyAtTheTraceLevel) {
  // The last property has a tag without a known name and a binary type, so both its name and its
  // value are traced as dashes.
  AddPerson({T(PR_DISPLAY_NAME, u"Anna"), T(PR_BUSINESS_FAX_NUMBER, u"1"),
             SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {u"a@x.example", u"b@x.example"}),
             SPropValue::Long(PR_CONTACT_DEFAULT_ADDRESS_INDEX, 1), SPropValue::Binary(0x66660102, "x")});
  for (const int level : {4, 5}) {
    testing::CLogCapture log(m_folder.Path());
    m_folder.WriteFile("trellis.INI", "[DumpLog]\nLevel=" + std::to_string(level) + "\nTimeStamp=0\n");
    // The settings file is written first and the log reset afterwards, so that the new level takes
    // effect within the running process.
    g_DumpLog.ResetForTesting();
    CAbifData book = testing::OpenBook();
    auto source = Source();
    EXPECT_EQ(Import(*source, IMPORT_DEST_FAX, book), 0u);
    const std::string text = log.Text();
    if (level == 4) {
      EXPECT_EQ(text.find("GetProps"), std::string::npos) << text;
    } else {
      // Each text is looked for on its own, so the order of the properties does not matter; only
      // the two addresses must directly follow the line with their count.
      for (const char* line :
           {"[IMP] [???] lpMailUser->GetProps\r\n", "[IMP] [???] 0fff0102(PR_ENTRYID): ---\r\n",
            "[IMP] [???] 0ffe0003(PR_OBJECT_TYPE): 6\r\n", "[IMP] [???] 3001001f(PR_DISPLAY_NAME): [Anna]\r\n",
            "[IMP] [???] 3a24001f(PR_BUSINESS_FAX_NUMBER): [1]\r\n",
            "[IMP] [???] 3a56101f(PR_CONTACT_EMAIL_ADDRESSES): MV[2]\r\n[IMP] [???]   [a@x.example]\r\n"
            "[IMP] [???]   [b@x.example]\r\n",
            "[IMP] [???] 3a550003(PR_CONTACT_DEFAULT_ADDRESS_INDEX): 1\r\n", "[IMP] [???] 66660102(---): ---\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
      }
    }
    std::filesystem::remove(m_folder.Path() / "trellis.Log");
  }
}

// Reads a real file through Run, not a prepared book. Anna has two fax lines and Bert only a voice
// line, which gives two contacts met, one skipped and two records.
TEST_F(CMapiCtrlTest, RunGoesThroughEveryStepAndHandsOutTheCounters) {
  m_folder.WriteFile("book.vcf",
                     "BEGIN:VCARD\r\nFN:Anna\r\nTEL;TYPE=work,fax:5550100\r\nTEL;TYPE=home,fax:5550101\r\nEND:VCARD\r\n"
                     "BEGIN:VCARD\r\nFN:Bert\r\nTEL;TYPE=voice:5550102\r\nEND:VCARD\r\n");
  CWabCtrl source(VCardWabLoader(testing::PickAll()));
  CAbifData book = testing::OpenBook();
  uint32_t total = 0, skipped = 0, imported = 0;
  EXPECT_EQ(source.Run(nullptr, platform::Utf8ToUtf16(m_folder.File("book.vcf")), IMPORT_DEST_FAX, book, &total,
                       &skipped, &imported),
            0u);
  EXPECT_EQ(FaxLines(book), (Lines{"1|Anna|5550100", "2|Anna|5550101"}));
  EXPECT_EQ(total, 2u);
  EXPECT_EQ(skipped, 1u);
  EXPECT_EQ(imported, 2u);
}

}  // namespace
}  // namespace trellis
