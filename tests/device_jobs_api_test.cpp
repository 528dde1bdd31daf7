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

#include "library_loader.h"
#include "testing/modal_driver.h"
#include "testing/test_folder.h"
#include "trellis/l10n/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using trellis::testing::CModalScript;
using trellis::IDD_PASSWORD;
using trellis::IDC_PASSWORD;
using trellis::IDOK;

constexpr uint32_t kHidden = 0x800;
const char16_t kDefaultName[] = u"Varno Quorin 2950MFP Scanner";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One address book of the library, deleted with the object.
class Book {
 public:
  Book() : m_handle(TRELLIS_FN(ABIFData_Create)()) {}
  ~Book() { TRELLIS_FN(ABIFData_Delete)(m_handle); }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;
  void* Handle() const { return m_handle; }

  uint32_t Count(uint32_t (*fn)(void*)) const { return fn(m_handle); }
  // Copies every device list of `other` into this book.
  void CopyDeviceLists(const Book& other) {
    Copy<CAbifFaxData>(other, TRELLIS_FN(ABIFData_GetCount_Fax), TRELLIS_FN(ABIFData_GetAt_Fax),
                       TRELLIS_FN(ABIFData_Add_Fax));
    Copy<CAbifFaxGroupData>(other, TRELLIS_FN(ABIFData_GetCount_FaxGroup), TRELLIS_FN(ABIFData_GetAt_FaxGroup),
                            TRELLIS_FN(ABIFData_Add_FaxGroup));
    Copy<CAbifEMailData>(other, TRELLIS_FN(ABIFData_GetCount_EMail), TRELLIS_FN(ABIFData_GetAt_EMail),
                         TRELLIS_FN(ABIFData_Add_EMail));
    Copy<CAbifEMailGroupData>(other, TRELLIS_FN(ABIFData_GetCount_EMailGroup), TRELLIS_FN(ABIFData_GetAt_EMailGroup),
                              TRELLIS_FN(ABIFData_Add_EMailGroup));
    Copy<CAbifServerAddressData>(other, TRELLIS_FN(ABIFData_GetCount_ServerAddress),
                                 TRELLIS_FN(ABIFData_GetAt_ServerAddress), TRELLIS_FN(ABIFData_Add_ServerAddress));
    Copy<CAbifEMailBodyData>(other, TRELLIS_FN(ABIFData_GetCount_EMailBody), TRELLIS_FN(ABIFData_GetAt_EMailBody),
                             TRELLIS_FN(ABIFData_Add_EMailBody));
  }

 private:
  template <typename R>
  void Copy(const Book& other, uint32_t (*count)(void*), uint32_t (*getAt)(void*, int32_t, R*),
            uint32_t (*add)(void*, int32_t, const R*)) {
    const int32_t n = static_cast<int32_t>(count(other.m_handle));
    for (int32_t i = 0; i < n; ++i) {
      R r;
      ASSERT_EQ(getAt(other.m_handle, i, &r), 0u);
      ASSERT_EQ(add(m_handle, 1, &r), 0u);
    }
  }
  void* m_handle;
};

template <typename R>
R Zeroed() {
  R r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}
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
  edited.CopyDeviceLists(base);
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
  edited.CopyDeviceLists(base);  // no subject: the subject category changed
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
