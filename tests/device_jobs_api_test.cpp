// The device functions through the loaded library, as the companion editor
// calls them: libtrellis.so finds the simulated SKOLDRIN.so in the Windows
// directory and runs each job on its worker thread under its progress
// dialog, answered here as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "api_books.h"
#include "library_loader.h"
#include "testing/modal_driver.h"
#include "testing/test_folder.h"
#include "trellis/l10n/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using trellis::IDC_PASSWORD;
using trellis::IDD_PASSWORD;
using trellis::IDOK;
using trellis::testing::CModalScript;

constexpr uint32_t kHidden = 0x800;
const char16_t kDefaultName[] = u"Varno Quorin 2950MFP Scanner";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Book = trellis_test::CBook;
using trellis_test::Zeroed;

template <typename R>
void CopyList(const Book& from, Book& to, uint32_t (*count)(void*), uint32_t (*getAt)(void*, int32_t, R*),
              uint32_t (*add)(void*, int32_t, const R*)) {
  const int32_t n = static_cast<int32_t>(count(from.Handle()));
  for (int32_t i = 0; i < n; ++i) {
    R r;
    ASSERT_EQ(getAt(from.Handle(), i, &r), 0u);
    ASSERT_EQ(add(to.Handle(), 1, &r), 0u);
  }
}

#define TRELLIS_COPY(from, to, Kind)                                                          \
  CopyList(from, to, TRELLIS_FN(ABIFData_GetCount_##Kind), TRELLIS_FN(ABIFData_GetAt_##Kind), \
           TRELLIS_FN(ABIFData_Add_##Kind))

// Copies every device list of `from` but the subject into `to`.
void CopyDeviceLists(const Book& from, Book& to) {
  TRELLIS_COPY(from, to, Fax);
  TRELLIS_COPY(from, to, FaxGroup);
  TRELLIS_COPY(from, to, EMail);
  TRELLIS_COPY(from, to, EMailGroup);
  TRELLIS_COPY(from, to, ServerAddress);
  TRELLIS_COPY(from, to, EMailBody);
}
#undef TRELLIS_COPY

// Writes `text` into the text field at `offset` of a packed record.
template <typename R>
void PutText(R& record, size_t offset, std::u16string_view text) {
  std::memcpy(reinterpret_cast<char*>(&record) + offset, text.data(), text.size() * sizeof(char16_t));
}

class DeviceJobsApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trellis::testing::TestApplication();
    m_dir = m_folder.Path().string();
    m_folder.InstallDriver(SKOLDRIN_SIM_PATH);
    m_state = m_folder.DeviceState();
    WriteState("");
    TRELLIS_FN(Abif_Initialize)(1033);
  }
  void WriteState(const std::string& text) { std::ofstream(m_state, std::ios::binary | std::ios::trunc) << text; }
  std::string State() const { return ReadFile(m_state); }

  uint32_t Read(Book& book, uint32_t options = kHidden, const char16_t* password = u"") {
    return TRELLIS_FN(AbifDevice_ReadData)(m_name, book.Handle(), options, password);
  }

  trellis::testing::CTestFolder m_folder;
  std::string m_dir, m_state;
  char16_t m_name[260] = u"";
};

const char kDeviceBook[] =
    "email=1|Ann|ann@example.org\n"
    "email_group=2|Team|1\n"
    "fax=10|Lab|0123-456\n"
    "fax_group=1|All|10\n"
    "server=3|1|Archive|ftp.example.net|21||||\n"
    "subject=Scan\n"
    "body=Attached.\n";

TEST_F(DeviceJobsApiTest, StatusOfTheDefaultDeviceFillsInItsName) {
  EXPECT_EQ(TRELLIS_FN(AbifDevice_GetStatus)(m_name, kHidden), 0x21000001u);
  EXPECT_EQ(std::u16string(m_name), kDefaultName);
  WriteState("status=9\n");
  EXPECT_EQ(TRELLIS_FN(AbifDevice_GetStatus)(m_name, 0), 0x21000009u);  // with the dialog shown
}

TEST_F(DeviceJobsApiTest, ArgumentsAreCheckedBeforeAnyDeviceWork) {
  Book book;
  int foreign = 0;
  EXPECT_EQ(TRELLIS_FN(AbifDevice_GetStatus)(nullptr, kHidden), 0x20000006u);
  EXPECT_EQ(TRELLIS_FN(AbifDevice_CertificationPassword)(nullptr, 0x5 | kHidden, nullptr), 0x20000006u);
  EXPECT_EQ(TRELLIS_FN(AbifDevice_ReadData)(m_name, &foreign, kHidden, u""), 0x2000000Au);
  EXPECT_EQ(TRELLIS_FN(AbifDevice_ReadData)(nullptr, book.Handle(), kHidden, u""), 0x20000006u);
  EXPECT_EQ(TRELLIS_FN(AbifDevice_UpdateData)(m_name, book.Handle(), nullptr, book.Handle(), kHidden, u""),
            0x2000000Au);
  EXPECT_EQ(TRELLIS_FN(AbifDevice_UpdateData)(nullptr, book.Handle(), book.Handle(), book.Handle(), kHidden, u""),
            0x20000006u);
  EXPECT_EQ(std::u16string(m_name), u"");  // no job ran
}

TEST_F(DeviceJobsApiTest, ReadChangeWriteAndReadAgain) {
  WriteState(kDeviceBook);
  Book base;
  ASSERT_EQ(Read(base), 0u);
  EXPECT_EQ(base.Count(TRELLIS_FN(ABIFData_GetCount_EMail)), 1u);
  EXPECT_EQ(base.Count(TRELLIS_FN(ABIFData_GetCount_Fax)), 1u);
  EXPECT_EQ(base.Count(TRELLIS_FN(ABIFData_GetCount_ServerAddress)), 1u);

  // The user edits the subject and adds a fax entry.
  Book edited;
  CopyDeviceLists(base, edited);
  auto subject = Zeroed<CAbifEMailSubjectData>();
  PutText(subject, offsetof(CAbifEMailSubjectData, szSubject), u"Scan from the Quorin");
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_EMailSubject)(edited.Handle(), 1, &subject), 0u);
  auto fax = Zeroed<CAbifFaxData>();
  const uint16_t number = 11;
  std::memcpy(&fax, &number, 2);
  PutText(fax, offsetof(CAbifFaxData, szName), u"Shop");
  PutText(fax, offsetof(CAbifFaxData, szPhoneNumber), u"555-0100");
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(edited.Handle(), 1, &fax), 0u);

  Book result;
  ASSERT_EQ(
      TRELLIS_FN(AbifDevice_UpdateData)(m_name, base.Handle(), edited.Handle(), result.Handle(), 0x20 | kHidden, u""),
      0u);
  EXPECT_NE(State().find("subject=Scan from the Quorin\n"), std::string::npos);
  EXPECT_NE(State().find("fax=11|Shop|555-0100\n"), std::string::npos);
  EXPECT_NE(State().find("email=1|Ann|ann@example.org\n"), std::string::npos);  // untouched
  // The result holds the device's content in every category.
  EXPECT_EQ(result.Count(TRELLIS_FN(ABIFData_GetCount_Fax)), 2u);
  EXPECT_EQ(result.Count(TRELLIS_FN(ABIFData_GetCount_EMail)), 1u);
  EXPECT_EQ(result.Count(TRELLIS_FN(ABIFData_GetCount_EMailBody)), 1u);

  Book again;
  ASSERT_EQ(Read(again), 0u);
  EXPECT_EQ(again.Count(TRELLIS_FN(ABIFData_GetCount_Fax)), 2u);
}

TEST_F(DeviceJobsApiTest, UpdateWithNothingChangedWritesNothing) {
  WriteState(kDeviceBook);
  Book base, result;
  ASSERT_EQ(Read(base), 0u);
  const std::string before = State();
  ASSERT_EQ(TRELLIS_FN(AbifDevice_UpdateData)(m_name, base.Handle(), base.Handle(), result.Handle(), kHidden, u""), 0u);
  EXPECT_EQ(State(), before);
  EXPECT_EQ(result.Count(TRELLIS_FN(ABIFData_GetCount_FaxGroup)), 1u);
  EXPECT_EQ(result.Count(TRELLIS_FN(ABIFData_GetCount_EMailSubject)), 1u);
}

TEST_F(DeviceJobsApiTest, DeclinedOverwriteOfADeviceChangedElsewhere) {
  WriteState(kDeviceBook);
  Book base, edited, result;
  ASSERT_EQ(Read(base), 0u);
  CopyDeviceLists(base, edited);  // no subject: the subject category changed
  WriteState(std::string(kDeviceBook) + "subject=Changed at the panel\n");
  const std::string before = State();

  CModalScript script;
  script.ThenAnswerMessageBox(2);
  EXPECT_EQ(script.Run([&] {
    return TRELLIS_FN(AbifDevice_UpdateData)(m_name, base.Handle(), edited.Handle(), result.Handle(), 0x20, u"");
  }),
            0x20000004u);
  EXPECT_TRUE(script.Finished());
  ASSERT_EQ(script.MessageTexts().size(), 1);
  EXPECT_EQ(script.MessageTexts()[0], "The device will be overwritten. Are you sure?");
  EXPECT_EQ(State(), before);
}

// An update that the device cannot take in a later category sends nothing:
// the new e-mail entry of the first category must not reach the device when
// the fax list, the servers or the subject are refused.
TEST_F(DeviceJobsApiTest, RefusedUpdateSendsNothing) {
  struct Case {
    const char* what;
    const char* capacities;  // lines for the device's state
    void (*spoil)(void* book);
  } cases[] = {
      {"more fax entries than the device holds", "capacity.fax=2\n",
       [](void* book) {
         for (uint16_t n = 20; n < 23; ++n) {
           auto fax = Zeroed<CAbifFaxData>();
           std::memcpy(&fax, &n, 2);
           PutText(fax, offsetof(CAbifFaxData, szName), u"Extra");
           TRELLIS_FN(ABIFData_Add_Fax)(book, 1, &fax);
         }
       }},
      {"a fax number above the capacity", "",
       [](void* book) {
         auto fax = Zeroed<CAbifFaxData>();
         const uint16_t n = 201;
         std::memcpy(&fax, &n, 2);
         TRELLIS_FN(ABIFData_Add_Fax)(book, 1, &fax);
       }},
      {"a fax group with more members than fax entries", "",
       [](void* book) {
         auto group = Zeroed<CAbifFaxGroupData>();
         const uint16_t n = 2, count = 3, members[3] = {10, 11, 12};
         std::memcpy(&group, &n, 2);
         std::memcpy(reinterpret_cast<char*>(&group) + offsetof(CAbifFaxGroupData, wMemberCount), &count, 2);
         std::memcpy(reinterpret_cast<char*>(&group) + offsetof(CAbifFaxGroupData, awMember), members, 6);
         TRELLIS_FN(ABIFData_Add_FaxGroup)(book, 1, &group);
       }},
      {"more server addresses than the device holds", "capacity.server=1\n",
       [](void* book) {
         auto server = Zeroed<CAbifServerAddressData>();
         const uint16_t n = 4;
         std::memcpy(&server, &n, 2);
         TRELLIS_FN(ABIFData_Add_ServerAddress)(book, 1, &server);
       }},
      {"two subjects", "",
       [](void* book) {
         TRELLIS_FN(ABIFData_SetLimit_EMailSubject)(book, 2);
         auto subject = Zeroed<CAbifEMailSubjectData>();
         PutText(subject, 0, u"One");
         TRELLIS_FN(ABIFData_Add_EMailSubject)(book, 1, &subject);
         PutText(subject, 0, u"Two");
         TRELLIS_FN(ABIFData_Add_EMailSubject)(book, 1, &subject);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteState(std::string(c.capacities) + kDeviceBook);
    Book base, edited, result;
    ASSERT_EQ(Read(base), 0u);
    // Everything as read, with a subject only where the case brings its own.
    CopyDeviceLists(base, edited);
    auto mail = Zeroed<CAbifEMailData>();
    const uint16_t n = 2;
    std::memcpy(&mail, &n, 2);
    PutText(mail, offsetof(CAbifEMailData, szName), u"New");
    PutText(mail, offsetof(CAbifEMailData, szEMailAddress), u"new@example.org");
    ASSERT_EQ(TRELLIS_FN(ABIFData_Add_EMail)(edited.Handle(), 1, &mail), 0u);
    c.spoil(edited.Handle());
    if (std::strcmp(c.what, "two subjects") != 0) {
      auto subject = Zeroed<CAbifEMailSubjectData>();
      PutText(subject, 0, u"Scan");
      TRELLIS_FN(ABIFData_Add_EMailSubject)(edited.Handle(), 1, &subject);
    }
    const std::string before = State();
    EXPECT_EQ(TRELLIS_FN(AbifDevice_UpdateData)(m_name, base.Handle(), edited.Handle(), result.Handle(), kHidden, u""),
              0x20000002u);
    EXPECT_EQ(State(), before);
  }
}

TEST_F(DeviceJobsApiTest, BusyOrLockedDevice) {
  WriteState("fault.busy=1\n");
  Book book;
  EXPECT_EQ(Read(book), 0x2000000Fu);
  WriteState("panel_password=1234\n");
  EXPECT_EQ(Read(book, kHidden | 0x8, u"1111"), 0x20000003u);
  EXPECT_EQ(Read(book, kHidden | 0x8, nullptr), 0x20000003u);
  EXPECT_EQ(Read(book, kHidden | 0x8, u"1234"), 0u);
}

TEST_F(DeviceJobsApiTest, PasswordEnteredInTheDialogReachesTheCaller) {
  WriteState("panel_password=2468\n");
  char16_t password[5] = u"";
  CModalScript script;
  script.Then(IDD_PASSWORD, [](QWidget* d) {
    trellis::testing::SetControlText(d, IDC_PASSWORD, "2468");
    trellis::testing::PressButton(d, IDOK);
  });
  EXPECT_EQ(script.Run([&] {
    return TRELLIS_FN(AbifDevice_CertificationPassword)(m_name, 0x1 | 0x4 | 0x8 | kHidden, password);
  }),
            0u);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(std::u16string(password), u"2468");
}

}  // namespace

// Fontconfig keeps a cache for the life of the process that it never frees.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
