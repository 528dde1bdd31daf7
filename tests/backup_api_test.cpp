// Abif_PabBackup and Abif_PabRestore through the loaded library: books
// filled through the C API, files on disk, another process holding them.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "api_books.h"
#include "library_loader.h"
#include "platform/file.h"
#include "testing/test_folder.h"

namespace {

namespace fs = std::filesystem;

using trellis_test::Zeroed;

// Records are packed: fields are written through byte copies.
template <typename Record>
void PutText(Record& r, size_t offset, size_t units, const std::string& ascii) {
  std::u16string text(ascii.begin(), ascii.end());
  // One unit is held back so that the field's last unit stays zero: a text of 43 characters for a
  // field of 20 units is cut to 19. No terminator is copied, so the record must have been zeroed
  // first.
  text.resize(std::min(text.size(), units - 1));
  std::memcpy(reinterpret_cast<char*>(&r) + offset, text.data(), 2 * text.size());
}
#define PUT_TEXT(rec, field, text) \
  PutText(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field), sizeof((rec).field) / 2, text)

template <typename Record>
void PutU16(Record& r, size_t offset, uint16_t v) {
  std::memcpy(reinterpret_cast<char*>(&r) + offset, &v, 2);
}
#define PUT_U16(rec, field, v) PutU16(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field), v)

// A file that cannot be opened reads as empty, with no error.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

class BackupApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = m_folder.Path().string();
    m_path = Wide(m_dir + "/device.pab");
  }
  // A book of the test's, deleted when the test ends.
  void* NewBook() {
    void* book = m_books.emplace_back().Handle();
    EXPECT_NE(book, nullptr);
    return book;
  }

  // Every device list full, in record order, texts at their longest.
  void* FullBook() {
    // Fills the seven lists that a backup carries to the limits a new book has, and leaves the two
    // MyFax lists empty. The Adds are checked with EXPECT, so a refused record is reported and the
    // filling goes on.
    void* book = NewBook();
    for (uint16_t i = 1; i <= 200; ++i) {
      auto r = Zeroed<CAbifFaxData>();
      PUT_U16(r, wNumber, i);
      PUT_TEXT(r, szName, "Fax entry " + std::to_string(i) + std::string(32, '.'));
      PUT_TEXT(r, szPhoneNumber, std::to_string(300000 + i) + std::string(50, '5'));
      EXPECT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(book, 1, &r), 0u);
    }
    for (uint16_t i = 1; i <= 6; ++i) {
      auto r = Zeroed<CAbifFaxGroupData>();
      PUT_U16(r, wNumber, i);
      PUT_TEXT(r, szName, "Fax group " + std::to_string(i));
      PUT_U16(r, wMemberCount, 200);
      // awMember is an array of 16-bit values written by offset: slot m lies 2 * m bytes in and
      // holds m + 1, so the group lists 1 to 200, the numbers given to the faxes above.
      for (uint16_t m = 0; m < 200; ++m) PutU16(r, offsetof(CAbifFaxGroupData, awMember) + 2 * m, m + 1);
      EXPECT_EQ(TRELLIS_FN(ABIFData_Add_FaxGroup)(book, 1, &r), 0u);
    }
    for (uint16_t i = 1; i <= 100; ++i) {
      auto r = Zeroed<CAbifEMailData>();
      PUT_U16(r, wNumber, i);
      PUT_TEXT(r, szName, "Mail " + std::to_string(i));
      PUT_TEXT(r, szEMailAddress, "user" + std::to_string(i) + "@example.com");
      EXPECT_EQ(TRELLIS_FN(ABIFData_Add_EMail)(book, 1, &r), 0u);
    }
    for (uint16_t i = 1; i <= 10; ++i) {
      auto r = Zeroed<CAbifEMailGroupData>();
      PUT_U16(r, wNumber, i);
      PUT_U16(r, wMemberCount, 10);
      PUT_TEXT(r, szName, "Mail group " + std::to_string(i));
      // Spreads the addresses over the groups: group 3 gets 3, 13 and so on up to 93, and the ten
      // groups together hold 1 to 100 once each. As the groups differ, a restore that mixed them
      // up would show.
      for (uint16_t m = 0; m < 10; ++m) PutU16(r, offsetof(CAbifEMailGroupData, awMember) + 2 * m, m * 10 + i);
      EXPECT_EQ(TRELLIS_FN(ABIFData_Add_EMailGroup)(book, 1, &r), 0u);
    }
    for (uint16_t i = 1; i <= 32; ++i) {
      auto r = Zeroed<CAbifServerAddressData>();
      PUT_U16(r, wNumber, i);
      PUT_TEXT(r, szName, "Server " + std::to_string(i));
      PUT_TEXT(r, szServerName, "smb://files" + std::to_string(i) + ".example.com/scans");
      PUT_U16(r, wPortNumber, 445);
      PUT_TEXT(r, szDetail1, std::string(97, 'd'));
      PUT_TEXT(r, szDetail3, std::string(96, 'x'));
      EXPECT_EQ(TRELLIS_FN(ABIFData_Add_ServerAddress)(book, 1, &r), 0u);
    }
    auto subject = Zeroed<CAbifEMailSubjectData>();
    PUT_TEXT(subject, szSubject, "Scanned document");
    EXPECT_EQ(TRELLIS_FN(ABIFData_Add_EMailSubject)(book, 1, &subject), 0u);
    auto body = Zeroed<CAbifEMailBodyData>();
    PUT_TEXT(body, szBody, std::string(200, 'b'));
    EXPECT_EQ(TRELLIS_FN(ABIFData_Add_EMailBody)(book, 1, &body), 0u);
    return book;
  }

  trellis::testing::CTestFolder m_folder;
  std::string m_dir;
  std::u16string m_path;
  // A deque builds a CBook in place and does not move the ones it holds when it grows. CBook can
  // be neither copied nor moved, so a vector could not take its place.
  std::deque<trellis_test::CBook> m_books;
};

// Compares the lists of one kind in two books byte by byte and in order, so bytes after the end of
// a text count too. A failed ASSERT leaves this function but not the calling test, which goes on
// to its next list.
template <typename Record>
void ExpectSameList(void* a, void* b, uint32_t (*count)(void*), uint32_t (*get)(void*, int32_t, Record*),
                    const char* what) {
  ASSERT_EQ(count(a), count(b)) << what;
  for (int32_t i = 0; i < static_cast<int32_t>(count(a)); ++i) {
    Record x, y;
    ASSERT_EQ(get(a, i, &x), 0u);
    ASSERT_EQ(get(b, i, &y), 0u);
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << what << " record " << i;
  }
}
#define EXPECT_SAME_LIST(a, b, Kind, Record) \
  ExpectSameList<Record>(a, b, TRELLIS_FN(ABIFData_GetCount_##Kind), TRELLIS_FN(ABIFData_GetAt_##Kind), #Kind)

TEST_F(BackupApiTest, FullBookComesBackRecordForRecord) {
  void* book = FullBook();
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), 0u);

  void* restored = NewBook();
  // A record already in the target, of a kind the backup does not carry. Restore replaces what the
  // book held rather than adding to it, so this one must be gone afterwards.
  auto mine = Zeroed<CAbifMyFaxData>();
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_MyFax)(restored, 1, &mine), 0u);
  ASSERT_EQ(TRELLIS_FN(Abif_PabRestore)(m_path.c_str(), restored, 0), 0u);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetCount_MyFax)(restored), 0u);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetCount_MyFaxGroup)(restored), 0u);
  EXPECT_SAME_LIST(book, restored, Fax, CAbifFaxData);
  EXPECT_SAME_LIST(book, restored, FaxGroup, CAbifFaxGroupData);
  EXPECT_SAME_LIST(book, restored, EMail, CAbifEMailData);
  EXPECT_SAME_LIST(book, restored, EMailGroup, CAbifEMailGroupData);
  EXPECT_SAME_LIST(book, restored, ServerAddress, CAbifServerAddressData);
  EXPECT_SAME_LIST(book, restored, EMailSubject, CAbifEMailSubjectData);
  EXPECT_SAME_LIST(book, restored, EMailBody, CAbifEMailBodyData);
}

TEST_F(BackupApiTest, HandlesThatAreNoBooksAreRefusedBeforeTheFileIsTouched) {
  int notABook = 0;
  for (void* handle : {static_cast<void*>(nullptr), static_cast<void*>(&notABook)}) {
    EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), handle, 0), ABIF_E_HANDLE);
    EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(m_path.c_str(), handle, 0), ABIF_E_HANDLE);
  }
  // A refused backup must not even create the file.
  EXPECT_FALSE(fs::exists(m_dir + "/device.pab"));
  void* book = NewBook();
  void* gone = TRELLIS_FN(ABIFData_Create)();
  TRELLIS_FN(ABIFData_Delete)(gone);
  // A good backup is on disk before the deleted handle is tried, so the restore can be refused for
  // nothing but the handle.
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), 0u);
  const std::vector<uint8_t> before = ReadBytes(m_dir + "/device.pab");
  EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(m_path.c_str(), gone, 0), ABIF_E_HANDLE) << "a deleted book";
  EXPECT_EQ(ReadBytes(m_dir + "/device.pab"), before);
}

TEST_F(BackupApiTest, FileErrorsComeBackAsWindowsCodes) {
  void* book = NewBook();
  const std::u16string missingFolder = Wide(m_dir + "/no/such/folder.pab");
  // In the Windows codes 3 is path not found, here for a missing folder, and 2 is file not found,
  // where the folder exists and the file does not.
  EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(missingFolder.c_str(), book, 0), 3u);
  EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(Wide(m_dir + "/none.pab").c_str(), book, 0), 2u);
  EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(nullptr, book, 0), 3u) << "no path names no folder";
}

// A backup holds the server entries' log-in texts: whatever the umask, and
// whatever mode the file it replaces had, only its owner may read it.
TEST_F(BackupApiTest, BackupFilesAreForTheirOwnerAlone) {
  void* book = FullBook();
  const std::string path = m_dir + "/device.pab";
  // With 022 a file created in the ordinary way would be readable by others, so 0600 has to come
  // from the library. The mask belongs to the whole process and is put back at the end.
  const mode_t umaskBefore = umask(022);
  auto modeAfterBackup = [&] {
    EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), 0u);
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
  };
  EXPECT_EQ(modeAfterBackup(), 0600u) << "a new backup";
  EXPECT_EQ(modeAfterBackup(), 0600u) << "a backup replaced";
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(modeAfterBackup(), 0600u) << "a backup that others could read, replaced";
  umask(umaskBefore);
}

TEST_F(BackupApiTest, BookBeyondTheDeviceCapacityIsRefusedAndNothingWritten) {
  void* book = FullBook();
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), 0u);
  const std::vector<uint8_t> before = ReadBytes(m_dir + "/device.pab");
  // Lifting the limit lets the book itself hold 101 addresses. Abif_PabBackup checks against a
  // capacity that SetLimit does not move, so it still refuses the book.
  ASSERT_EQ(TRELLIS_FN(ABIFData_SetLimit_EMail)(book, -1), 0u);
  auto extra = Zeroed<CAbifEMailData>();
  PUT_U16(extra, wNumber, 101);
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_EMail)(book, 1, &extra), 0u);
  EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), ABIF_E_LIMIT);
  EXPECT_EQ(ReadBytes(m_dir + "/device.pab"), before);
}

// Another program holds the backup open for writing: a backup onto it is
// refused with a sharing violation and changes nothing, a restore reads it.
TEST_F(BackupApiTest, SecondProcessHoldingTheFileForWriting) {
  void* book = FullBook();
  const std::string path = m_dir + "/device.pab";
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), 0u);
  const std::vector<uint8_t> before = ReadBytes(path);

  // Two pipes keep the processes in step: the child reports on ready once it has tried to open the
  // file, and holds the file until the parent closes release.
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    close(release[1]);  // else the end of file below never comes
    platform::CFile file;
    // Opened before the byte is written, so the parent goes on with the file already held. A
    // failed open sends '0' and stops the parent at its check.
    const char ok = file.Open(path, platform::Access::readWrite, platform::Share::denyNone,
                              platform::Disposition::openExisting) == 0
                        ? '1'
                        : '0';
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    char done;
    // Nothing is ever sent here: read blocks until the parent's end closes and then returns 0. A
    // signal can break it off early with EINTR, and then it waits again.
    while (read(release[0], &done, 1) < 0 && errno == EINTR) {
    }
    _exit(0);
  }
  // Without this the parent's own copy would keep the pipe open, and the read below would wait for
  // ever if the child died before writing.
  close(ready[1]);
  close(release[0]);
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');

  // An empty book differs from the full one on disk, so a backup that went through would change
  // the bytes compared below.
  void* empty = NewBook();
  EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), empty, 0), 32u);
  EXPECT_EQ(ReadBytes(path), before);
  void* restored = NewBook();
  EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(m_path.c_str(), restored, 0), 0u);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetCount_Fax)(restored), 200u);

  close(release[1]);
  int status = 0;
  // The child's file is surely closed once the child has ended, so the wait comes before the
  // backup is tried again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(ready[0]);
  EXPECT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), empty, 0), 0u) << "free again once the other program let go";
}

TEST_F(BackupApiTest, DamagedFileIsAFormatErrorAndCutPayloadToo) {
  void* book = FullBook();
  const std::string path = m_dir + "/device.pab";
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(m_path.c_str(), book, 0), 0u);
  std::vector<uint8_t> bytes = ReadBytes(path);
  // The first half stays as it was written, so the restore has to notice that the rest is missing.
  bytes.resize(bytes.size() / 2);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  void* restored = NewBook();
  EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(m_path.c_str(), restored, 0), ABIF_E_FORMAT);
  // The other case: a file that was not cut short but does not hold a backup at all.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "@PJL not a backup\r\n";
  EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(m_path.c_str(), restored, 0), ABIF_E_FORMAT);
}

}  // namespace
