// Every device job against a device that misbehaves on any one of its
// commands: it answers noise, half a reply, or nothing at all from that
// command on. Through the loaded library (and the trellis command for the
// backup and restore that use the device), each run must end with the
// job's failure code, leave the books the caller handed in as they were
// (a read's result book holds only what the device really sent before the
// fault), and leave the device as it was when the fault came before the
// first write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api_books.h"
#include "library_loader.h"
#include "peer_process.h"
#include "sim_device_book.h"
#include "testing/modal_driver.h"
#include "testing/test_folder.h"

extern char** environ;

namespace {

constexpr uint32_t kHidden = 0x800;
constexpr uint32_t kReady = 0x21000001;
constexpr uint32_t kTimeout = 0x800705B4;  // the driver gave up waiting for the device
constexpr int kNoWrite = 1 << 20;

using peers::DeviceContent;

// The contents of a book, list by list, as the bytes of its records.
using Lists = std::vector<std::vector<std::string>>;

template <typename R>
void AddList(void* book, uint32_t (*count)(void*), uint32_t (*getAt)(void*, int32_t, R*), Lists& out) {
  std::vector<std::string> list;
  const int32_t n = static_cast<int32_t>(count(book));
  for (int32_t i = 0; i < n; ++i) {
    R r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    EXPECT_EQ(getAt(book, i, &r), 0u);
    list.emplace_back(reinterpret_cast<const char*>(&r), sizeof r);
  }
  out.push_back(std::move(list));
}

#define TRELLIS_LIST(book, Kind, out) \
  AddList(book, TRELLIS_FN(ABIFData_GetCount_##Kind), TRELLIS_FN(ABIFData_GetAt_##Kind), out)

Lists Contents(void* book) {
  Lists out;
  TRELLIS_LIST(book, MyFax, out);
  TRELLIS_LIST(book, MyFaxGroup, out);
  TRELLIS_LIST(book, Fax, out);
  TRELLIS_LIST(book, FaxGroup, out);
  TRELLIS_LIST(book, EMail, out);
  TRELLIS_LIST(book, EMailGroup, out);
  TRELLIS_LIST(book, ServerAddress, out);
  TRELLIS_LIST(book, EMailSubject, out);
  TRELLIS_LIST(book, EMailBody, out);
  return out;
}
#undef TRELLIS_LIST

// Whether every list of `part` is the start of the same list of `whole`.
bool IsPrefix(const Lists& part, const Lists& whole) {
  for (size_t k = 0; k < part.size(); ++k) {
    if (part[k].size() > whole[k].size()) return false;
    for (size_t i = 0; i < part[k].size(); ++i) {
      if (part[k][i] != whole[k][i]) return false;
    }
  }
  return true;
}

using Book = trellis_test::CBook;
using trellis_test::Zeroed;

void PutText(void* record, size_t offset, std::u16string_view text) {
  std::memcpy(static_cast<char*>(record) + offset, text.data(), text.size() * sizeof(char16_t));
}

// The number after `key=` in the state file (0 when absent).
uint32_t StateNumber(const std::string& state, const std::string& key) {
  const size_t at = state.find("\n" + key + "=");
  return at == std::string::npos ? 0 : static_cast<uint32_t>(std::stoul(state.substr(at + key.size() + 2), nullptr, 0));
}

// The library's code a failed trellis command reports at the end of its
// first line, "... (0x2000000C)"; 0 when it succeeded. The lines after it
// tell what became of the device.
uint32_t CliCode(int status, const std::string& errors) {
  if (status == 0) return 0;
  // The command names a result "... (0x2000000C)" or "... (error 1460, 0x800705B4)".
  const std::string first = errors.substr(0, errors.find('\n'));
  const size_t code = first.rfind("0x");
  return code == std::string::npos ? 1u : static_cast<uint32_t>(std::stoul(first.substr(code), nullptr, 16));
}

const char kDeviceBook[] =
    "email=1|Ann|ann@example.org\n"
    "email=4|Bo|bo@example.org\n"
    "email_group=2|Team|1,4\n"
    "fax=10|Lab|0123-456\n"
    "fax=12|Desk|0123-789\n"
    "fax_group=1|All|10,12\n"
    "server=3|1|Archive|ftp.example.net|21||||\n"
    "subject=Scan\n"
    "body=Attached.\n";

struct Fault {
  const char* name;
  const char* lines;    // state lines; the fault waits for `fault.after`
  const char* counter;  // the state key that counts down when it fires
  uint32_t code;        // what the job ends with
};

const Fault kFaults[] = {
    {"noise", "fault.garbage=1\nfault.garbage_seed=0x2545F491\n", "fault.garbage", 0x2000000C},
    {"half a reply", "fault.short=1\n", "fault.short", 0x2000000C},
    {"no answer", "fault.silence=1000\n", "fault.silence", kTimeout},
};

class DeviceFaultsApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trellis::testing::TestApplication();
    m_folder.InstallDriver(SKOLDRIN_SIM_PATH);
    m_state = m_folder.DeviceState();
    TRELLIS_FN(Abif_Initialize)(1033);
  }

  void WriteState(const std::string& text) const { trellis::testing::WriteFile(m_state, text); }
  std::string State() const { return trellis::testing::ReadFile(m_state); }

  // The device's book read without faults.
  Lists CleanRead() {
    Book book;
    EXPECT_EQ(TRELLIS_FN(AbifDevice_ReadData)(m_name, book.Handle(), kHidden, u""), 0u);
    return Contents(book.Handle());
  }

  // The trellis command with `args`; its exit status (-1 when it did not
  // end by itself) and what it wrote to its error output.
  int RunCli(std::vector<std::string> args, std::string* errors) const {
    const std::string errorFile = m_folder.File("cli.err");
    args.insert(args.begin(), TRELLIS_CLI_PATH);
    peers::CProgram cli(args, "/dev/null", errorFile);
    if (!cli.Started()) return -1;
    const int status = cli.Wait();
    *errors = trellis::testing::ReadFile(errorFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  trellis::testing::CTestFolder m_folder;
  std::string m_state;
  char16_t m_name[260] = u"";
};

// One device job as the table runs it: `run` returns the job's code and
// checks what the caller handed in; `firstWrite` is the index of the first
// command that changes the device.
struct Job {
  const char* name;
  std::string extraState;
  uint32_t success;
  int firstWrite;
  bool command;  // runs the trellis command in a process of its own
  std::function<uint32_t()> run;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The command after `n` that the fault waits for. A command started under
// the sanitizers takes close to a second, so there the jobs that run it meet
// the fault at every fourth command and on both sides of the first write:
// what the library does at each of the others is met by the in-process jobs,
// and the command adds only its exit status and its files, the same at every
// command. The optimised build meets every fault at every command.
uint32_t NextCommand(const Job& job, uint32_t n) {
  if (!kSanitized || !job.command) return n + 1;
  constexpr uint32_t kStride = 4;
  uint32_t next = (n / kStride + 1) * kStride;
  for (const int write : {job.firstWrite - 1, job.firstWrite}) {
    if (write > static_cast<int>(n) && static_cast<uint32_t>(write) < next) next = static_cast<uint32_t>(write);
  }
  return next;
}

TEST_F(DeviceFaultsApiTest, EveryJobMeetsEveryFaultOnEveryCommand) {
  WriteState(kDeviceBook);
  const Lists device = CleanRead();

  // The caller's books for the update: as read, and with one fax entry
  // and one e-mail entry more.
  Book base, edit;
  ASSERT_EQ(TRELLIS_FN(AbifDevice_ReadData)(m_name, base.Handle(), kHidden, u""), 0u);
  ASSERT_EQ(TRELLIS_FN(AbifDevice_ReadData)(m_name, edit.Handle(), kHidden, u""), 0u);
  auto fax = Zeroed<CAbifFaxData>();
  fax.wNumber = 11;
  PutText(&fax, offsetof(CAbifFaxData, szName), u"Shop");
  PutText(&fax, offsetof(CAbifFaxData, szPhoneNumber), u"555-0100");
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(edit.Handle(), 1, &fax), 0u);
  auto mail = Zeroed<CAbifEMailData>();
  mail.wNumber = 5;
  PutText(&mail, offsetof(CAbifEMailData, szName), u"Cy");
  PutText(&mail, offsetof(CAbifEMailData, szEMailAddress), u"cy@example.org");
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_EMail)(edit.Handle(), 1, &mail), 0u);
  const Lists baseBefore = Contents(base.Handle());
  const Lists editBefore = Contents(edit.Handle());

  // A backup of the edited book, for the restore to the device.
  const std::string backup = m_folder.File("edited.bak");
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(std::u16string(backup.begin(), backup.end()).c_str(), edit.Handle(), 0), 0u);
  const std::string backupBytes = trellis::testing::ReadFile(backup);
  const std::string older = m_folder.File("older.bak");

  const std::vector<Job> jobs = {
      {"status", "", kReady, kNoWrite, false, [&] { return TRELLIS_FN(AbifDevice_GetStatus)(m_name, kHidden); }},
      {"password", "panel_password=1234\n", 0, kNoWrite, false,
       [&] {
         char16_t password[5] = u"1234";
         const uint32_t rc = TRELLIS_FN(AbifDevice_CertificationPassword)(m_name, 0x1 | 0x2 | 0x8 | kHidden, password);
         EXPECT_EQ(std::u16string(password), u"1234");
         return rc;
       }},
      {"read", "", 0, kNoWrite, false,
       [&] {
         Book book;
         auto mine = Zeroed<CAbifMyFaxData>();
         PutText(&mine, offsetof(CAbifMyFaxData, szName), u"Mine");
         TRELLIS_FN(ABIFData_Add_MyFax)(book.Handle(), 1, &mine);
         const uint32_t rc = TRELLIS_FN(AbifDevice_ReadData)(m_name, book.Handle(), kHidden, u"");
         // Emptied, then only what the device sent before the fault.
         EXPECT_TRUE(IsPrefix(Contents(book.Handle()), device));
         if (rc == 0) {
           EXPECT_EQ(Contents(book.Handle()), device);
         }
         return rc;
       }},
      // The lock check, the capacities and the two categories to write are
      // read before the e-mail list's deletion goes out.
      {"update", "", 0, 4, false,
       [&] {
         Book out;
         const uint32_t rc =
             TRELLIS_FN(AbifDevice_UpdateData)(m_name, base.Handle(), edit.Handle(), out.Handle(), kHidden, u"");
         EXPECT_EQ(Contents(base.Handle()), baseBefore);
         EXPECT_EQ(Contents(edit.Handle()), editBefore);
         const Lists got = Contents(out.Handle());
         const std::string state = State();
         WriteState(DeviceContent(state));  // the device as the job left it, without the faults
         EXPECT_TRUE(IsPrefix(got, CleanRead()));
         WriteState(state);
         return rc;
       }},
      {"backup from the device", "", 0, kNoWrite, true,
       [&] {
         trellis::testing::WriteFile(older, "the backup of last week");
         std::string errors;
         const int status = RunCli({"backup", older}, &errors);
         EXPECT_TRUE(status == 0 || status == 1) << errors;
         if (status != 0) {
           EXPECT_EQ(trellis::testing::ReadFile(older), "the backup of last week");
         }
         return CliCode(status, errors);
       }},
      // The command reads the device (its lock and capacities, then every
      // category) before the update job's own reads and writes.
      {"restore to the device", "", 0, 11, true,
       [&] {
         std::string errors;
         const int status = RunCli({"restore", backup, "--to-device"}, &errors);
         EXPECT_TRUE(status == 0 || status == 1) << errors;
         EXPECT_EQ(trellis::testing::ReadFile(backup), backupBytes);
         return CliCode(status, errors);
       }},
  };

  for (const Job& job : jobs) {
    for (const Fault& fault : kFaults) {
      for (uint32_t n = 0;; n = NextCommand(job, n)) {
        SCOPED_TRACE(std::string(job.name) + ", " + fault.name + " from command " + std::to_string(n));
        ASSERT_LT(n, 64u) << "the job never ran out of commands";
        const std::string initial = std::string(kDeviceBook) + job.extraState;
        WriteState(initial + "fault.after=" + std::to_string(n) + "\n" + fault.lines);
        const uint32_t counterBefore = StateNumber("\n" + State(), fault.counter);
        const uint32_t rc = job.run();
        const std::string after = "\n" + State();
        const bool fired = StateNumber(after, fault.counter) != counterBefore;
        if (!fired) {
          EXPECT_EQ(rc, job.success);
        } else {
          EXPECT_EQ(rc, fault.code);
          if (static_cast<int>(n) < job.firstWrite) {
            EXPECT_EQ(DeviceContent(after.substr(1)), DeviceContent(initial));
          }
        }
        if (StateNumber(after, "fault.after") > 0) break;  // the job sent fewer commands than n
      }
    }
  }
}

}  // namespace

// Fontconfig keeps a cache for the life of the process that it never frees.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
