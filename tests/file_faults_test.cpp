// Every writer of the library's files against the faults of a real machine:
// each file call of an operation in turn fails with an I/O error or a full
// disk, or writes only part of its bytes. A failed operation answers the
// Windows code of the fault (31 for an I/O error, 112 for a full disk) and
// leaves the file byte for byte as it was, with no temporary file beside
// it; an operation that absorbed the fault (a short write, a folder that
// cannot sync) leaves the new content, complete.
#include "platform/file_faults.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gad_books.h"
#include "platform/errors.h"
#include "platform/registry.h"
#include "testing/file_fault_plan.h"
#include "testing/scoped_clock.h"
#include "testing/test_folder.h"
#include "testing/test_records.h"
#include "trellis/core/dump_log.h"
#include "trellis/trellis.h"

namespace {

namespace fs = std::filesystem;
using platform::FileCall;
using platform::FileFault;
using trellis::testing::CFileFaultPlan;

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The names in a folder, so a left-over temporary file shows.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The bytes of a file, or "<none>" when it does not exist.
std::string Content(const std::string& path) {
  return fs::exists(path) ? trellis::testing::ReadFile(path) : std::string("<none>");
}

// Byte for byte, saying only the sizes when they differ (books are large).
::testing::AssertionResult Same(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the file holds " << actual.size() << " bytes, not the expected "
                                       << expected.size();
}

uint32_t CodeOf(FileFault fault) {
  return fault == FileFault::diskFull ? platform::kErrorDiskFull : platform::kErrorGenFailure;
}

struct Fault {
  FileCall call;
  FileFault fault;
};
// A full disk is what creating, writing and syncing can meet; opening,
// reading, closing and renaming fail with I/O errors.
const Fault kFaults[] = {
    {FileCall::create, FileFault::ioError},     {FileCall::create, FileFault::diskFull},
    {FileCall::open, FileFault::ioError},       {FileCall::read, FileFault::ioError},
    {FileCall::write, FileFault::ioError},      {FileCall::write, FileFault::diskFull},
    {FileCall::write, FileFault::shortWrite},   {FileCall::truncate, FileFault::ioError},
    {FileCall::sync, FileFault::ioError},       {FileCall::sync, FileFault::diskFull},
    {FileCall::close, FileFault::ioError},      {FileCall::rename, FileFault::ioError},
    {FileCall::syncFolder, FileFault::ioError},
};

std::string Describe(const Fault& f) {
  const char* what = f.fault == FileFault::ioError    ? "I/O error"
                     : f.fault == FileFault::diskFull ? "disk full"
                                                      : "short write";
  return std::string(platform::FileCallName(f.call)) + " " + what;
}

class FileFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_data = m_folder.Path() / "data";
    fs::create_directory(m_data);
    m_a = gadbooks::MakeBook({5, 150, 20});
    m_b = gadbooks::MakeBook({6, 120, 40});
    m_device = ABIFData_Create();
    for (uint16_t n = 1; n <= 300; ++n) {
      const std::u16string name = u"Speed dial " + Wide(std::to_string(n));
      const CAbifFaxData fax = trellis::testing::Fax(n, name, u"0301234" + Wide(std::to_string(n)));
      ABIFData_Add_Fax(m_device, 1, &fax);
    }
    m_other = ABIFData_Create();
    for (uint16_t n = 1; n <= 40; ++n) {
      const CAbifFaxData fax = trellis::testing::Fax(n, u"Other " + Wide(std::to_string(n)), u"0409876");
      ABIFData_Add_Fax(m_other, 1, &fax);
    }
    m_result = ABIFData_Create();
    platform::CRegistry::SetLogSink([](const std::string&) {});
  }
  void TearDown() override {
    platform::CRegistry::SetLogSink({});
    for (void* book : {m_a, m_b, m_device, m_other, m_result}) ABIFData_Delete(book);
  }

  std::string Target(const char* name) const { return (m_data / name).string(); }

  struct Operation {
    const char* name;
    const char* file;
    std::function<uint32_t(const std::string& path)> writeOld;  // empty: no old file
    std::function<uint32_t(const std::string& path)> run;
    // Reads back what it wrote (the update fills its result book): a fault
    // after the replacement fails the operation with the new content in place.
    bool readsBack = false;
  };

  // Runs `op` once for every call index of every fault until it runs
  // without meeting the fault, and checks the outcome of each run.
  void RunEveryFault(const Operation& op) {
    SCOPED_TRACE(op.name);
    const std::string path = Target(op.file);
    const std::string under = m_data.string();
    auto fresh = [&] {
      for (const auto& e : fs::directory_iterator(m_data)) fs::remove_all(e.path());
      if (op.writeOld) {
        ASSERT_EQ(op.writeOld(path), 0u);
      }
    };
    fresh();
    const std::string old = Content(path);
    const std::set<std::string> oldListing = Listing(m_data);
    ASSERT_EQ(op.run(path), 0u);
    const std::string wanted = Content(path);
    ASSERT_NE(wanted, old);
    const std::set<std::string> newListing = Listing(m_data);

    for (const Fault& f : kFaults) {
      SCOPED_TRACE(Describe(f));
      int failures = 0;
      for (int n = 0;; ++n) {
        ASSERT_LT(n, 2000) << "the operation never ran out of such calls";
        SCOPED_TRACE("call " + std::to_string(n));
        fresh();
        uint32_t rc;
        bool fired, afterRename;
        {
          CFileFaultPlan plan(f.call, n, f.fault, under);
          rc = op.run(path);
          fired = plan.Fired();
          afterRename = plan.FiredAfter(FileCall::rename);
        }
        if (!fired) {
          EXPECT_EQ(rc, 0u);
          EXPECT_TRUE(Same(Content(path), wanted));
          break;
        }
        if (rc == 0) {
          EXPECT_TRUE(f.fault == FileFault::shortWrite || f.call == FileCall::syncFolder || afterRename)
              << "the fault was not reported";
          EXPECT_TRUE(Same(Content(path), wanted)) << "reported done, but the file does not hold the new content";
          EXPECT_EQ(Listing(m_data), newListing);
          continue;
        }
        ++failures;
        EXPECT_EQ(rc, CodeOf(f.fault));
        if (op.readsBack && afterRename) {
          EXPECT_TRUE(Same(Content(path), wanted));
        } else {
          EXPECT_TRUE(Same(Content(path), old)) << "a failed operation changed the file";
        }
        EXPECT_EQ(Listing(m_data), rc != 0 && !afterRename ? oldListing : newListing) << "files left behind";
      }
      // Each step of a replacement before the rename can fail it. (Reads,
      // truncations and closes of the old file may not happen at all, and
      // a close after the rename concerns bytes already synced.)
      if (f.call == FileCall::create || f.call == FileCall::write || f.call == FileCall::sync ||
          f.call == FileCall::rename) {
        EXPECT_TRUE(f.fault == FileFault::shortWrite || failures > 0) << "no call of this kind failed the operation";
      }
    }
  }

  trellis::testing::CTestFolder m_folder;
  fs::path m_data;
  void* m_a = nullptr;
  void* m_b = nullptr;
  void* m_device = nullptr;
  void* m_other = nullptr;
  void* m_result = nullptr;
};

TEST_F(FileFaultsTest, AddressBookWrite) {
  RunEveryFault({"write over a book", "book.gad",
                 [&](const std::string& p) { return AbifGADFile_Write(Wide(p).c_str(), m_a, 0); },
                 [&](const std::string& p) { return AbifGADFile_Write(Wide(p).c_str(), m_b, 0); }});
}

// A book written to a new file: a failure leaves no file at all, not the
// empty one that the writer's open made (no reader takes that for a book).
TEST_F(FileFaultsTest, AddressBookToANewFile) {
  RunEveryFault({"write to a new file", "new.gad", nullptr,
                 [&](const std::string& p) { return AbifGADFile_Write(Wide(p).c_str(), m_b, 0); }});
  RunEveryFault({"add to a new file", "new.gad", nullptr,
                 [&](const std::string& p) { return AbifGADFile_Add(Wide(p).c_str(), m_b, 0); }});
  // An update of a new file has no base to compare with, and says so with
  // 0x20000008 once the book is written.
  RunEveryFault({"update of a new file", "new.gad", nullptr, [&](const std::string& p) {
                   const uint32_t rc = AbifGADFile_Update(Wide(p).c_str(), m_a, m_b, m_result, 0);
                   return rc == ABIF_E_FORMAT ? 0u : rc;
                 }});
}

TEST_F(FileFaultsTest, AddressBookUpdate) {
  RunEveryFault({"update of an unchanged book", "book.gad",
                 [&](const std::string& p) { return AbifGADFile_Write(Wide(p).c_str(), m_a, 0); },
                 [&](const std::string& p) {
                   return AbifGADFile_Update(Wide(p).c_str(), m_a, m_b, m_result, ABIF_GAD_REFUSE_OVERWRITE);
                 },
                 true});
}

TEST_F(FileFaultsTest, AddressBookAdd) {
  void* extra = gadbooks::MakeBook(gadbooks::kBookSmall);
  RunEveryFault({"add to a book", "book.gad",
                 [&](const std::string& p) { return AbifGADFile_Write(Wide(p).c_str(), m_a, 0); },
                 [&](const std::string& p) { return AbifGADFile_Add(Wide(p).c_str(), extra, 0); }});
  ABIFData_Delete(extra);
}

// A reader meets the faults too: each open, read and close of a read that
// fails answers its code and changes no file; a failed open leaves the
// caller's book as it was; a read that meets no fault has the whole book.
TEST_F(FileFaultsTest, AddressBookRead) {
  const std::string path = Target("book.gad");
  ASSERT_EQ(AbifGADFile_Write(Wide(path).c_str(), m_b, 0), 0u);
  const std::string content = Content(path);
  for (const FileCall call : {FileCall::open, FileCall::read, FileCall::close}) {
    SCOPED_TRACE(platform::FileCallName(call));
    for (int n = 0;; ++n) {
      ASSERT_LT(n, 100) << "the read never ran out of such calls";
      SCOPED_TRACE("call " + std::to_string(n));
      void* book = gadbooks::MakeBook(gadbooks::kBookSmall);
      uint32_t rc;
      bool fired;
      {
        CFileFaultPlan plan(call, n, FileFault::ioError, m_data.string());
        rc = AbifGADFile_Read(Wide(path).c_str(), book, 0);
        fired = plan.Fired();
      }
      const auto entries = ABIFData_GetCount_MyFax(book), groups = ABIFData_GetCount_MyFaxGroup(book);
      const bool untouched = entries == gadbooks::kBookSmall.entries && groups == gadbooks::kBookSmall.groups;
      const bool whole = entries == ABIFData_GetCount_MyFax(m_b) && groups == ABIFData_GetCount_MyFaxGroup(m_b);
      ABIFData_Delete(book);
      EXPECT_TRUE(Same(Content(path), content));
      if (!fired) {
        EXPECT_EQ(rc, 0u);
        EXPECT_TRUE(whole);
        break;
      }
      EXPECT_EQ(rc, platform::kErrorGenFailure);
      if (call == FileCall::open) {
        EXPECT_TRUE(untouched) << "a read that could not open changed the book";
      }
    }
  }
}

TEST_F(FileFaultsTest, Backup) {
  const trellis::testing::ScopedClock clock(1767225600);
  RunEveryFault({"backup over a backup", "device.pab",
                 [&](const std::string& p) { return Abif_PabBackup(Wide(p).c_str(), m_other, 0); },
                 [&](const std::string& p) { return Abif_PabBackup(Wide(p).c_str(), m_device, 0); }});
  RunEveryFault({"backup to a new file", "new.pab", nullptr,
                 [&](const std::string& p) { return Abif_PabBackup(Wide(p).c_str(), m_device, 0); }});
}

TEST_F(FileFaultsTest, CsvExport) {
  RunEveryFault({"export over a file", "fax.csv",
                 [&](const std::string& p) { return Abif_Export(Wide(p).c_str(), EXPORT_KIND_FAX, m_other, 0); },
                 [&](const std::string& p) { return Abif_Export(Wide(p).c_str(), EXPORT_KIND_FAX, m_device, 0); }});
  RunEveryFault({"export to a new file", "new.csv", nullptr,
                 [&](const std::string& p) { return Abif_Export(Wide(p).c_str(), EXPORT_KIND_FAX, m_device, 0); }});
}

TEST_F(FileFaultsTest, RegistryValue) {
  m_folder.Env().Set("VARNO_REGISTRY_DIR", m_data.string());
  auto set = [](const char* name, uint32_t value) {
    const std::vector<uint8_t> bytes{static_cast<uint8_t>(value), 0, 0, 0};
    return platform::CRegKey::SetValue(platform::RegistryHive::CurrentUser, "Software\\Varno\\Quorin 2950MFP\\Launcher",
                                       platform::CRegFile::BinaryValue(name, bytes));
  };
  RunEveryFault({"a value of a hive", "HKEY_CURRENT_USER.reg",
                 [&](const std::string&) { return set("Startup", 1) | set("ShowSysTray", 0); },
                 [&](const std::string&) { return set("LauncherState", 2); }});
  RunEveryFault({"the first value of a new hive", "HKEY_CURRENT_USER.reg", nullptr,
                 [&](const std::string&) { return set("LauncherState", 2); }});
}

// The log appends one line per open. A write that fails leaves the lines
// before as they were (no piece of the failed line), turns the log off and
// tells the user once; the operation that logged never learns of it.
int g_logErrors = 0;
void CountLogError() { ++g_logErrors; }

void LogLine(trellis::CDumpLog& log, const char* format, ...) {
  va_list args;
  va_start(args, format);
  log.Write(4, trellis::LOG_GEN, format, args);
  va_end(args);
}

TEST_F(FileFaultsTest, DiagnosticLogAppend) {
  const std::string logPath = Target("Lib64.Log");
  m_folder.Write("data/Lib64.INI", "[DumpLog]\nLevel=4\nTimeStamp=0\n");
  trellis::CDumpLog log;
  log.SetModulePath(Target("Lib64.so"));
  log.SetFileErrorHandler(&CountLogError);
  const std::string line(3000, 'x');
  const std::string earlier = "[GEN] earlier line\r\n";
  auto reset = [&] {
    trellis::testing::WriteFile(logPath, earlier);
    log.ResetForTesting();
    g_logErrors = 0;
  };
  reset();
  LogLine(log, "%s\n", line.c_str());
  const std::string appended = Content(logPath);
  ASSERT_EQ(appended.size(), earlier.size() + line.size() + 14);  // "[GEN] [INF] " and CR LF
  for (const Fault& f : kFaults) {
    if (f.call == FileCall::create || f.call == FileCall::rename || f.call == FileCall::syncFolder) continue;
    SCOPED_TRACE(Describe(f));
    for (int n = 0;; ++n) {
      ASSERT_LT(n, 100);
      SCOPED_TRACE("call " + std::to_string(n));
      reset();
      bool fired;
      {
        CFileFaultPlan plan(f.call, n, f.fault, logPath);
        LogLine(log, "%s\n", line.c_str());
        fired = plan.Fired();
      }
      const std::string after = Content(logPath);
      if (!fired || f.fault == FileFault::shortWrite) {
        EXPECT_TRUE(after == appended) << after.size() << " bytes";
        EXPECT_EQ(g_logErrors, 0);
        if (!fired) break;
        continue;
      }
      // A close that fails after the line was written leaves the line.
      if (f.call == FileCall::close) {
        EXPECT_TRUE(after == appended) << after.size() << " bytes";
      } else {
        EXPECT_TRUE(after == earlier) << "the failed line left " << after.size() - earlier.size() << " bytes";
      }
      EXPECT_EQ(g_logErrors, 1);
      LogLine(log, "after the fault\n");  // the log is off now
      EXPECT_EQ(Content(logPath), after);
    }
  }
}

// A replacement is done only once the new file and the folder entry that
// names it have reached the disk: the new bytes are written and synced,
// then renamed over the old file, and then the folder is synced. A power
// loss at any moment leaves the old or the new file.
TEST_F(FileFaultsTest, ReplacementsReachTheDiskInOrder) {
  const std::string under = m_data.string();
  const trellis::testing::ScopedClock clock(1767225600);
  struct Case {
    const char* name;
    std::function<uint32_t(const std::u16string&)> run;
  };
  const Case cases[] = {
      {"book.gad", [&](const std::u16string& p) { return AbifGADFile_Write(p.c_str(), m_a, 0); }},
      {"backup.pab", [&](const std::u16string& p) { return Abif_PabBackup(p.c_str(), m_device, 0); }},
      {"fax.csv", [&](const std::u16string& p) { return Abif_Export(p.c_str(), EXPORT_KIND_FAX, m_device, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFileFaultPlan trace(under);
    ASSERT_EQ(c.run(Wide(Target(c.name))), 0u);
    // Only the calls that decide what a power loss leaves.
    std::string order;
    bool lastWasWrite = false;
    for (const auto& [call, path] : trace.Calls()) {
      if (call != FileCall::write && call != FileCall::sync && call != FileCall::rename &&
          call != FileCall::syncFolder) {
        continue;
      }
      if (call == FileCall::write && lastWasWrite) continue;  // one write or many
      lastWasWrite = call == FileCall::write;
      if (!order.empty()) order += ' ';
      order += platform::FileCallName(call);
      if (call == FileCall::syncFolder) {
        EXPECT_EQ(path, m_data.string());
      }
    }
    EXPECT_EQ(order, "write sync rename syncFolder");
  }
}

}  // namespace
