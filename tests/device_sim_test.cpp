// CDevCtrl against the simulated device: the library loads SKOLDRIN.so from
// <WINDIR>/twain_32/Varno Quorin 2950MFP/, as it would load the real driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/shared_library.h"
#include "testing/test_folder.h"
#include "testing/test_records.h"
#include "trellis/core/records.h"
#include "trellis/device/cdevctrl.h"
#include "trellis/device/cstilib.h"

namespace trellis {
namespace {

namespace fs = std::filesystem;
using trellis::testing::CTestFolder;

const char16_t kDeviceName[] = u"Varno Quorin 2950MFP Scanner";
constexpr uint32_t kAllDeviceCategories =
    ABIF_CAT_FAX | ABIF_CAT_EMAIL | ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY;

using testing::EMail;
using testing::Fax;
using testing::MakeGroup;
using testing::Zeroed;

CAbifData SampleBook() {
  CAbifData book;
  const CAbifEMailData mails[] = {EMail(2, u"Ann", u"ann@example.org"), EMail(7, u"J\u00F6rg", u"joerg@example.de"),
                                  EMail(100, u"Last", u"last@example.com")};
  book.AddEMail(3, mails);
  const auto mailGroup = MakeGroup<CAbifEMailGroupData>(3, u"Team", {7, 2});
  book.AddEMailGroup(1, &mailGroup);
  const CAbifFaxData faxes[] = {Fax(1, u"Lab", u"0123-456"), Fax(200, u"Shop", u"*99#1")};
  book.AddFax(2, faxes);
  const auto faxGroup = MakeGroup<CAbifFaxGroupData>(6, u"Everyone", {1, 200});
  book.AddFaxGroup(1, &faxGroup);

  using R = CAbifServerAddressData;
  auto server = Zeroed<R>();
  SetNumber(server, 5);
  StoreField<uint8_t>(reinterpret_cast<char*>(&server) + offsetof(R, byServerType), 3);
  SetText(TRELLIS_MUTABLE_TEXT(server, szName), u"Archive");
  SetText(TRELLIS_MUTABLE_TEXT(server, szServerName), u"ftp.example.net");
  StoreField<uint16_t>(reinterpret_cast<char*>(&server) + offsetof(R, wPortNumber), 2121);
  SetText(TRELLIS_MUTABLE_TEXT(server, szDetail1), u"scanner|user\\with\ttab");
  SetText(TRELLIS_MUTABLE_TEXT(server, szDetail3), u"/incoming/scans");
  book.AddServerAddress(1, &server);

  auto subject = Zeroed<CAbifEMailSubjectData>();
  SetText(TRELLIS_MUTABLE_TEXT(subject, szSubject), u"Scan from the Quorin");
  book.AddEMailSubject(1, &subject);
  auto body = Zeroed<CAbifEMailBodyData>();
  SetText(TRELLIS_MUTABLE_TEXT(body, szBody), u"Please find the scan attached.\nRegards");
  book.AddEMailBody(1, &body);
  return book;
}

class DeviceSimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir.InstallDriver(SKOLDRIN_SIM_PATH);
    m_state = m_dir.File("state/device.state");
    setenv("SKOLDRIN_STATE", m_state.c_str(), 1);
  }

  void WriteState(const std::string& text) {
    fs::create_directories(fs::path(m_state).parent_path());
    trellis::testing::WriteFile(m_state, text);
  }
  std::string ReadState() const { return trellis::testing::ReadFile(m_state); }
  // Adds lines to the state file, e.g. faults to inject from now on.
  void AppendState(const std::string& lines) { WriteState(ReadState() + lines); }

  // Initialize and Lock, as every job starts.
  void Open(CDevCtrl& dev) {
    ASSERT_EQ(dev.Initialize(kDeviceName), 0u);
    ASSERT_EQ(dev.Lock(), 0u);
  }

  uint32_t ReadAll(CDevCtrl& dev, const CDevSpec& spec, CAbifData& book, uint16_t password = 0,
                   uint16_t kind = LOCK_NONE) {
    for (auto read : {&CDevCtrl::ReadEMail, &CDevCtrl::ReadFax, &CDevCtrl::ReadServerAddress,
                      &CDevCtrl::ReadEMailSubject, &CDevCtrl::ReadEMailBody}) {
      if (uint32_t r = (dev.*read)(spec, book, password, kind)) return r;
    }
    return 0;
  }

  CTestFolder m_dir;
  std::string m_state;
};

TEST_F(DeviceSimTest, WritesABookDeletesTheFreeSlotsAndReadsTheSameRecordsBack) {
  // The device already holds entries in slots the book does not use.
  WriteState(
      "email=1|Old|old@example.org\n"
      "email=7|Stale|stale@example.org\n"
      "email_group=9|Old group|1\n"
      "fax=50|Old fax|555\n"
      "fax_group=2|Old|50\n"
      "server=31|1|Old|old.example|21||||\n");

  const CAbifData book = SampleBook();
  {
    CDevCtrl dev;
    Open(dev);
    uint16_t lock = 99;
    ASSERT_EQ(dev.CheckPasswordLock(&lock, true), 0u);
    EXPECT_EQ(lock, LOCK_NONE);
    CDevSpec spec{};
    ASSERT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
    EXPECT_EQ(spec, kDefaultDevSpec);

    ASSERT_EQ(dev.DeleteEMail(book, spec, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.WriteEMail(book, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.DeleteFax(book, spec, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.WriteFax(book, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.DeleteServerAddress(book, spec, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.WriteServerAddress(book, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.WriteEMailSubject(book, 0, LOCK_NONE), 0u);
    ASSERT_EQ(dev.WriteEMailBody(book, 0, LOCK_NONE), 0u);
  }

  // A new connection (the state went through the device's file) reads back
  // exactly the book: the old entries in other slots are gone.
  CDevCtrl dev;
  Open(dev);
  CDevSpec spec{};
  ASSERT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
  CAbifData read;
  ASSERT_EQ(ReadAll(dev, spec, read), 0u);
  EXPECT_EQ(read.m_EMail.GetCount(), 3);
  EXPECT_EQ(read.m_Fax.GetCount(), 2);
  EXPECT_EQ(read.m_ServerAddress.GetCount(), 1);
  EXPECT_TRUE(read.IsEqual(book, kAllDeviceCategories));
  // The device answers in slot order.
  EXPECT_EQ(GetNumber(read.m_EMail.GetAt(0)), 2);
  EXPECT_EQ(GetNumber(read.m_EMail.GetAt(2)), 100);
  EXPECT_NE(ReadState().find("email=7|J\xC3\xB6rg|joerg@example.de\n"), std::string::npos);
}

TEST_F(DeviceSimTest, EmptyDeviceReadsAsAnEmptyBookWithOneEmptySubjectAndBody) {
  CDevCtrl dev;
  Open(dev);
  CAbifData read;
  ASSERT_EQ(ReadAll(dev, kDefaultDevSpec, read), 0u);
  EXPECT_EQ(read.m_EMail.GetCount() + read.m_Fax.GetCount() + read.m_ServerAddress.GetCount(), 0);
  ASSERT_EQ(read.m_EMailSubject.GetCount(), 1);
  ASSERT_EQ(read.m_EMailBody.GetCount(), 1);
  EXPECT_EQ(GetText(TRELLIS_TEXT(read.m_EMailSubject.GetAt(0), szSubject)), u"");
}

TEST_F(DeviceSimTest, NameTooLongForTheDeviceComesBackCutAtACharacter) {
  CAbifData book;
  const auto entry = EMail(1, std::u16string(11, u'\u20AC'), u"a@b");  // 33 UTF-8 bytes
  book.AddEMail(1, &entry);
  CDevCtrl dev;
  Open(dev);
  ASSERT_EQ(dev.WriteEMail(book, 0, LOCK_NONE), 0u);
  CAbifData read;
  ASSERT_EQ(dev.ReadEMail(kDefaultDevSpec, read, 0, LOCK_NONE), 0u);
  ASSERT_EQ(read.m_EMail.GetCount(), 1);
  EXPECT_EQ(GetText(TRELLIS_TEXT(read.m_EMail.GetAt(0), szName)), std::u16string(10, u'\u20AC'));
}

TEST_F(DeviceSimTest, PanelLockRefusesAWrongPassword) {
  WriteState("panel_password=1234\n");
  CDevCtrl dev;
  Open(dev);
  uint16_t lock = 0;
  ASSERT_EQ(dev.CheckPasswordLock(&lock, true), 0u);
  EXPECT_EQ(lock, LOCK_PANEL);
  ASSERT_EQ(dev.CheckPasswordLock(&lock, false), 0u);
  EXPECT_EQ(lock, LOCK_NONE);

  EXPECT_EQ(dev.CheckPassword(1111, LOCK_PANEL), ABIF_E_DEVICE_REFUSED);
  EXPECT_EQ(dev.CheckPassword(1234, LOCK_PANEL), 0u);
  CDevSpec spec{};
  EXPECT_EQ(dev.ReadSpec(&spec, 1111, LOCK_PANEL), ABIF_E_DEVICE_REFUSED);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), ABIF_E_DEVICE_REFUSED);  // a set lock guards the book
  EXPECT_EQ(dev.ReadSpec(&spec, 1234, LOCK_PANEL), 0u);
  CAbifData empty;
  EXPECT_EQ(dev.WriteEMailSubject(empty, 4321, LOCK_PANEL), ABIF_E_DEVICE_REFUSED);
}

TEST_F(DeviceSimTest, ScanFaxLockIsCheckedWithItsOwnPassword) {
  WriteState("scanfax_password=42\n");
  CDevCtrl dev;
  Open(dev);
  uint16_t lock = 0;
  ASSERT_EQ(dev.CheckPasswordLock(&lock, false), 0u);
  EXPECT_EQ(lock, LOCK_SCANFAX);
  EXPECT_EQ(dev.CheckPassword(41, LOCK_SCANFAX), ABIF_E_DEVICE_REFUSED);
  EXPECT_EQ(dev.CheckPassword(42, LOCK_SCANFAX), 0u);
}

TEST_F(DeviceSimTest, BusyDeviceAnswersWithTheBusyStatus) {
  WriteState("fault.busy=1\n");
  CDevCtrl dev;
  ASSERT_EQ(dev.Initialize(kDeviceName), 0u);
  EXPECT_EQ(dev.Lock(), 0x22000083u);  // busy once
  ASSERT_EQ(dev.Lock(), 0u);

  AppendState("fault.busy=1\n");
  CDevSpec spec{};
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0x22000083u);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
}

TEST_F(DeviceSimTest, InjectedFaultsReachTheCallerAsTheirResults) {
  CDevCtrl dev;
  ASSERT_EQ(dev.Initialize(kDeviceName), 0u);
  WriteState("fault.driver_result=0x80070020\nfault.driver_result_count=1\n");
  EXPECT_EQ(dev.Lock(), 0x80070020u);
  ASSERT_EQ(dev.Lock(), 0u);

  struct Case {
    const char* faults;
    uint32_t expected;
  } cases[] = {
      {"fault.status=0x020185\nfault.status_count=1\n", 0x22020185u},
      {"fault.refuse_password=1\n", ABIF_E_DEVICE_REFUSED},
      {"fault.truncate=0\nfault.truncate_count=1\n", ABIF_E_REPLY},
      {"fault.truncate=30\nfault.truncate_count=1\n", ABIF_E_REPLY},
      {"fault.malformed=1\n", ABIF_E_REPLY},
      {"fault.garbage=1\n", ABIF_E_REPLY},
      {"fault.short=1\n", ABIF_E_REPLY},
      {"fault.silence=1\n", 0x800705B4u},  // the driver's time-out, passed on
      {"fault.driver_result=0x80210006\nfault.driver_result_count=1\n", 0x80210006u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faults);
    WriteState(c.faults);
    CDevSpec spec{};
    EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), c.expected);
    EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);  // each fault fired once
  }
}

// A reply fault can wait for a given command of a job; a silent device
// answers neither commands nor Lock nor status.
TEST_F(DeviceSimTest, ReplyFaultsWaitForTheirCommand) {
  CDevCtrl dev;
  Open(dev);
  WriteState("fault.after=2\nfault.garbage=1\n");
  CDevSpec spec{};
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), ABIF_E_REPLY);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);

  WriteState("fault.after=1\nfault.silence=3\n");
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0x800705B4u);
  EXPECT_EQ(dev.Lock(), 0x800705B4u);
  uint32_t status = 0;
  EXPECT_EQ(dev.GetStatus(&status), 0x800705B4u);
  EXPECT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);  // answering again
}

TEST_F(DeviceSimTest, DeviceHeldByAnotherProgramIsInUse) {
  fs::create_directories(fs::path(m_state).parent_path());
  const int fd = open((m_state + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  {
    CDevCtrl dev;
    ASSERT_EQ(dev.Initialize(kDeviceName), 0u);
    EXPECT_EQ(dev.Lock(), 0x80070020u);
  }
  close(fd);
  CDevCtrl dev;
  Open(dev);
}

TEST_F(DeviceSimTest, StatusReportsTheDeviceState) {
  CDevCtrl dev;
  Open(dev);
  uint32_t status = 0;
  ASSERT_EQ(dev.GetStatus(&status), 0u);
  EXPECT_EQ(status, 0x21000001u);
  WriteState("status=5\n");
  ASSERT_EQ(dev.GetStatus(&status), 0u);
  EXPECT_EQ(status, 0x21000005u);
}

TEST_F(DeviceSimTest, SmallerDeviceCapacitiesSizeTheDeletions) {
  WriteState("capacity.email=2\ncapacity.email_group=1\n");
  CDevCtrl dev;
  Open(dev);
  CDevSpec spec{};
  ASSERT_EQ(dev.ReadSpec(&spec, 0, LOCK_NONE), 0u);
  EXPECT_EQ(spec, (CDevSpec{2, 1, 32, 200, 6, 1, 1}));
  // The sample book has more entries than this device holds.
  EXPECT_EQ(dev.DeleteEMail(SampleBook(), spec, 0, LOCK_NONE), ABIF_E_LIMIT);
  CAbifData book;
  const auto outOfRange = EMail(3, u"Three", u"3@x");
  book.AddEMail(1, &outOfRange);
  ASSERT_EQ(dev.DeleteEMail(book, spec, 0, LOCK_NONE), 0u);
  // The device refuses a slot it does not have, with its own status.
  EXPECT_EQ(dev.WriteEMail(book, 0, LOCK_NONE) & 0xFF0000FFu, 0x22000085u);
}

TEST_F(DeviceSimTest, MissingOrIncompleteDriverIsReportedAsUnavailable) {
  {
    setenv("WINDIR", m_dir.File("nowhere").c_str(), 1);
    CDevCtrl dev;
    EXPECT_EQ(dev.Initialize(kDeviceName), ABIF_E_DRIVER);
  }
  setenv("WINDIR", m_dir.InstallDriver(SKOLDRIN_INCOMPLETE_PATH, "other").c_str(), 1);
  CStiLib lib;
  EXPECT_FALSE(lib.Load());
  EXPECT_FALSE(lib.IsLoaded());
  CDevCtrl dev;
  EXPECT_EQ(dev.Initialize(kDeviceName), ABIF_E_DRIVER);
}

// The simulator itself, called as the driver's caller would, with blocks
// and requests no library would send: it answers with an error status.
class SimulatorDirectTest : public DeviceSimTest {
 protected:
  void SetUp() override {
    DeviceSimTest::SetUp();
    ASSERT_TRUE(m_lib.Open(CStiLib::DriverPath()));
    m_command = reinterpret_cast<CStiLib::StiCommandFn>(m_lib.Symbol("StiCommand"));
    ASSERT_NE(m_command, nullptr);
    ASSERT_EQ(m_command(STI_INITIALIZE, const_cast<char*>("sim")), 0u);
    ASSERT_EQ(m_command(STI_LOCK, nullptr), 0u);
  }
  void TearDown() override {
    if (m_command != nullptr) m_command(STI_DISPOSE, nullptr);
  }

  // Sends `request` as an exchange; returns the status byte.
  uint8_t Exchange(std::vector<uint8_t> request, uint8_t kind = 0x50, uint32_t buffers = 2) {
    std::vector<uint8_t> reply(4096);
    uint8_t block[64] = {};
    block[1] = kind;
    const uint32_t length = static_cast<uint32_t>(request.size());
    block[4] = static_cast<uint8_t>(length >> 24);
    block[5] = static_cast<uint8_t>(length >> 16);
    block[6] = static_cast<uint8_t>(length >> 8);
    block[7] = static_cast<uint8_t>(length);
    std::memcpy(block + 40, &buffers, 4);
    const uint64_t req = reinterpret_cast<uintptr_t>(request.data()), rep = reinterpret_cast<uintptr_t>(reply.data());
    std::memcpy(block + 44, &req, 8);
    std::memcpy(block + 52, &rep, 8);
    block[62] = 0x10;  // 4096
    EXPECT_EQ(m_command(STI_COMMAND, block), 0u);
    return block[2];
  }

  platform::CSharedLibrary m_lib;
  CStiLib::StiCommandFn m_command = nullptr;
};

TEST_F(SimulatorDirectTest, MalformedRequestsGetADeviceErrorStatus) {
  const uint8_t key[4] = {0xB9, 0x79, 0x37, 0x9E};  // default key, low byte first: password 0
  const std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0, key[0], key[1], key[2], key[3]};
  auto with = [&](std::initializer_list<uint8_t> tail) {
    std::vector<uint8_t> r = header;
    r.insert(r.end(), tail);
    return r;
  };
  EXPECT_EQ(Exchange(with({1, 7, 0, 0, 0, 0})), 0x00);              // a well-formed lock query
  EXPECT_EQ(Exchange({0, 1, 0}), 0x82);                             // shorter than a header
  EXPECT_EQ(Exchange(with({1, 7, 0})), 0x82);                       // selector cut short
  EXPECT_EQ(Exchange(with({9, 0, 0, 0, 0, 0})), 0x82);              // no such category
  EXPECT_EQ(Exchange(with({0, 9, 0, 0, 0, 0})), 0x82);              // no such capacity
  EXPECT_EQ(Exchange(with({2, 0, 0, 0, 0, 1, 0, 1})), 0x82);        // deletion in an exchange
  EXPECT_EQ(Exchange(with({1, 0, 0, 0, 0, 1, 0}), 0x51, 1), 0x82);  // write of a record cut short
  EXPECT_EQ(Exchange(with({1, 7, 0, 0, 0, 0}), 0x52), 0x82);        // unknown block kind
  EXPECT_EQ(Exchange(with({1, 7, 0, 0, 0, 0}), 0x50, 1), 0x82);     // buffer count of a send
  std::vector<uint8_t> badLock = with({1, 7, 0, 0, 0, 0});
  badLock[5] = 3;
  EXPECT_EQ(Exchange(badLock), 0x82);
  // None of it changed the device.
  EXPECT_EQ(ReadState(), "");
}

}  // namespace
}  // namespace trellis
