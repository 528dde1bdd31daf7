#include "trellis/backup/cpab_util.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file.h"
#include "trellis/backup/backup_test_support.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/backup/pjl_envelope.h"

namespace trellis {
namespace {

using namespace backup_testing;

class CPabUtilTest : public ::testing::Test {
 protected:
  CTempDir m_dir;
  const std::string m_path = m_dir.File("device.pab");

  // Names in the folder other than the ones given (leftover temporary files).
  std::vector<std::string> Strays(std::initializer_list<std::string> expected) const {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(m_dir.Path())) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) strays.push_back(name);
    }
    return strays;
  }
};

TEST_F(CPabUtilTest, BackupAndRestoreThroughAFile) {
  CAbifData book = FullDeviceBook();
  ASSERT_EQ(CPabUtil::DoBackup(m_path, book, CBackupKeys{}, kWhen), 0u);
  CAbifData restored;
  auto mine = Zeroed<CAbifMyFaxData>();
  restored.AddMyFax(1, &mine);
  ASSERT_EQ(CPabUtil::DoRestore(m_path, restored, kDefaultBackupKey), 0u);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
  EXPECT_EQ(restored.m_MyFax.GetCount(), 0) << "restoring empties the PC-fax lists too";
  EXPECT_TRUE(Strays({"device.pab"}).empty());

  // A second backup replaces the first whole.
  ASSERT_EQ(CPabUtil::DoBackup(m_path, CAbifData(), CBackupKeys{}, kWhen), 0u);
  // Command, the four PJL lines, header, payload, command.
  EXPECT_EQ(ReadBytes(m_path).size(), 9 + 6 + 33 + 42 + 30 + 64 + 896 + 9u);
}

TEST_F(CPabUtilTest, BackupIntoAMissingFolderReturns3AndLogsOneLine) {
  CLogCapture log(m_dir.Path());
  const std::string path = m_dir.File("missing/device.pab");
  EXPECT_EQ(CPabUtil::DoBackup(path, CAbifData(), CBackupKeys{}, kWhen), 3u);
  EXPECT_EQ(log.Count("CPabUtil::DoBackup"), 1);
  EXPECT_EQ(log.Count("[GBK] [ERR] CPabUtil::DoBackup: (3, 0x3, " + path + ")"), 1) << log.Text();
}

// Each section is built by the device link's packet builder and logged
// under its operation's name; a refused book says why.
TEST_F(CPabUtilTest, SectionBuildersLogTheirOperationsAndRefusalsTheirReason) {
  CLogCapture log(m_dir.Path());
  ASSERT_EQ(CPabUtil::DoBackup(m_path, CAbifData(), CBackupKeys{}, kWhen), 0u);
  for (const char* name : {"DeleteEMail", "WriteEMail", "DeleteFax", "WriteFax", "DeleteServerAddress",
                           "WriteServerAddress", "WriteEMailSubject", "WriteEMailBody"}) {
    EXPECT_EQ(log.Count(std::string("[DEV] [INF]     ") + name + ": Start\r\n"), 1) << name;
    EXPECT_EQ(log.Count(std::string("[DEV] [INF]     ") + name + ": End(0x0)\r\n"), 1) << name;
  }
  CAbifData tooMany;
  tooMany.m_EMailSubject.m_nLimit = 2;
  auto subject = Zeroed<CAbifEMailSubjectData>();
  tooMany.AddEMailSubject(1, &subject);
  tooMany.AddEMailSubject(1, &subject);
  EXPECT_EQ(CPabUtil::DoBackup(m_path, tooMany, CBackupKeys{}, kWhen), ABIF_E_LIMIT);
  EXPECT_EQ(log.Count("[GBK] [ERR]     BuildPayload: 2 EMailSubject records, a backup holds at most 1"), 1)
      << log.Text();
}

TEST_F(CPabUtilTest, FileAnotherProgramWritesIsLeftAloneWith32) {
  ASSERT_EQ(CPabUtil::DoBackup(m_path, FullDeviceBook(), CBackupKeys{}, kWhen), 0u);
  const std::vector<uint8_t> before = ReadBytes(m_path);
  CLogCapture log(m_dir.Path());
  {
    platform::CFile other;
    ASSERT_EQ(
        other.Open(m_path, platform::Access::write, platform::Share::denyNone, platform::Disposition::openExisting),
        0u);
    EXPECT_EQ(CPabUtil::DoBackup(m_path, CAbifData(), CBackupKeys{}, kWhen), 32u);
  }
  EXPECT_EQ(ReadBytes(m_path), before);
  EXPECT_EQ(log.Count("CPabUtil::DoBackup: (11, 0x20, "), 1) << log.Text();
  {
    // A reader that denies writing keeps writers out as well.
    platform::CFile reader;
    ASSERT_EQ(
        reader.Open(m_path, platform::Access::read, platform::Share::denyWrite, platform::Disposition::openExisting),
        0u);
    EXPECT_EQ(CPabUtil::DoBackup(m_path, CAbifData(), CBackupKeys{}, kWhen), 32u);
  }
  EXPECT_EQ(ReadBytes(m_path), before);
  EXPECT_TRUE(Strays({"device.pab", "trellis.INI", "trellis.Log"}).empty());
}

TEST_F(CPabUtilTest, FullDiskKeepsThePreviousBackup) {
  const CAbifData book = FullDeviceBook();
  ASSERT_EQ(CPabUtil::DoBackup(m_path, book, CBackupKeys{}, kWhen), 0u);
  const std::vector<uint8_t> before = ReadBytes(m_path);
  CLogCapture log(m_dir.Path());
  platform::SetWriteBudgetForTesting(1000);
  const uint32_t rc = CPabUtil::DoBackup(m_path, CAbifData(), CBackupKeys{}, kWhen + 60);
  platform::SetWriteBudgetForTesting(-1);
  EXPECT_EQ(rc, 112u);
  EXPECT_EQ(log.Count("CPabUtil::DoBackup: (13, 0x70, "), 1) << log.Text();
  EXPECT_EQ(ReadBytes(m_path), before);
  EXPECT_TRUE(Strays({"device.pab", "trellis.INI", "trellis.Log"}).empty());
  CAbifData restored;
  ASSERT_EQ(CPabUtil::DoRestore(m_path, restored, kDefaultBackupKey), 0u);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
}

TEST_F(CPabUtilTest, RefusedBookWritesNothing) {
  ASSERT_EQ(CPabUtil::DoBackup(m_path, FullDeviceBook(), CBackupKeys{}, kWhen), 0u);
  const std::vector<uint8_t> before = ReadBytes(m_path);
  CAbifData tooMany = FullDeviceBook();
  tooMany.m_Fax.m_nLimit = kNoLimit;
  auto extra = Zeroed<CAbifFaxData>();
  SetNumber(extra, 201);
  tooMany.AddFax(1, &extra);
  EXPECT_EQ(CPabUtil::DoBackup(m_path, tooMany, CBackupKeys{}, kWhen), ABIF_E_LIMIT);
  EXPECT_EQ(ReadBytes(m_path), before);
  EXPECT_EQ(CPabUtil::DoBackup(m_dir.File("new.pab"), tooMany, CBackupKeys{}, kWhen), ABIF_E_LIMIT);
  EXPECT_FALSE(fs::exists(m_dir.File("new.pab")));
  EXPECT_TRUE(Strays({"device.pab"}).empty());
}

// A backup process that dies half way must not cost the user the backup
// they already had.
TEST_F(CPabUtilTest, ProcessDyingInTheMiddleOfABackupLeavesThePreviousOne) {
  const CAbifData book = FullDeviceBook();
  ASSERT_EQ(CPabUtil::DoBackup(m_path, book, CBackupKeys{}, kWhen), 0u);
  const std::vector<uint8_t> before = ReadBytes(m_path);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CPabFile file;
    if (file.OpenForReplacing(m_path, nullptr) != 0) ::_exit(3);
    WriteEnvelopeHead(file, "202606150507");
    const std::vector<uint8_t> half(400, 0x5A);
    file.Write(half.data(), half.size());
    ::raise(SIGKILL);
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

  EXPECT_EQ(ReadBytes(m_path), before);
  CAbifData restored;
  ASSERT_EQ(CPabUtil::DoRestore(m_path, restored, kDefaultBackupKey), 0u);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
  // The next backup goes through despite the dead process's leftovers.
  EXPECT_EQ(CPabUtil::DoBackup(m_path, CAbifData(), CBackupKeys{}, kWhen), 0u);
}

TEST_F(CPabUtilTest, RestoreReadsAFileAnotherProgramHoldsOpenForWriting) {
  const CAbifData book = FullDeviceBook();
  ASSERT_EQ(CPabUtil::DoBackup(m_path, book, CBackupKeys{}, kWhen), 0u);
  platform::CFile writer;
  ASSERT_EQ(
      writer.Open(m_path, platform::Access::readWrite, platform::Share::denyNone, platform::Disposition::openExisting),
      0u);
  CAbifData restored;
  EXPECT_EQ(CPabUtil::DoRestore(m_path, restored, kDefaultBackupKey), 0u);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
}

TEST_F(CPabUtilTest, RestoreOfAMissingFileReturns2AndLogsOneLine) {
  CLogCapture log(m_dir.Path());
  CAbifData book = FullDeviceBook();
  EXPECT_EQ(CPabUtil::DoRestore(m_dir.File("none.pab"), book, kDefaultBackupKey), 2u);
  EXPECT_EQ(log.Count("[GBK] [ERR] CPabUtil::DoRestore: (2, 0x2, " + m_dir.File("none.pab") + ")"), 1) << log.Text();
  EXPECT_EQ(book.m_Fax.GetCount(), 200) << "the book is unchanged";
}

TEST_F(CPabUtilTest, RestoreOfAFileCutShortInItsPayloadIsAFormatError) {
  ASSERT_EQ(CPabUtil::DoBackup(m_path, FullDeviceBook(), CBackupKeys{}, kWhen), 0u);
  std::vector<uint8_t> bytes = ReadBytes(m_path);
  bytes.resize(bytes.size() - 100);
  WriteBytes(m_path, bytes);
  CAbifData book;
  EXPECT_EQ(CPabUtil::DoRestore(m_path, book, kDefaultBackupKey), ABIF_E_FORMAT);
}

TEST_F(CPabUtilTest, BackupReadsOnlyWithTheKeyItWasWrittenWith) {
  const CBackupKeys site{{9, 8, 7, 6, 5, 4, 3}, kDefaultScrambleKey};
  ASSERT_EQ(CPabUtil::DoBackup(m_path, FullDeviceBook(), site, kWhen), 0u);
  CAbifData book;
  EXPECT_EQ(CPabUtil::DoRestore(m_path, book, kDefaultBackupKey), ABIF_E_FORMAT);
  EXPECT_EQ(CPabUtil::DoRestore(m_path, book, site.cipher), 0u);
  EXPECT_EQ(book.m_Fax.GetCount(), 200);
}

// Files made by hand with another Blowfish implementation (standard Blowfish,
// which is what big-endian block halves give) and with a plain payload.
TEST_F(CPabUtilTest, FilesMadeElsewhereRestore) {
  for (const char* name : {"records_blowfish.pab", "records_plain.pab"}) {
    CAbifData book;
    ASSERT_EQ(CPabUtil::DoRestore(std::string(BACKUP_TESTDATA_DIR) + "/" + name, book, kDefaultBackupKey), 0u) << name;
    ASSERT_EQ(book.m_Fax.GetCount(), 2) << name;
    EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(1), szName)), u"Varno support");
    ASSERT_EQ(book.m_EMailGroup.GetCount(), 1);
    EXPECT_EQ(GetMemberCount(book.m_EMailGroup.GetAt(0)), 2);
    ASSERT_EQ(book.m_ServerAddress.GetCount(), 1);
    EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_ServerAddress.GetAt(0), szServerName)), u"ftp.example.com");
    ASSERT_EQ(book.m_EMailBody.GetCount(), 1);
    EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_EMailBody.GetAt(0), szBody)), u"Pages attached");
  }
}

}  // namespace
}  // namespace trellis
